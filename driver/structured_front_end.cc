#include "driver/structured_front_end.h"

#include <string>
#include <utility>
#include <vector>

#include "forms/form_model.h"
#include "vb6/parser.h"

namespace quorlan {

vb6::Module ParseModuleTree(const pascal::SourceModule& module,
                            const pascal::GeneratorOptions& options,
                            std::vector<vb6::Diagnostic>* diagnostics) {
  vb6::ParseOptions po;
  if (module.kind == pascal::ModuleKind::kClass ||
      module.kind == pascal::ModuleKind::kUserControl)
    po.kind = vb6::ModuleKind::kCls;
  // The generator writes #If blocks as {$IF}: the parser keeps them.
  po.keep_conditionals = true;
  po.compile_constants = options.compile_constants;
  vb6::Module tree =
      vb6::ParseModule(module.text, module.path, po, diagnostics);
  if (tree.name.empty()) {
    std::string base = module.path;
    size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base = base.substr(0, dot);
    tree.name = base.empty() ? "Module1" : base;
  }
  return tree;
}

pascal::ModuleTree ReadModule(const pascal::SourceModule& module,
                              const pascal::GeneratorOptions& options) {
  pascal::ModuleTree read;
  read.tree = ParseModuleTree(module, options, &read.diagnostics);
  if (module.kind == pascal::ModuleKind::kForm ||
      module.kind == pascal::ModuleKind::kUserControl)
    read.form = forms::ReadFormDescription(module.text);
  read.user_control = module.kind == pascal::ModuleKind::kUserControl;
  return read;
}

pascal::ProjectTranslator::Parsed ParseForSymbols(
    const pascal::SourceModule& module,
    const pascal::GeneratorOptions& options, bool keep) {
  return pascal::ProjectTranslator::Prepare(ReadModule(module, options), keep);
}

void AddParsed(pascal::ProjectTranslator* translator,
               const pascal::ProjectTranslator::Parsed& parsed,
               const pascal::SourceModule& module) {
  if (translator->NeedsBodies(parsed)) {
    std::vector<vb6::Diagnostic> ignored;
    vb6::Module bodies =
        ParseModuleTree(module, translator->options(), &ignored);
    translator->AddParsed(parsed, &bodies);
  } else {
    translator->AddParsed(parsed);
  }
}

pascal::GeneratedUnit TranslateSource(
    const pascal::ProjectTranslator& translator,
    const pascal::SourceModule& module) {
  return translator.Translate(ReadModule(module, translator.options()), module);
}

std::vector<pascal::GeneratedUnit> TranslateModules(
    const std::vector<pascal::SourceModule>& modules,
    const pascal::GeneratorOptions& options) {
  std::vector<pascal::ModuleTree> trees;
  trees.reserve(modules.size());
  for (const pascal::SourceModule& m : modules)
    trees.push_back(ReadModule(m, options));
  return pascal::TranslateTrees(std::move(trees), modules, options);
}

pascal::GeneratedUnit TranslateModuleText(
    std::string_view vb_text, const pascal::GeneratorOptions& options) {
  std::vector<pascal::SourceModule> modules = {
      {"Module1.bas", std::string(vb_text)}};
  return std::move(TranslateModules(modules, options)[0]);
}

}  // namespace quorlan
