// The writer's frame: the Pascal names of VB's types, the comments carried
// over, and Run, which writes the unit's sections in order.
#include "pascal/unit_writer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "forms/common_controls.h"
#include "pascal/pascal_names.h"
#include "pascal/pointers.h"

namespace quorlan::pascal::internal {

namespace {

std::string RuntimeArrayName(VbType base) {
  switch (base) {
    case VbType::kInteger:
      return "TVBIntegerArray";
    case VbType::kLong:
      return "TVBLongArray";
    case VbType::kSingle:
      return "TVBSingleArray";
    case VbType::kDouble:
      return "TVBDoubleArray";
    case VbType::kCurrency:
      return "TVBCurrencyArray";
    case VbType::kByte:
      return "TVBByteArray";
    case VbType::kBoolean:
      return "TVBBooleanArray";
    case VbType::kDate:
      return "TVBDateArray";
    case VbType::kString:
      return "TVBStringArray";
    default:
      return "TVBVariantArray";
  }
}

// `text` without the line marks Line leaves; `*vb_lines` gets the VB line
// of each of its lines (the last mark on it, 0 where none).
std::string TakeLineMarks(std::string_view text, std::vector<int>* vb_lines) {
  // A unit is hundreds of kilobytes: what lies between marks and line ends
  // is copied a run at a time.
  std::string out;
  out.reserve(text.size());
  vb_lines->clear();
  int line = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t stop = i;
    while (stop < text.size() && text[stop] != '\x01' && text[stop] != '\n')
      ++stop;
    out.append(text.substr(i, stop - i));
    if (stop == text.size()) break;
    i = stop + 1;
    if (text[stop] == '\n') {
      out += '\n';
      vb_lines->push_back(line);
      line = 0;
      continue;
    }
    // \x01 digits \x02, at most nine digits; anything else stays as it is.
    size_t close = text.find('\x02', i);
    if (close != std::string_view::npos && close > i && close - stop <= 10 &&
        text.substr(i, close - i).find_first_not_of("0123456789") ==
            std::string_view::npos) {
      line = 0;
      for (size_t k = i; k < close; ++k) line = line * 10 + (text[k] - '0');
      i = close + 1;
      continue;
    }
    out += '\x01';
  }
  if (!out.empty() && out.back() != '\n') vb_lines->push_back(line);
  return out;
}

}  // namespace

std::string ScalarPascalType(const TypeInfo& t) {
  if (t.is_class) return "I" + t.name;
  if (t.base == VbType::kObject) {
    // As TextBox, As Control: the library's class.
    std::string_view control = ControlTypeClass(t.name);
    if (!control.empty()) return std::string(control);
  }
  switch (t.base) {
    case VbType::kInteger:
      return "SmallInt";
    case VbType::kLong:
      return IsPointerSized(t) ? "NativeInt" : "LongInt";
    case VbType::kSingle:
      return "Single";
    case VbType::kDouble:
      return "Double";
    case VbType::kCurrency:
      return "Currency";
    case VbType::kString:
      return "string";
    case VbType::kByte:
      return "Byte";
    case VbType::kBoolean:
      return "Boolean";
    case VbType::kDate:
      return "TDateTime";
    case VbType::kUserDefined:
      return RecordPascalName(t.name);
    default:
      return "Variant";
  }
}

std::string PascalType(const TypeInfo& t) {
  if (!t.IsArray()) return ScalarPascalType(t);
  if (t.dynamic) {
    if (t.rank == 1) {
      if (t.base == VbType::kUserDefined) return "TVBArrayOf" + t.name;
      // A form's Controls (VBForms' array of TControl).
      if (t.base == VbType::kObject && Lower(t.name) == "control")
        return "TVBControlArray";
      if (t.is_class) return "TVBArrayOfI" + t.name;
      return RuntimeArrayName(t.base);
    }
    std::string s;
    for (int i = 0; i < t.rank; ++i) s += "array of ";
    return s + ScalarPascalType(t);
  }
  std::string s = "array[";
  for (size_t i = 0; i < t.bounds.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(t.bounds[i].first) + ".." +
         std::to_string(t.bounds[i].second);
  }
  return s + "] of " + ScalarPascalType(t);
}

// The value a VB variable of this type starts with, as a Pascal
// expression; empty when Pascal's own initialisation (strings, Variants,
// dynamic arrays) already matches.
std::string ZeroValue(const TypeInfo& t) {
  if (t.IsArray()) return "";
  // A variable As TextBox (a library object) starts as Nothing.
  if (t.base == VbType::kObject && !t.is_class &&
      !ControlTypeClass(t.name).empty())
    return "nil";
  switch (t.base) {
    case VbType::kBoolean:
      return "False";
    case VbType::kString:
      // VB fills a new String * n with n Chr(0), not spaces.
      return t.fixed_length
                 ? "StringOfChar(#0, " + std::to_string(t.fixed_length) + ")"
                 : "";
    case VbType::kUserDefined:
    case VbType::kVariant:
    case VbType::kObject:
    case VbType::kDecimal:
    case VbType::kNone:
    case VbType::kAny:
      return "";
    default:
      return "0";
  }
}

