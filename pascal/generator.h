// The Pascal generator of the structured translator: one unit per VB
// standard module, and the program file of the project.
#ifndef QUORLAN_PASCAL_GENERATOR_H_
#define QUORLAN_PASCAL_GENERATOR_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form_model.h"
#include "pascal/symbols.h"
#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

struct GeneratorOptions {
  /// Windows code page of the VB sources (string literals and comments).
  int code_page = 1252;
  /// The project's conditional compilation constants (the .vbp's CondComp
  /// line, see ParseProjectConstants), seen by every module's #If.
  std::vector<std::pair<std::string, int64_t>> compile_constants;
  /// The unit that declares the interfaces of the project's classes (every
  /// unit uses it when the project has class modules).
  std::string class_types_unit = "ProjectClasses";
  /// The name on the unit's own "unit" line; "" for the symbol table's
  /// unit of the module (SymbolTable::UnitName).
  std::string unit_name;
  /// The type libraries the project references that have no counterpart
  /// here, as the .vbp describes them ("DirectX 8 for Visual Basic Type
  /// Library"). With Option Explicit, a name declared nowhere in the
  /// project is one of theirs: a constant whose value is not known.
  std::vector<std::string> unmapped_libraries{};
};

/// What a source file is: a standard module (.bas), a form (.frm), a
/// class module (.cls) or a user control (.ctl: a class with a form's
/// description).
enum class ModuleKind { kModule, kForm, kClass, kUserControl };

/// A VB module as read from disk: `path` names it in diagnostics.
struct SourceModule {
  std::string path;
  std::string text;
  ModuleKind kind = ModuleKind::kModule;
  /// A form's .frx bytes when the caller has them (list items are read
  /// from it); empty otherwise.
  std::string frx{};
  /// The unit the project chose for it ("": the symbol table's).
  std::string unit_name{};
};

/// A DLL or shared-library routine a module declares (and VB6 compiles).
struct ApiFunction {
  std::string library;  // as the loader looks for it: "kernel32.dll"
  std::string name;     // the entry point: the Alias, else the VB name
  /// The runtime routine its calls run off Windows; "": they raise 453.
  std::string routine{};
};

struct GeneratedUnit {
  std::string unit_name;  // the module's VB_Name
  std::string pascal;     // UTF-8 with a byte-order mark
  std::vector<vb6::Diagnostic> diagnostics;
  int statements = 0;     // VB statements seen
  int untranslated = 0;   // written as comments
  bool ok = true;         // false when the module could not be parsed
  bool has_main = false;  // the module has a Sub Main without parameters
  /// Forms: the form's VB_Name ("" for other modules) and its form files
  /// for Lazarus (.lfm) and Delphi (.dfm), with LF line ends.
  std::string form_name;
  std::string lfm;
  std::string dfm;
  /// A user control's unit: `lfm` and `dfm` hold its constituent controls,
  /// and `form_name` stays empty (it is no form of the program).
  bool user_control = false;
  std::vector<ApiFunction> api_functions;  // its Declares, in source order
  /// The VB line (from 1) that each line of `pascal` was written for, one
  /// entry a line; 0 for lines of no VB statement (heads, declarations).
  std::vector<int> vb_lines;
};

/// A module as the front end hands it on: the parser's tree (parsed with
/// #If blocks kept and the project's constants), the parser's diagnostics
/// and, for a form, its description as read from the .frm.
struct ModuleTree {
  vb6::Module tree;
  std::vector<vb6::Diagnostic> diagnostics;
  std::optional<forms::FormReadResult> form;
  /// A user control: `form` is its description, `tree` a class module.
  bool user_control = false;
};

/// Translates a project one module at a time, so that only one syntax
/// tree is alive at once: Prepare and AddParsed for every module (in
/// project order), SettleSymbols, then Translate for every module. The
/// translator reads trees; parsing them is the caller's (see
/// driver/structured_front_end.h).
class ProjectTranslator {
 public:
  explicit ProjectTranslator(GeneratorOptions options = {})
      : options_(options) {}

