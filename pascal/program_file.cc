// The project's program file (.dpr).
#include <string>

#include "pascal/generator.h"
#include "pascal/pascal_names.h"

namespace quorlan::pascal {

std::string GenerateProgram(const ProgramOptions& options) {
  std::string name =
      options.project_name.empty() ? "Project1" : options.project_name;
  std::string program;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              (c >= '0' && c <= '9') || c == '_';
    program += ok ? c : '_';
  }
  if (program.empty() || (program[0] >= '0' && program[0] <= '9'))
    program = "P" + program;
  program += "prj";
  std::string out = "\xEF\xBB\xBFprogram " + program + ";\n";
  out += "{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n{$APPTYPE CONSOLE}\n\n";
  out += "uses\n  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}\n";
  out += "  SysUtils,\n  VBRuntime in 'VBRuntime.pas'";
  for (const ProgramUnit& u : options.units)
    out += ",\n  " + PascalIdentifier(u.name) + " in " +
           PascalStringLiteral(u.path);
  // Delphi links the resource file written beside the program (icon,
  // version, manifest).
  out += ";\n\n{$IFNDEF FPC}{$R *.res}{$ENDIF}\n\nbegin\n";
  out += "  VBProjectName := " +
         PascalStringLiteral(
             options.vb_project_name.empty() ? name : options.vb_project_name) +
         ";\n";
  for (const std::string& s : options.start_statements) out += "  " + s + ";\n";
  if (!options.main_unit.empty())
    out += "  VBRunMain(" + PascalIdentifier(options.main_unit) + ".Main);\n";
  out += "end.\n";
  return out;
}

}  // namespace quorlan::pascal