std::string UnitWriter::CommentText(const vb6::Comment& c) const {
  return DecodeCodePage(c.text, options_.code_page);
}

void UnitWriter::FlushComments(int line, bool through) {
  while (next_comment_ < comments_.size()) {
    const vb6::Comment& c = *comments_[next_comment_];
    if (c.pos.line > line || (c.pos.line == line && !through)) break;
    ++next_comment_;
    std::string text = CommentText(c);
    size_t start = 0;
    while (true) {
      size_t end = text.find('\n', start);
      std::string part = text.substr(
          start, end == std::string::npos ? std::string::npos : end - start);
      if (!part.empty() && part.back() == '\r') part.pop_back();
      Line("//" + part);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

GeneratedUnit UnitWriter::Run() {
  std::string conditional_constants =
      ConditionalConstants(module_, &unit_.diagnostics);
  WriteModuleDeclarations();
  for (const vb6::Procedure& proc : module_.procedures) {
    WriteInactiveItems(proc.pos.line);
    FlushCommentsBeforeGuard(proc.pos.line, 4);
    StreamMarks mark = Mark();
    {
      SaveAndRestore<int> line_scope(vb_line_, proc.pos.line);
      WriteProcedure(proc);
    }
    GuardSince(mark, proc.pos.line);
  }
  if (class_) WriteClass();
  if (!class_) WriteEndRelease();
  WriteInactiveItems(1 << 30);
  body_.clear();
  indent_ = 0;
  FlushComments(1 << 30);
  procedures_ += body_;
  body_.clear();
  CloseGuards();

  std::string out = "\xEF\xBB\xBF{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n";
  // VB evaluates both operands of And and Or.
  out += "{$B+}\n";
  // Range and overflow checks give VB's errors 9 (Subscript out of range)
  // and 6 (Overflow) instead of silent wrong values.
  out += "{$R+}{$Q+}\n";
  std::string form_interface, form_methods;
  if (form_ != nullptr && !user_control_)
    WriteFormClass(&form_interface, &form_methods);
  // VB6 aligns the members of a user-defined type to their size, up to 4
  // bytes (a Double at a multiple of 4), as API calls and CopyMemory expect.
  out += "{$A4}\n";
  out += "unit " +
         (options_.unit_name.empty() ? symbols_.UnitName(unit_.unit_name)
                                     : options_.unit_name) +
         ";\n\ninterface\n\nuses\n";
  out += "  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, ";
  bool lcl = form_ != nullptr || uses_forms_;
  // The library's units first, so that VBRuntime's names win; all the
  // control units, as code may name another form's controls.
  if (lcl) out += "Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, ";
  if (form_ != nullptr || !reached_forms_.empty()) {
    // The units of the form's library controls (ComCtrls, Grids...), and
    // of those of other forms its code reaches.
    std::vector<std::string> classes;
    if (form_ != nullptr)
      for (const FormControlInfo& c : form_->controls)
        classes.push_back(c.pascal_class);
    for (const FormInfo* f : reached_forms_)
      for (const FormControlInfo& c : f->controls)
        classes.push_back(c.pascal_class);
    for (const std::string& unit : forms::CommonControlUnits(classes))
      out += unit + ", ";
  }
  out += "VBRuntime";
  if (lcl) out += ", VBForms";
  if (symbols_.has_classes() || symbols_.has_shared())
    out += ", " + options_.class_types_unit;
  for (const std::string& u : interface_units_)
    out += ", " + symbols_.UnitName(u);
  out += ";\n\n" + conditional_constants + form_interface + interface_;
  out += "\nimplementation\n\n";
  std::vector<std::string> others;
  // Only the units this one refers to (a project of many modules would
  // otherwise list them all in every unit).
  for (const std::string& key : used_units_) {
    const ModuleSymbols* ms = symbols_.FindModule(key);
    if (ms == nullptr || ms == own_ || ms->name.empty()) continue;
    if (interface_units_.count(ms->name)) continue;
    others.push_back(symbols_.UnitName(ms->name));
  }

  if (!others.empty()) {
    out += "uses\n  ";
    for (size_t i = 0; i < others.size(); ++i) {
      if (i) out += ", ";
      out += others[i];
    }
    out += ";\n\n";
  }
  if (form_ != nullptr)
    out += "{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}\n\n";
  out += implementation_decls_;
  if (!implementation_decls_.empty()) out += "\n";
  if (!statics_.empty()) out += "var\n" + statics_ + "\n";
  if (!forwards_.empty()) out += forwards_ + "\n";
  out += procedures_;
  out += form_methods;
  if (!initialization_.empty()) out += "initialization\n" + initialization_;
  out += "end.\n";
  unit_.pascal = TakeLineMarks(AsciiNames(out), &unit_.vb_lines);
  return std::move(unit_);
}

}  // namespace quorlan::pascal::internal
