// Converts a small VB project of forms and modules with the structured
// generator and writes a Lazarus project beside them, for lazbuild:
//
//   convert_forms OUT_DIR STARTUP_FORM FILE.frm|FILE.bas...
//
// Writes each unit (.pas, and .lfm/.dfm for a form), VBRuntime.pas,
// VBForms.pas, the program file formsprj.dpr and formsprj.lpi. Exits 1
// when a file cannot be read or written, or a unit could not be made.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/lazarus_project.h"
#include "pascal/generator.h"
#include "runtime/embedded.h"

namespace {

using quorlan::pascal::GeneratedUnit;
using quorlan::pascal::ModuleKind;
using quorlan::pascal::SourceModule;

bool WriteFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::cerr << path << ": cannot write\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: convert_forms OUT_DIR STARTUP_FORM FILE...\n";
    return 2;
  }
  const std::string dir = argv[1];
  std::vector<SourceModule> modules;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      std::cerr << argv[i] << ": cannot read\n";
      return 1;
    }
    std::string path = argv[i];
    bool form = path.size() > 4 && path.substr(path.size() - 4) == ".frm";
    modules.push_back({.path = path,
                       .text = text.str(),
                       .kind = form ? ModuleKind::kForm : ModuleKind::kModule});
  }
  std::vector<GeneratedUnit> units =
      quorlan::pascal::TranslateModules(modules, {});
  quorlan::forms::GuiProgram program;
  program.program_name = "formsprj";
  program.units.push_back({"VBRuntime", "VBRuntime.pas", ""});
  program.units.push_back({"VBForms", "VBForms.pas", ""});
  program.created_forms.push_back(argv[2]);
  bool ok = WriteFile(dir + "/VBRuntime.pas", quorlan::VBRuntimeFile()) &&
            WriteFile(dir + "/VBForms.pas", quorlan::VBFormsFile());
  for (size_t i = 0; i < units.size(); ++i) {
    const GeneratedUnit& u = units[i];
    for (const auto& d : u.diagnostics)
      std::cerr << modules[i].path << ":" << d.line << ":" << d.column
                << ": warning: " << d.text << "\n";
    if (!u.ok) ok = false;
    std::string base = dir + "/" + u.unit_name;
    ok = WriteFile(base + ".pas", u.pascal) && ok;
    if (!u.form_name.empty())
      ok = WriteFile(base + ".lfm", u.lfm) && WriteFile(base + ".dfm", u.dfm) &&
           ok;
    program.units.push_back({u.unit_name, u.unit_name + ".pas", u.form_name});
  }
  ok = WriteFile(dir + "/formsprj.dpr",
                 quorlan::forms::WriteGuiProgram(program)) &&
       WriteFile(dir + "/formsprj.lpi",
                 quorlan::forms::WriteLazarusProject(program)) &&
       ok;
  return ok ? 0 : 1;
}
