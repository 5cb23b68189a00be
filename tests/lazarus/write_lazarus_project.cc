// Writes the Lazarus project of a one-form test application: the .lfm and
// .dfm of a VB form description, the program file and the .lpi.
//
//   write_lazarus_project FORM.frm OUT_DIR PROGRAM [CONTROL:EVENT:METHOD...]
//
// The form unit (FormName.pas) is the caller's; VBRuntime.pas and
// VBForms.pas, whose classes the form file may name, are written beside
// it. Exits 1 when the
// description has errors or a file cannot be written.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form_model.h"
#include "forms/lazarus_project.h"
#include "forms/lcl_form_writer.h"
#include "runtime/embedded.h"

namespace {

using namespace quorlan::forms;

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << path << ": cannot write\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: write_lazarus_project FORM.frm OUT_DIR PROGRAM "
                 "[CONTROL:EVENT:METHOD...]\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  FormReadResult form = ReadFormDescription(text.str());
  for (const Diagnostic& d : form.diagnostics) {
    std::cerr << argv[1] << ":" << d.line << ": " << d.text << "\n";
  }
  if (!form.ok) return 1;

  FormWriterOptions options;
  for (int i = 4; i < argc; ++i) {
    std::string binding = argv[i];
    size_t a = binding.find(':'), b = binding.rfind(':');
    if (a == std::string::npos || a == b) {
      std::cerr << binding << ": not CONTROL:EVENT:METHOD\n";
      return 2;
    }
    options.events.push_back({binding.substr(0, a),
                              binding.substr(a + 1, b - a - 1),
                              binding.substr(b + 1)});
  }
  const std::string dir = argv[2];
  const std::string name = form.model.form.name;
  bool ok = true;
  for (FormDialect dialect : {FormDialect::kLazarus, FormDialect::kDelphi}) {
    options.dialect = dialect;
    FormFile file = WriteFormFile(form.model, options);
    // Both dialects meet the same faults: report them once.
    for (const Diagnostic& d : file.diagnostics) {
      if (dialect != FormDialect::kLazarus) break;
      std::cerr << argv[1] << ":" << d.line << ": warning: " << d.text << "\n";
    }
    ok = WriteFile(dir + "/" + name +
                       (dialect == FormDialect::kLazarus ? ".lfm" : ".dfm"),
                   file.text) &&
         ok;
  }
  ok = WriteFile(dir + "/VBRuntime.pas",
                 std::string(quorlan::VBRuntimeFile())) &&
       ok;
  ok = WriteFile(dir + "/VBForms.pas", std::string(quorlan::VBFormsFile())) &&
       ok;
  GuiProgram program;
  program.program_name = argv[3];
  program.units = {
      {.unit_name = name, .file = name + ".pas", .form_name = name}};
  ok = WriteFile(dir + "/" + program.program_name + ".dpr",
                 WriteGuiProgram(program)) &&
       ok;
  ok = WriteFile(dir + "/" + program.program_name + ".lpi",
                 WriteLazarusProject(program)) &&
       ok;
  return ok ? 0 : 1;
}
