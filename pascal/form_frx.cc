#include "pascal/form_frx.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "base/text.h"
#include "forms/frx_properties.h"
#include "forms/frx_reader.h"
#include "forms/lcl_form_writer.h"
#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

// Bytes as a Pascal string of hexadecimal digits, in pieces Delphi takes
// (a literal of at most 255 characters, lines well under 1023).
std::string HexLiteral(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += 100) {
    out += at == 0 ? "\n    '" : " +\n    '";
    for (size_t i = at; i < bytes.size() && i < at + 100; ++i) {
      unsigned char b = bytes[i];
      out += kDigits[b >> 4];
      out += kDigits[b & 15];
    }
    out += '\'';
  }
  return out;
}

void Walk(const forms::Control& c, bool is_form, std::string_view frx,
          std::string* out) {
  std::string target = is_form ? "Self" : EscapeIdentifier(forms::ComponentName(c));
  bool control = is_form || !forms::PascalControlClass(
                                  c, forms::FormDialect::kLazarus).empty();
  if (control && !EqualsIgnoringAsciiCase(c.class_name, "Menu")) {
    for (std::string_view name : {"MouseIcon", "DragIcon"}) {
      const forms::Property* p = c.Find(name);
      if (p == nullptr ||
          p->value.kind != forms::PropertyValue::Kind::kFrxReference)
        continue;
      std::string fault;
      std::optional<forms::PictureRecord> picture =
          forms::ReadFrxPicture(frx, p->value.frx_offset, &fault);
      if (!picture) continue;
      std::optional<std::string> cursor = forms::CursorFile(*picture, &fault);
      if (!cursor) continue;
      if (name == "MouseIcon") {
        // MousePointer 99 (vbCustom) shows it at once.
        *out += "\n  VBSetMouseIcon(" + target + ", " +
                (c.Integer("MousePointer", 0) == 99 ? "True" : "False") + "," +
                HexLiteral(*cursor) + ");";
      } else {
        *out += "\n  VBSetDragIcon(" + target + "," + HexLiteral(*cursor) + ");";
      }
    }
    const forms::Property* data = c.Find("ItemData");
    const forms::Property* list = c.Find("List");
    if (data != nullptr && list != nullptr &&
        data->value.kind == forms::PropertyValue::Kind::kFrxReference &&
        list->value.kind == forms::PropertyValue::Kind::kFrxReference) {
      std::string fault;
      std::optional<std::vector<int32_t>> values =
          forms::ReadFrxItemData(frx, data->value.frx_offset, &fault);
      std::optional<std::vector<std::string>> items =
          forms::ReadFrxList(frx, list->value.frx_offset, &fault);
      if (values && items && values->size() == items->size()) {
        for (size_t i = 0; i < values->size(); ++i) {
          if ((*values)[i] == 0) continue;  // what a new item holds
          *out += "\n  VBSetItemData(" + target + ".Items, " +
                  std::to_string(i) + ", " + std::to_string((*values)[i]) +
                  ");";
        }
      }
    }
  }
  for (const forms::Control& child : c.children) Walk(child, false, frx, out);
}

}  // namespace

std::string FrxStartupStatements(const forms::FormModel& model,
                                 std::string_view frx) {
  std::string out;
  if (!frx.empty()) Walk(model.form, true, frx, &out);
  return out;
}

}  // namespace quorlan::pascal