  /// Pass 1 in two steps, for a caller that parses several modules at once:
  /// Prepare reads nothing but `module` and may run on any thread;
  /// AddParsed adds the tree's declarations, in project order.
  /// Prepare also finds what each procedure writes, which takes that walk
  /// off the thread that adds the symbols, and then drops the procedures'
  /// bodies (the symbols need only their facts), so that a tree waiting
  /// for its turn is small.
  struct Parsed {
    vb6::Module tree;
    std::vector<ProcedureFacts> procedures;
    std::optional<FormInfo> form;  // a form's controls
    bool user_control = false;     // a .ctl: a class, not a form
    /// The bodies were dropped: kept only when the module makes addresses
    /// (VarPtr, AddressOf...), whose spread walks them.
    bool bodies_dropped = false;
    /// With `keep` (see Prepare): the parser's diagnostics and a form's
    /// description, for Translate.
    std::vector<vb6::Diagnostic> diagnostics{};
    std::optional<forms::FormReadResult> form_read{};
  };
  /// Takes the module's tree; its diagnostics are left for Translate, which
  /// meets them again. With `keep` the tree keeps its bodies and the
  /// module its diagnostics and description: TakeModule then gives it back
  /// to Translate, which need not parse it again.
  static Parsed Prepare(ModuleTree module, bool keep = false);
  /// The module a Prepare with `keep` took, once AddParsed has added it;
  /// `parsed` is left empty.
  static ModuleTree TakeModule(Parsed* parsed);
  /// True when AddParsed needs the bodies that Prepare dropped: an earlier
  /// module made addresses, which spread through this one's bodies.
  bool NeedsBodies(const Parsed& parsed) const;
  /// `bodies` is the module parsed again when NeedsBodies says so, else
  /// null.
  void AddParsed(const Parsed& parsed, const vb6::Module* bodies = nullptr);

  /// Between the passes, once every module is added: works out what the
  /// symbols of one module take from others (an untyped Const's type).
  /// The second pass only reads the table, from several threads.
  void SettleSymbols();

  /// Pass 2: writes the unit of `module` (parsed again), seeing the symbols
  /// of every module added. `source` is the module as read: its path names
  /// it in diagnostics, its text gives the VB lines kept as comments, a
  /// form's .frx its lists. The parser's diagnostics come first.
  GeneratedUnit Translate(ModuleTree module, const SourceModule& source) const;

  const SymbolTable& symbols() const { return symbols_; }
  const GeneratorOptions& options() const { return options_; }
  /// Names the unit of a module (SymbolTable::SetUnitName): call between
  /// the passes, before any Translate.
  void SetUnitName(std::string_view module, std::string unit) {
    symbols_.SetUnitName(module, std::move(unit));
  }

 private:
  GeneratorOptions options_;
  SymbolTable symbols_;
};

/// Every module's symbols, then every module's unit, in the same order:
/// the trees stay alive while the units are made. `sources[i]` is the
/// module that `modules[i]` was parsed from.
std::vector<GeneratedUnit> TranslateTrees(
    std::vector<ModuleTree> modules, const std::vector<SourceModule>& sources,
    const GeneratorOptions& options);

/// The unit of one parsed module. `source` is the module's text (for the
/// VB lines kept as comments where a statement is not translated); it may
/// be empty.
GeneratedUnit GenerateUnit(const vb6::Module& module, std::string_view source,
                           const SymbolTable& symbols,
                           const GeneratorOptions& options);

/// The unit that declares one interface per class module of the project
/// (IFoo for class Foo: its public members, properties and events), the
/// event handler types and the arrays of objects; each class unit holds
/// the class that implements it. The interfaces live together so that
/// classes that refer to each other need no cycle between units. Empty
/// pascal when the project has no class.
GeneratedUnit GenerateClassTypes(const SymbolTable& symbols,
                                 const GeneratorOptions& options);

struct ProgramUnit {
  std::string name;  // unit name
  std::string path;  // relative to the program file, e.g. "Module1.pas"
};

struct ProgramOptions {
  std::string project_name = "Project1";  // the program is <name>prj
  /// The VB project's name (the project file's Name=): VBProjectName, so
  /// Err.Source's default and App.Title. Empty: `project_name`.
  std::string vb_project_name;
  std::vector<ProgramUnit> units;
  /// The unit holding Sub Main; empty when the project has none (the
  /// program then only initialises its units).
  std::string main_unit;
  /// Statements run before Sub Main (App's version from the project file),
  /// each written as given with ";" after it.
  std::vector<std::string> start_statements;
};

/// The program file (.dpr): a console program that runs Sub Main through
/// VBRunMain, so that an untrapped VB error is reported as VB does.
std::string GenerateProgram(const ProgramOptions& options);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_GENERATOR_H_
