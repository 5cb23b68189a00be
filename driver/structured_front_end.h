// The structured translator's front end: a module's text parsed into the
// tree the Pascal generator reads, with a form's description read from its
// .frm, for each of the generator's two passes.
#ifndef QUORLAN_DRIVER_STRUCTURED_FRONT_END_H_
#define QUORLAN_DRIVER_STRUCTURED_FRONT_END_H_

#include <string_view>
#include <vector>

#include "pascal/generator.h"
#include "vb6/syntax_tree.h"

namespace quorlan {

/// Parses `module` as the generator needs it (#If blocks kept, the
/// project's constants applied); a module without Attribute VB_Name takes
/// its file's base name. The parser's diagnostics go to `diagnostics`.
vb6::Module ParseModuleTree(const pascal::SourceModule& module,
                            const pascal::GeneratorOptions& options,
                            std::vector<vb6::Diagnostic>* diagnostics);

/// ParseModuleTree with the parser's diagnostics kept, and for a form its
/// description read from the module's text.
pascal::ModuleTree ReadModule(const pascal::SourceModule& module,
                              const pascal::GeneratorOptions& options);

/// Pass 1, first step, on any thread: `module` read and prepared for the
/// symbols (ProjectTranslator::Prepare). Parse errors are left for pass 2
/// to report. `options` must be the translator's (its constants decide
/// which #If branches declare the names). With `keep` the module is kept
/// whole for pass 2 (ProjectTranslator::Prepare).
pascal::ProjectTranslator::Parsed ParseForSymbols(
    const pascal::SourceModule& module,
    const pascal::GeneratorOptions& options, bool keep = false);

/// Pass 1, second step, in project order: adds `parsed` to the
/// translator's symbols, parsing `module` again when the translator needs
/// the bodies that were dropped.
void AddParsed(pascal::ProjectTranslator* translator,
               const pascal::ProjectTranslator::Parsed& parsed,
               const pascal::SourceModule& module);

/// Pass 2: `module` read again and its unit written.
pascal::GeneratedUnit TranslateSource(
    const pascal::ProjectTranslator& translator,
    const pascal::SourceModule& module);

/// Reads every module, builds the project's symbol table and writes one
/// unit per module, in the same order. Parse errors are returned as
/// diagnostics of that unit.
std::vector<pascal::GeneratedUnit> TranslateModules(
    const std::vector<pascal::SourceModule>& modules,
    const pascal::GeneratorOptions& options);

/// TranslateModules for a single module given as text.
pascal::GeneratedUnit TranslateModuleText(
    std::string_view vb_text, const pascal::GeneratorOptions& options = {});

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_STRUCTURED_FRONT_END_H_
