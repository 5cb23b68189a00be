// The two passes over a project: each module's declarations into the
// symbol table, then each module's unit.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "forms/form_model.h"
#include "forms/lcl_form_writer.h"
#include "pascal/form_units.h"
#include "pascal/generator.h"
#include "pascal/pascal_names.h"
#include "pascal/unit_writer.h"
#include "vb6/parser.h"

namespace quorlan::pascal {

namespace {

// Parses one module; a module without Attribute VB_Name takes its file's
// base name.
vb6::Module ParseSource(const SourceModule& source,
                        std::vector<vb6::Diagnostic>* diagnostics,
                        const GeneratorOptions& options) {
  vb6::ParseOptions po;
  if (source.kind == ModuleKind::kClass) po.kind = vb6::ModuleKind::kCls;
  po.keep_conditionals = true;
  po.compile_constants = options.compile_constants;
  vb6::Module module =
      vb6::ParseModule(source.text, source.path, po, diagnostics);
  if (module.name.empty()) {
    std::string base = source.path;
    size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base = base.substr(0, dot);
    module.name = base.empty() ? "Module1" : base;
  }
  return module;
}

// The unit of a form: the module's unit made a form unit, and its form
// files. The form description's diagnostics come with the .frm's lines.
GeneratedUnit GenerateFormUnit(const vb6::Module& module,
                               const SourceModule& source,
                               const SymbolTable& symbols,
                               const GeneratorOptions& options) {
  forms::FormReadResult form = forms::ReadFormDescription(source.text);
  // The form file names the class after the VB_Name, as the unit does.
  if (!module.name.empty()) form.model.form.name = module.name;
  FormInfo fallback;
  const FormInfo* info = symbols.FindForm(module.name);
  if (info == nullptr) {
    fallback = FormInfoOf(form.model, module.name);
    info = &fallback;
  }
  internal::UnitWriter writer(module, source.text, symbols, options);
  writer.SetForm(&form.model, info);
  GeneratedUnit unit = writer.Run();
  unit.form_name = module.name;
  auto note = [&](const forms::Diagnostic& d) {
    vb6::Diagnostic out;
    out.file = source.path;
    out.line = d.line;
    out.column = 1;
    out.severity = d.severity == forms::Severity::kError
                       ? vb6::Severity::kError
                       : vb6::Severity::kWarning;
    out.text = d.text;
    unit.diagnostics.push_back(std::move(out));
  };
  for (const forms::Diagnostic& d : form.diagnostics) note(d);
  if (const forms::Property* p = form.model.form.Find("ScaleMode")) {
    int64_t mode = form.model.form.Integer("ScaleMode", 1);
    if (mode != 1 && mode != 3)
      note({p->line, forms::Severity::kWarning,
            "ScaleMode " + std::to_string(mode) +
                " is not carried over: code sees twips"});
  }
  forms::FormWriterOptions fo;
  fo.events = writer.form_bindings();
  fo.code_page = CodePageIconvName(options.code_page);
  fo.frx = source.frx;
  for (forms::FormDialect dialect :
       {forms::FormDialect::kLazarus, forms::FormDialect::kDelphi}) {
    fo.dialect = dialect;
    forms::FormFile file = forms::WriteFormFile(form.model, fo);
    // Both dialects meet the same faults: they are reported once.
    if (dialect == forms::FormDialect::kLazarus) {
      for (const forms::Diagnostic& d : file.diagnostics) note(d);
      unit.lfm = std::move(file.text);
    } else {
      unit.dfm = std::move(file.text);
    }
  }
  return unit;
}

// The unit with the parser's diagnostics first (what the parser could not
// read is counted where the generator meets it).
GeneratedUnit Finish(GeneratedUnit unit,
                     std::vector<vb6::Diagnostic> diagnostics) {
  diagnostics.insert(diagnostics.end(),
                     std::make_move_iterator(unit.diagnostics.begin()),
                     std::make_move_iterator(unit.diagnostics.end()));
  unit.diagnostics = std::move(diagnostics);
  return unit;
}

}  // namespace

GeneratedUnit GenerateUnit(const vb6::Module& module, std::string_view source,
                           const SymbolTable& symbols,
                           const GeneratorOptions& options) {
  internal::UnitWriter writer(module, source, symbols, options);
  GeneratedUnit unit = writer.Run();
  for (const vb6::Procedure& proc : module.procedures) {
    if (proc.kind == vb6::ProcedureKind::kSub && proc.parameters.empty() &&
        Lower(proc.name) == "main") {
      unit.has_main = true;
    }
  }
  return unit;
}

void ProjectTranslator::AddSymbols(const SourceModule& module) {
  AddParsed(ParseForSymbols(module, options_), module);
}

ProjectTranslator::Parsed ProjectTranslator::ParseForSymbols(
    const SourceModule& module, const GeneratorOptions& options) {
  // Parse errors are left for Translate to report.
  std::vector<vb6::Diagnostic> ignored;
  Parsed parsed;
  parsed.tree = ParseSource(module, &ignored, options);
  parsed.procedures = ProcedureFactsOf(parsed.tree);
  bool addresses = false;
  for (const ProcedureFacts& f : parsed.procedures)
    addresses = addresses || f.makes_address;
  if (!addresses) {
    vb6::ReleaseBodies(&parsed.tree);
    parsed.bodies_dropped = true;
  }
  if (module.kind == ModuleKind::kForm) {
    forms::FormReadResult form = forms::ReadFormDescription(module.text);
    parsed.form = FormInfoOf(form.model, parsed.tree.name);
  }
  return parsed;
}

void ProjectTranslator::AddParsed(const Parsed& parsed,
                                  const SourceModule& module) {
  if (parsed.bodies_dropped && symbols_.AnyAddress()) {
    // Rare: the addresses of earlier modules spread through this one's
    // assignments and calls.
    std::vector<vb6::Diagnostic> ignored;
    vb6::Module tree = ParseSource(module, &ignored, options_);
    symbols_.AddModule(tree, parsed.procedures);
  } else {
    symbols_.AddModule(parsed.tree, parsed.procedures);
  }
  if (parsed.form) {
    symbols_.ExportFormMembers(parsed.tree);
    symbols_.AddForm(*parsed.form);
  }
}

GeneratedUnit ProjectTranslator::Translate(const SourceModule& module) const {
  std::vector<vb6::Diagnostic> diagnostics;
  vb6::Module tree = ParseSource(module, &diagnostics, options_);
  if (module.kind == ModuleKind::kForm)
    return Finish(GenerateFormUnit(tree, module, symbols_, options_),
                  std::move(diagnostics));
  return Finish(GenerateUnit(tree, module.text, symbols_, options_),
                std::move(diagnostics));
}

std::vector<GeneratedUnit> TranslateModules(
    const std::vector<SourceModule>& modules, const GeneratorOptions& options) {
  // One parse per module: the trees stay alive while the units are made.
  std::vector<vb6::Module> parsed;
  std::vector<std::vector<vb6::Diagnostic>> diagnostics(modules.size());
  parsed.reserve(modules.size());
  for (size_t i = 0; i < modules.size(); ++i)
    parsed.push_back(ParseSource(modules[i], &diagnostics[i], options));
  SymbolTable symbols;
  for (size_t i = 0; i < parsed.size(); ++i) {
    symbols.AddModule(parsed[i]);
    if (modules[i].kind == ModuleKind::kForm) {
      forms::FormReadResult form = forms::ReadFormDescription(modules[i].text);
      symbols.ExportFormMembers(parsed[i]);
      symbols.AddForm(FormInfoOf(form.model, parsed[i].name));
    }
  }
  std::vector<GeneratedUnit> units;
  for (size_t i = 0; i < parsed.size(); ++i) {
    units.push_back(
        Finish(modules[i].kind == ModuleKind::kForm
                   ? GenerateFormUnit(parsed[i], modules[i], symbols, options)
                   : GenerateUnit(parsed[i], modules[i].text, symbols, options),
               std::move(diagnostics[i])));
  }
  return units;
}

GeneratedUnit TranslateModuleText(std::string_view vb_text,
                                  const GeneratorOptions& options) {
  std::vector<SourceModule> modules = {{"Module1.bas", std::string(vb_text)}};
  return std::move(TranslateModules(modules, options)[0]);
}

}  // namespace quorlan::pascal
