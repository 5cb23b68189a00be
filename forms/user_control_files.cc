#include "forms/user_control_files.h"

#include "base/text.h"

namespace quorlan::forms {

bool IsExtenderProperty(std::string_view name) {
  // The extender's properties, and the designer's own records of size.
  static constexpr std::string_view kNames[] = {
      "Left",     "Top",          "Width",           "Height",
      "Index",    "TabIndex",     "TabStop",         "Visible",
      "Tag",      "ToolTipText",  "HelpContextID",   "WhatsThisHelpID",
      "DragMode", "DragIcon",     "CausesValidation", "Align",
      "Default",  "Cancel",       "_ExtentX",        "_ExtentY",
      "_Version", "_StockProps",  "Enabled"};
  for (std::string_view n : kNames)
    if (EqualsIgnoringAsciiCase(n, name)) return true;
  return false;
}

std::optional<std::string> FrxPicture(std::string_view frx, uint32_t offset) {
  auto dword = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(frx[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(frx[at + 1]))
               << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(frx[at + 2]))
               << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(frx[at + 3]))
               << 24;
  };
  size_t at = offset;
  if (frx.size() < 12 || at > frx.size() - 12) return std::nullopt;
  if (frx.substr(at + 4, 4) != std::string_view("lt\0\0", 4))
    return std::nullopt;
  uint32_t size = dword(at + 8);
  if (size == 0 || size > frx.size() - at - 12 || dword(at) != size + 8)
    return std::nullopt;
  return std::string(frx.substr(at + 12, size));
}

std::vector<UserControlProperty> UserControlProperties(const Control& c,
                                                       std::string_view frx) {
  std::vector<UserControlProperty> out;
  for (const Property& p : c.properties) {
    if (IsExtenderProperty(p.name)) continue;
    UserControlProperty u;
    u.name = p.name;
    switch (p.value.kind) {
      case PropertyValue::Kind::kString:
        u.kind = 'S';
        u.text = p.value.text;
        break;
      case PropertyValue::Kind::kNumber:
        u.kind = 'N';
        // A whole number as VB holds it (&H8000000F& is negative).
        u.text = p.value.integer ? std::to_string(*p.value.integer)
                                 : p.value.text;
        break;
      case PropertyValue::Kind::kFrxReference: {
        std::optional<std::string> image =
            FrxPicture(frx, p.value.frx_offset);
        if (!image) continue;
        static constexpr char kHex[] = "0123456789ABCDEF";
        u.kind = 'P';
        for (unsigned char b : *image) {
          u.text += kHex[b >> 4];
          u.text += kHex[b & 15];
        }
        break;
      }
      case PropertyValue::Kind::kOther:
        u.kind = 'O';
        u.text = p.value.text;
        break;
    }
    out.push_back(std::move(u));
  }
  return out;
}

}  // namespace quorlan::forms
