#include "forms/user_control_files.h"

#include "base/text.h"
#include "forms/frx_reader.h"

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
  std::string error;
  std::optional<PictureRecord> picture = ReadFrxPicture(frx, offset, &error);
  if (!picture || picture->format == PictureFormat::kEmpty) return std::nullopt;
  return std::string(picture->data);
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
