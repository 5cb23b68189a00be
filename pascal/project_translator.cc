// The two passes over a project: each module's declarations into the
// symbol table, then each module's unit.
#include <cstdint>
#include <iterator>
#include <optional>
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
#include "pascal/shared_declarations.h"
#include "pascal/unit_writer.h"
#include "pascal/user_controls.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal {

namespace {

// The unit of a form: the module's unit made a form unit, and its form
// files. The form description's diagnostics come with the .frm's lines.
GeneratedUnit GenerateFormUnit(const vb6::Module& module,
                               const SourceModule& source,
                               forms::FormReadResult form,
                               const SymbolTable& symbols,
                               const GeneratorOptions& options) {
  // The form file names the class after the VB_Name, as the unit does.
  if (!module.name.empty()) form.model.form.name = module.name;
  MarkUserControlInstances(symbols, &form.model.form);
  FormInfo fallback;
  const FormInfo* info = symbols.FindForm(module.name);
  if (info == nullptr) {
    fallback = FormInfoOf(form.model, module.name);
    info = &fallback;
  }
  internal::UnitWriter writer(module, source.text, symbols, options);
  writer.SetForm(&form.model, info);
  writer.SetFormFrx(source.frx);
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
  // Both dialects meet the same faults: they are reported once.
  forms::FormFilePair files = forms::WriteFormFiles(form.model, fo);
  for (const forms::Diagnostic& d : files.diagnostics) note(d);
  unit.lfm = std::move(files.lfm);
  unit.dfm = std::move(files.dfm);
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

// An untyped Const takes its value's type, which the units of other
// modules read: settled in one place before any unit is written, so that
// what a unit says does not depend on which units were written first.
void SettleConstantTypes(SymbolTable& symbols,
                         const GeneratorOptions& options) {
  // One writer a module, seeing it as its unit does (its own names first).
  const ModuleSymbols* current = nullptr;
  vb6::Module scratch;
  std::optional<internal::UnitWriter> writer;
  symbols.ResolveLaterTypes();
  symbols.SettleResizedParams();
  symbols.SettleConstantTypes(
      [&](const ModuleSymbols& module, const Symbol& constant) {
        if (current != &module) {
          current = &module;
          writer.reset();
          scratch = vb6::Module();
          scratch.name = module.name;
          scratch.kind =
              module.is_class ? vb6::ModuleKind::kCls : vb6::ModuleKind::kBas;
          writer.emplace(scratch, "", symbols, options);
        }
        return writer->ValueTypeOfConstant(constant);
      });
  current = nullptr;
  symbols.SettleSharedDeclarations(
      [&](const ModuleSymbols& module, const Symbol& constant) {
        if (current != &module) {
          current = &module;
          writer.reset();
          scratch = vb6::Module();
          scratch.name = module.name;
          scratch.kind = vb6::ModuleKind::kBas;
          writer.emplace(scratch, "", symbols, options);
        }
        TypeInfo type;
        return internal::IsConstantText(
            writer->SharedConstantValue(constant, &type));
      });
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

ProjectTranslator::Parsed ProjectTranslator::Prepare(ModuleTree module,
                                                    bool keep) {
  Parsed parsed;
  parsed.tree = std::move(module.tree);
  parsed.procedures = ProcedureFactsOf(parsed.tree);
  bool addresses = false;
  for (const ProcedureFacts& f : parsed.procedures)
    addresses = addresses || f.makes_address;
  // Bodies kept give AddParsed what it would parse again for them.
  if (!addresses && !keep) {
    vb6::ReleaseBodies(&parsed.tree);
    parsed.bodies_dropped = true;
  }
  parsed.user_control = module.user_control;
  if (module.form && !module.user_control)
    parsed.form = FormInfoOf(module.form->model, parsed.tree.name);
  if (keep) {
    parsed.diagnostics = std::move(module.diagnostics);
    parsed.form_read = std::move(module.form);
  }
  return parsed;
}

ModuleTree ProjectTranslator::TakeModule(Parsed* parsed) {
  ModuleTree module;
  module.tree = std::move(parsed->tree);
  module.diagnostics = std::move(parsed->diagnostics);
  module.form = std::move(parsed->form_read);
  module.user_control = parsed->user_control;
  *parsed = Parsed();
  return module;
}

void ProjectTranslator::SettleSymbols() {
  symbols_.BindUserControlInstances();
  SettleConstantTypes(symbols_, options_);
}

bool ProjectTranslator::NeedsBodies(const Parsed& parsed) const {
  // Rare: the addresses of earlier modules spread through this one's
  // assignments and calls.
  return parsed.bodies_dropped && symbols_.AnyAddress();
}

void ProjectTranslator::AddParsed(const Parsed& parsed,
                                  const vb6::Module* bodies) {
  symbols_.AddModule(bodies != nullptr ? *bodies : parsed.tree,
                     parsed.procedures);
  if (parsed.user_control) symbols_.MarkUserControl(parsed.tree.name);
  if (parsed.form) {
    symbols_.ExportFormMembers(parsed.tree);
    symbols_.AddForm(*parsed.form);
  }
}

GeneratedUnit ProjectTranslator::Translate(ModuleTree module,
                                           const SourceModule& source) const {
  GeneratorOptions options = options_;
  options.unit_name = source.unit_name;
  if (module.user_control && module.form)
    return Finish(GenerateUserControlUnit(module.tree, source,
                                          std::move(*module.form), symbols_,
                                          options),
                  std::move(module.diagnostics));
  if (module.form)
    return Finish(GenerateFormUnit(module.tree, source, std::move(*module.form),
                                   symbols_, options),
                  std::move(module.diagnostics));
  return Finish(GenerateUnit(module.tree, source.text, symbols_, options),
                std::move(module.diagnostics));
}

std::vector<GeneratedUnit> TranslateTrees(
    std::vector<ModuleTree> modules, const std::vector<SourceModule>& sources,
    const GeneratorOptions& options) {
  SymbolTable symbols;
  for (ModuleTree& m : modules) {
    symbols.AddModule(m.tree);
    if (m.user_control) {
      symbols.MarkUserControl(m.tree.name);
    } else if (m.form) {
      symbols.ExportFormMembers(m.tree);
      symbols.AddForm(FormInfoOf(m.form->model, m.tree.name));
    }
  }
  symbols.BindUserControlInstances();
  SettleConstantTypes(symbols, options);
  std::vector<GeneratedUnit> units;
  for (size_t i = 0; i < modules.size(); ++i) {
    ModuleTree& m = modules[i];
    if (m.user_control && m.form) {
      units.push_back(Finish(
          GenerateUserControlUnit(m.tree, sources[i], std::move(*m.form),
                                  symbols, options),
          std::move(m.diagnostics)));
      continue;
    }
    units.push_back(
        Finish(m.form ? GenerateFormUnit(m.tree, sources[i], std::move(*m.form),
                                         symbols, options)
                      : GenerateUnit(m.tree, sources[i].text, symbols, options),
               std::move(m.diagnostics)));
  }
  return units;
}

}  // namespace quorlan::pascal
