// What each fuzz target does with one input, shared by the libFuzzer
// programs and tests/fuzz_regression_test.cc, which replays saved inputs.
#ifndef QUORLAN_FUZZ_FUZZ_TARGETS_H_
#define QUORLAN_FUZZ_FUZZ_TARGETS_H_

#include <algorithm>
#include <cstdio>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/charset.h"
#include "core/proc_table.h"
#include "core/report.h"
#include "driver/project_convert.h"
#include "driver/text_code_page.h"
#include "forms/form_model.h"
#include "forms/frx_properties.h"
#include "forms/frx_reader.h"
#include "forms/lcl_form_writer.h"
#include "fuzz/fuzz_support.h"
#include "lines/ccode.h"
#include "lines/keyword_filter.h"
#include "testing/memory_file_system.h"
#include "vb6/lexer.h"
#include "vb6/parser.h"
#include "vb6/tree_printer.h"

namespace quorlan::fuzz {

/// The input as the code text of a module, through the line translator.
inline void TranslateModule(std::string_view input) {
  MemoryFileSystem fs;
  fs.AddFile(kProcTablePath, std::string(kProcTable));
  ProcTable table(fs, kProcTablePath);
  CheckingFeedback feedback;
  std::string out = TranslateCode(input, "/work/Module1.bas", feedback, &table);
  if (!out.ends_with("end.\r\n"))
    Fail("the translation does not end with \"end.\"", out);
  // The keyword filter's fast scan finds what the plain one finds, on the
  // raw input and on its lower-cased lines.
  for (std::string_view line : SplitLines(input)) {
    std::string lower(line);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    for (std::string_view text : {line, std::string_view(lower)}) {
      if (KeywordCandidates(text) != KeywordCandidatesPlain(text))
        Fail("the keyword filter's scans disagree", text);
    }
  }
}

/// The input as proc.txt, read and then used to translate procedure calls.
inline void ReadProcTable(std::string_view input) {
  MemoryFileSystem fs;
  fs.AddFile(kProcTablePath, std::string(input));
  ProcTable table(fs, kProcTablePath);
  std::string error;
  if (table.Entries(&error) == nullptr)
    Fail("a readable table was refused", error);
  CheckingFeedback feedback;
  std::string out = TranslateCode(
      "MsgBox \"Hello\"\r\n"
      "Call DoIt(1, 2)\r\n"
      "Debug.Print x; y\r\n"
      "Kill \"a.txt\"\r\n"
      "ChDir \"..\"\r\n"
      "Form1.Show\r\n"
      "x = Foo(3)\r\n",
      "/work/Module1.bas", feedback, &table);
  if (!out.ends_with("end.\r\n"))
    Fail("the translation does not end with \"end.\"", out);
}

/// Converts /work/Project1.vbp in `fs` and checks how the conversion ended.
inline void ConvertProject(MemoryFileSystem& fs, bool string_functions) {
  const std::map<std::string, std::string> before = fs.files();
  CheckingFeedback feedback;
  feedback.string_functions = string_functions;
  ProjectConvert conversion(feedback, fs, {kProcTablePath});
  conversion.VBPConvert("/work/Project1.vbp");
  CheckFinished(feedback);
  CheckSourcesAndTemporaries(fs, before);
}

/// The input through the VB lexer and parser, as a .bas and as a .frm
/// (whose description block is skipped first), each with its #If blocks
/// evaluated and with every branch kept, and the trees through the
/// printer. Every diagnostic must point into the source.
inline void ParseVbModule(std::string_view input) {
  int lines = 1;
  for (char c : input) lines += c == '\n' || c == '\r';
  std::vector<vb6::Diagnostic> diagnostics;
  std::vector<vb6::Token> tokens = vb6::Tokenize(input, "f.bas", &diagnostics);
  if (tokens.empty() || tokens.back().kind != vb6::TokenKind::kEnd) {
    Fail("the tokens do not end with kEnd", "");
  }
  for (const char* name : {"f.bas", "f.frm"}) {
    for (bool keep : {false, true}) {
      diagnostics.clear();
      vb6::ParseOptions options;
      options.keep_conditionals = keep;
      vb6::Module module = vb6::ParseModule(input, name, options, &diagnostics);
      for (const vb6::Diagnostic& d : diagnostics) {
        if (d.file != name || d.line < 1 || d.line > lines || d.column < 1 ||
            d.text.empty()) {
          Fail("a diagnostic outside the source", d.text);
        }
      }
      if (vb6::PrintModule(module).empty()) Fail("an empty printed module", "");
    }
  }
}

/// The input as the one module of a Sub Main project, converted by the
/// structured translator. Returns the unit written (UTF-8 with a byte-order
/// mark), for callers that check it further.
inline std::string TranslateStructured(std::string_view input) {
  MemoryFileSystem fs;
  fs.AddFile(kProcTablePath, std::string(kProcTable));
  fs.AddFile("/work/Project1.vbp",
             "Type=Exe\r\nModule=Module1; Module1.bas\r\n"
             "Startup=\"Sub Main\"\r\n");
  fs.AddFile("/work/Module1.bas", std::string(input));
  const std::map<std::string, std::string> before = fs.files();
  CheckingFeedback feedback;
  ConvertOptions options;
  options.proc_table_path = kProcTablePath;
  options.structured = true;
  ProjectConvert conversion(feedback, fs, options);
  conversion.VBPConvert("/work/Project1.vbp");
  CheckFinished(feedback);
  CheckSourcesAndTemporaries(fs, before);
  // The unit is named after the module's VB_Name, whatever the input
  // makes of it: the one unit of the project's folder that is not the
  // runtime's.
  constexpr std::string_view kOut = "/work/Project1-pascal/";
  auto unit = fs.files().end();
  for (auto it = fs.files().begin(); it != fs.files().end(); ++it) {
    if (it->first.starts_with(kOut) && it->first.ends_with(".pas") &&
        it->first != "/work/Project1-pascal/VBRuntime.pas") {
      unit = it;
    }
  }
  if (unit == fs.files().end()) Fail("no unit written", input);
  if (!unit->second.starts_with("\xEF\xBB\xBF") ||
      !unit->second.ends_with("end.\r\n")) {
    Fail("the unit does not start with a byte-order mark and end with \"end.\"",
         unit->second);
  }
  if (fs.files().find("/work/Project1-pascal/Project1prj.dpr") ==
          fs.files().end() ||
      fs.files().find("/work/Project1-pascal/VBRuntime.pas") ==
          fs.files().end()) {
    Fail("no program file or runtime unit written", input);
  }
  return unit->second;
}

/// The input as a form description, read into the form model and written
/// as a Lazarus and as a Delphi form file, with the input's second half as
/// the .frx bytes. Every diagnostic names a line of the input, or none (0)
/// when it is about the whole input.
inline void ReadAndWriteForm(std::string_view input) {
  int lines = 1;
  for (char c : input) lines += c == '\n';
  forms::FormReadResult read = forms::ReadFormDescription(input);
  for (const forms::Diagnostic& d : read.diagnostics) {
    if (d.line < 0 || d.line > lines || d.text.empty())
      Fail("a form diagnostic outside the input", d.text);
  }
  for (forms::FormDialect dialect :
       {forms::FormDialect::kLazarus, forms::FormDialect::kDelphi}) {
    forms::FormWriterOptions options;
    options.dialect = dialect;
    options.frx = input.substr(input.size() / 2);
    forms::FormFile file = forms::WriteFormFile(read.model, options);
    if (!file.text.starts_with("object ") || !file.text.ends_with("end\n"))
      Fail("a form file that is not one object", file.text);
  }
}

/// The input as the form file of a one-form project.
inline void ConvertFormFile(std::string_view input) {
  MemoryFileSystem fs;
  fs.AddFile(kProcTablePath, std::string(kProcTable));
  fs.AddFile("/work/Project1.vbp", "Form=Form1.frm\r\n");
  fs.AddFile("/work/Form1.frm", std::string(input));
  ConvertProject(fs, input.size() % 2 == 1);
}

/// The input as the project file, with a few forms and modules in place
/// that the seeds name.
inline void ConvertProjectFile(std::string_view input) {
  MemoryFileSystem fs;
  fs.AddFile(kProcTablePath, std::string(kProcTable));
  fs.AddFile("/work/Project1.vbp", std::string(input));
  fs.AddFile("/work/Form1.frm",
             "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"Form1\"\r\n"
             "   Begin VB.CommandButton Command1\r\n      Caption = \"OK\"\r\n"
             "   End\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n"
             "Private Sub Command1_Click()\r\n  MsgBox \"Hi\"\r\nEnd Sub\r\n");
  fs.AddFile("/work/Module1.bas",
             "Attribute VB_Name = \"Module1\"\r\nPublic Count As Integer\r\n"
             "Sub Main()\r\n  Count = 1\r\nEnd Sub\r\n");
  fs.AddFile("/work/lib/MODA.BAS", "Attribute VB_Name = \"modA\"\r\n");
  fs.AddFile("/work/forms/main.frm",
             "Begin VB.Form Main\r\nEnd\r\nAttribute VB_Name = \"Main\"\r\n");
  fs.AddFile("/shared/modUtil.bas", "Function Twice(x)\r\nEnd Function\r\n");
  fs.AddFolder("/work/folder.bas");
  ConvertProject(fs, input.size() % 2 == 1);
}

/// The input as the texts of a project's files, one after another with a
/// NUL byte between them, through the code page judgement; and, when it
/// is UTF-8, taken back to Windows-1252 as the structured translator
/// takes a re-saved file.
inline void JudgeTextCodePage(std::string_view input) {
  std::vector<std::string_view> files;
  for (size_t start = 0;;) {
    size_t end = input.find('\0', start);
    files.push_back(input.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  TextPage judged = JudgeCodePage(files);
  if (CodePageName(judged.page).empty()) Fail("an unknown page", input);
  const bool ascii = std::all_of(input.begin(), input.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
  if (ascii != (judged.reason == TextPageReason::kAscii) ||
      (judged.reason != TextPageReason::kScored &&
       judged.page != (ascii ? 1252 : kUtf8CodePage))) {
    Fail("ASCII or UTF-8 judged as another page", input);
  }
  std::string bytes;
  if (IsValidUtf8(input) &&
      (!ConvertFromUtf8(input, "CP1252", &bytes) ||
       bytes.size() > input.size())) {
    Fail("UTF-8 not taken back to Windows-1252", input);
  }
}

/// The input as a .frx file: its first two bytes an offset into the rest,
/// which is read there as each kind of property (a picture, a list,
/// ItemData, both forms of text) and, where that reads, written as a
/// form file's picture data; then a form whose controls refer to that
/// offset written with the rest as its .frx. Whatever is read lies inside
/// the input.
inline void ReadFrxData(std::string_view input) {
  if (input.size() < 2) return;
  const uint32_t offset = static_cast<unsigned char>(input[0]) |
                          static_cast<unsigned char>(input[1]) << 8;
  std::string_view frx = input.substr(2);
  std::string error;
  if (std::optional<forms::PictureRecord> p =
          forms::ReadFrxPicture(frx, offset, &error)) {
    if (p->data.data() < frx.data() ||
        p->data.data() + p->data.size() > frx.data() + frx.size()) {
      Fail("a picture outside the input", input);
    }
    for (forms::FormDialect dialect :
         {forms::FormDialect::kLazarus, forms::FormDialect::kDelphi}) {
      for (bool icon : {false, true}) {
        std::optional<std::vector<std::string>> lines =
            forms::PictureDataLines("Picture", icon, *p, dialect, &error);
        if (lines && !lines->empty() && !lines->back().ends_with("}"))
          Fail("picture data that does not end with }", input);
      }
    }
  } else if (error.empty()) {
    Fail("a picture refused without a reason", input);
  }
  error.clear();
  if (!forms::ReadFrxList(frx, offset, &error) && error.empty())
    Fail("a list refused without a reason", input);
  error.clear();
  if (!forms::ReadFrxItemData(frx, offset, &error) && error.empty())
    Fail("ItemData refused without a reason", input);
  for (bool long_form : {false, true}) {
    error.clear();
    std::optional<std::string> text =
        forms::ReadFrxText(frx, offset, long_form, &error);
    if (text ? text->size() > frx.size() : error.empty())
      Fail("a text longer than the input, or refused without a reason", input);
  }
  char ref[16];
  std::snprintf(ref, sizeof ref, "\"F.frx\":%04X", offset);
  const std::string r(ref);
  const std::string form =
      "Begin VB.Form F\n  Icon = " + r + "\n  Begin VB.Image I\n    Picture = " +
      r + "\n  End\n  Begin VB.ListBox L\n    List = " + r +
      "\n    ItemData = " + r + "\n  End\n  Begin VB.TextBox T\n"
      "    MultiLine = -1\n    Text = " + r + "\n  End\n  Begin VB.Label C\n"
      "    Caption = $" + r + "\n  End\nEnd\n";
  forms::FormReadResult read = forms::ReadFormDescription(form);
  for (forms::FormDialect dialect :
       {forms::FormDialect::kLazarus, forms::FormDialect::kDelphi}) {
    forms::FormWriterOptions options;
    options.dialect = dialect;
    options.frx = frx;
    forms::FormFile file = forms::WriteFormFile(read.model, options);
    if (!file.text.starts_with("object ") || !file.text.ends_with("end\n"))
      Fail("a form file that is not one object", file.text);
  }
}

}  // namespace quorlan::fuzz

#endif  // QUORLAN_FUZZ_FUZZ_TARGETS_H_
