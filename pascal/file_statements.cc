// File statements: Open, Close, Print #, Write #, Input #, Line Input #,
// Get, Put, Seek and Name, on the runtime's VB file numbers.
#include <string>
#include <vector>

#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {

void UnitWriter::EmitPrintFile(const Statement&, const vb6::PrintFileStmt& n) {
  if (!n.file_number) return void(failed_ = true);
  Print("VBPrintFile(" +
            ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger)) +
            ", ",
        n.items);
}

void UnitWriter::EmitWriteFile(const Statement&, const vb6::WriteFileStmt& n) {
  if (!n.file_number) return void(failed_ = true);
  std::string items = "[";
  bool first = true;
  for (const vb6::OutputItem& item : n.items) {
    if (!item.value) continue;
    if (!first) items += ", ";
    first = false;
    items += ToVariantText(Expr(*item.value));
  }
  Flush();
  Line("VBWriteFile(" +
       ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger)) + ", " +
       items + "]);");
}

void UnitWriter::EmitInputFile(const Statement&, const vb6::InputFileStmt& n) {
  if (!n.file_number) return void(failed_ = true);
  std::string f =
      ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger));
  std::vector<std::string> out;
  for (const auto& t : n.targets) {
    if (!t) continue;
    Value target = Expr(*t);
    if (!target.lvalue) return void(failed_ = true);
    if (target.type.base == VbType::kString)
      out.push_back(
          target.text + " := " +
          ConvertText(Scalar("VBInputString(" + f + ")", VbType::kString),
                      target.type) +
          ";");
    else
      out.push_back(
          target.text + " := " +
          ConvertText(Scalar("VBInputItem(" + f + ")", VbType::kVariant),
                      target.type) +
          ";");
  }
  Flush();
  for (const std::string& line : out) Line(line);
}

void UnitWriter::EmitLineInput(const Statement&, const vb6::LineInputStmt& n) {
  if (!n.file_number || !n.target) return void(failed_ = true);
  Value target = Expr(*n.target);
  std::string f =
      ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger));
  if (!target.lvalue) return void(failed_ = true);
  Flush();
  Line(target.text + " := " +
       ConvertText(Scalar("VBLineInput(" + f + ")", VbType::kString),
                   target.type) +
       ";");
}

void UnitWriter::EmitOpen(const Statement&, const vb6::OpenStmt& n) {
  if (!n.path || !n.file_number) return void(failed_ = true);
  static const char* kModes[] = {"vbModeRandom", "vbModeInput", "vbModeOutput",
                                 "vbModeAppend", "vbModeBinary"};
  static const char* kAccess[] = {"vbAccessDefault", "vbAccessRead",
                                  "vbAccessWrite", "vbAccessReadWrite"};
  static const char* kLock[] = {"vbLockDefault", "vbLockShared", "vbLockRead",
                                "vbLockWrite", "vbLockReadWrite"};
  std::string text =
      "VBOpen(" +
      ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger)) + ", " +
      ConvertText(Expr(*n.path), ScalarType(VbType::kString)) + ", " +
      kModes[static_cast<int>(n.mode)];
  bool more = n.access != vb6::OpenAccess::kDefault ||
              n.lock != vb6::OpenLock::kDefault || n.record_length;
  if (more) {
    text += std::string(", ") + kAccess[static_cast<int>(n.access)] + ", " +
            kLock[static_cast<int>(n.lock)];
    if (n.record_length)
      text +=
          ", " + ConvertText(Expr(*n.record_length), ScalarType(VbType::kLong));
  }
  Flush();
  Line(text + ");");
}

void UnitWriter::EmitClose(const Statement&, const vb6::CloseStmt& n) {
  std::string text = "VBClose([";
  for (size_t i = 0; i < n.file_numbers.size(); ++i) {
    if (i) text += ", ";
    text += ConvertText(Expr(*n.file_numbers[i]), ScalarType(VbType::kInteger));
  }
  Flush();
  Line(text + "]);");
}

void UnitWriter::EmitSeek(const Statement&, const vb6::SeekStmt& n) {
  if (!n.file_number || !n.position) return void(failed_ = true);
  std::string text =
      "VBSeek(" +
      ConvertText(Expr(*n.file_number), ScalarType(VbType::kInteger)) + ", " +
      ConvertText(Expr(*n.position), ScalarType(VbType::kLong)) + ");";
  Flush();
  Line(text);
}

void UnitWriter::EmitName(const Statement&, const vb6::NameStmt& n) {
  if (!n.old_path || !n.new_path) return void(failed_ = true);
  std::string text = "VBName(" + ToStringText(Expr(*n.old_path)) + ", " +
                     ToStringText(Expr(*n.new_path)) + ");";
  Flush();
  Line(text);
}

void UnitWriter::EmitGet(const Statement& s, const vb6::GetStmt& n) {
  EmitGetPut(s, true, n.file_number, n.record, n.variable);
}

void UnitWriter::EmitPut(const Statement& s, const vb6::PutStmt& n) {
  EmitGetPut(s, false, n.file_number, n.record, n.variable);
}

void UnitWriter::EmitGetPut(const Statement& s, bool get,
                            const vb6::ExprPtr& file_number,
                            const vb6::ExprPtr& record,
                            const vb6::ExprPtr& variable) {
  if (!file_number || !variable) return void(failed_ = true);
  std::string f = ConvertText(Expr(*file_number), ScalarType(VbType::kInteger));
  std::string rec = record
                        ? ConvertText(Expr(*record), ScalarType(VbType::kLong))
                        : "vbCurrentRecord";
  Value v = Expr(*variable);
  if (std::vector<std::string> fields;
      RecordInOut(get, f, rec, v, s.pos, &fields)) {
    Flush();
    for (const std::string& line : fields) Line(line);
    return;
  }
  Flush();
  if (v.type.base == VbType::kUserDefined || v.type.IsArray()) {
    if (!v.lvalue) return void(failed_ = true);
    Line(std::string(get ? "VBGetBytes(" : "VBPutBytes(") + f + ", " + rec +
         ", " + v.text + ", SizeOf(" + v.text + "));");
  } else if (IsVariantLike(v.type.base)) {
    Untranslated(s.pos, "Get/Put of a Variant is not translated");
  } else {
    if (get && !v.lvalue) return void(failed_ = true);
    Line(std::string(get ? "VBGet(" : "VBPut(") + f + ", " + rec + ", " +
         v.text + ");");
  }
}

}  // namespace quorlan::pascal::internal
