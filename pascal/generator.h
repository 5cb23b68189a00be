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
};

/// What a source file is: a standard module (.bas), a form (.frm) or a
/// class module (.cls).
enum class ModuleKind { kModule, kForm, kClass };

/// A VB module as read from disk: `path` names it in diagnostics.
struct SourceModule {
  std::string path;
  std::string text;
  ModuleKind kind = ModuleKind::kModule;
  /// A form's .frx bytes when the caller has them (list items are read
  /// from it); empty otherwise.
  std::string frx{};
};

/// A DLL or shared-library routine a module declares (and VB6 compiles).
struct ApiFunction {
  std::string library;  // as the loader looks for it: "kernel32.dll"
  std::string name;     // the entry point: the Alias, else the VB name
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
  std::vector<ApiFunction> api_functions;  // its Declares, in source order
};

/// Translates a project one module at a time, so that only one syntax
/// tree is alive at once: AddSymbols for every module (in project order),
/// then Translate for every module.
class ProjectTranslator {
 public:
  explicit ProjectTranslator(GeneratorOptions options = {})
      : options_(options) {}

  /// Pass 1: parses `module` and adds its declarations to the project's
  /// symbols; the tree is dropped. Parse errors are left for Translate to
  /// report.
  void AddSymbols(const SourceModule& module);

  /// Pass 1 in two steps, for a caller that parses several modules at once:
  /// ParseForSymbols reads nothing but `module` and may run on any thread;
  /// AddParsed adds the tree's declarations, in project order.
  /// ParseForSymbols also finds what each procedure writes, which takes
  /// that walk off the thread that adds the symbols, and then drops the
  /// procedures' bodies (the symbols need only their facts), so that a
  /// tree waiting for its turn is small.
  struct Parsed {
    vb6::Module tree;
    std::vector<ProcedureFacts> procedures;
    std::optional<FormInfo> form;  // a form's controls
    /// The bodies were dropped: kept only when the module makes addresses
    /// (VarPtr, AddressOf...), whose spread walks them.
    bool bodies_dropped = false;
  };
  /// `options` must be those given to the translator (its constants
  /// decide which #If branches declare the names).
  static Parsed ParseForSymbols(const SourceModule& module,
                                const GeneratorOptions& options = {});
  /// `module` is the one parsed: where an earlier module made addresses,
  /// which spread through this one's bodies, the bodies are read again.
  void AddParsed(const Parsed& parsed, const SourceModule& module);

  /// Between the passes, once every module is added: works out what the
  /// symbols of one module take from others (an untyped Const's type).
  /// The second pass only reads the table, from several threads.
  void SettleSymbols();

  /// Pass 2: parses `module` again and writes its unit, seeing the symbols
  /// of every module added.
  GeneratedUnit Translate(const SourceModule& module) const;

  const SymbolTable& symbols() const { return symbols_; }

 private:
  GeneratorOptions options_;
  SymbolTable symbols_;
};

/// Parses every module, builds the project's symbol table and writes one
/// unit per module, in the same order. Parse errors are returned as
/// diagnostics of that unit (ok false when nothing usable was read).
std::vector<GeneratedUnit> TranslateModules(
    const std::vector<SourceModule>& modules, const GeneratorOptions& options);

/// The unit of one parsed module. `source` is the module's text (for the
/// VB lines kept as comments where a statement is not translated); it may
/// be empty.
GeneratedUnit GenerateUnit(const vb6::Module& module, std::string_view source,
                           const SymbolTable& symbols,
                           const GeneratorOptions& options);

/// TranslateModules for a single module given as text.
GeneratedUnit TranslateModuleText(std::string_view vb_text,
                                  const GeneratorOptions& options = {});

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
