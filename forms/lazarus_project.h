// The program file of a converted VB application with forms, and the
// Lazarus project file (.lpi) beside it that lazbuild builds as it is.
#ifndef QUORLAN_FORMS_LAZARUS_PROJECT_H_
#define QUORLAN_FORMS_LAZARUS_PROJECT_H_

#include <string>
#include <vector>

namespace quorlan::forms {

/// One unit of the program: a VB module, class or form.
struct ProjectUnit {
  std::string unit_name;  // Pascal unit name: "Unit1", "frmMain"
  std::string file;       // path relative to the program file: "Unit1.pas"
  /// The form the unit declares ("frmMain", class "TfrmMain"); "" for a
  /// unit without a form. A form unit's .lfm/.dfm lies beside it.
  std::string form_name;
  /// Listed before the LCL's Interfaces unit, so that its initialization
  /// runs before the widget set opens its files and display connection
  /// (the runtime sees there whether stdout and stderr are open).
  bool before_widget_set = false;
};

struct GuiProgram {
  std::string program_name;  // "Hello": Hello.dpr / Hello.lpi
  /// In the uses clause's order. The runtime unit is one of them when the
  /// caller lists it.
  std::vector<ProjectUnit> units;
  /// The forms created at start-up with Application.CreateForm, the main
  /// form (VB's Startup=) first; empty: every form unit's form, in `units`'
  /// order.
  std::vector<std::string> created_forms;
  /// The file name of the main source file in the .lpi: "Hello.dpr"
  /// when empty. Lazarus builds a .dpr as it is.
  std::string program_file;
  /// The executable, relative to the .lpi's folder ("../Life"): the
  /// program name beside it when empty.
  std::string target_file;
  /// Statements run after Application.Initialize, before any form is
  /// created, each written as given with ";" after it.
  std::vector<std::string> start_statements;
  /// A procedure run in place of creating the forms (VB's Startup="Sub
  /// Main": the code creates and shows them), "Module1.Main". An exception
  /// it lets out goes to Application.HandleException, as one from an event
  /// handler does. The application's message loop then runs only while a
  /// form is showing, so a Sub Main that shows none ends the program.
  /// Empty: the forms are created as above.
  std::string main_procedure;
  /// Where the compiled units go, relative to the .lpi or absolute; empty:
  /// lib/$(TargetCPU)-$(TargetOS).
  std::string unit_output_folder;
};

/// The text of the program file: a GUI program for both compilers (the
/// LCL's Interfaces unit and cwstring only under Free Pascal, the .res
/// file only under Delphi), creating the forms and running the
/// application. Unit names and files are written as given.
std::string WriteGuiProgram(const GuiProgram& program);

/// The text of the .lpi: the program file and every unit as part of the
/// project, the LCL package required, Delphi syntax, the executable where
/// `target_file` says, compiled units under lib/.
/// Names are escaped for XML.
std::string WriteLazarusProject(const GuiProgram& program);

/// A Lazarus package: the units of a VB ActiveX DLL, EXE or control
/// project, for other projects to use.
struct LazarusPackage {
  std::string name;  // "MovieBusinessprj": MovieBusinessprj.lpk
  /// Its units, files relative to the .lpk; the runtime units among them
  /// when the caller lists them.
  std::vector<ProjectUnit> units;
  /// The LCL is required (a unit has a form, or uses the forms runtime).
  bool needs_lcl = false;
  /// As GuiProgram's.
  std::string unit_output_folder;
  /// A design-time package: the unit whose Register procedure registers
  /// its components with the Lazarus designer; "" for a run-time package.
  std::string register_unit;
};

/// The text of the .lpk: every unit as a file of the package, its folders
/// searched, the LCL required when asked, Delphi syntax, compiled units
/// under lib/ (or `unit_output_folder`). lazbuild writes the package's own
/// unit when it builds it. Names are escaped for XML.
std::string WriteLazarusPackage(const LazarusPackage& package);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_LAZARUS_PROJECT_H_
