// The structured translation of a project's modules: every module is parsed,
// the project's symbols are collected across all of them, and each module
// becomes a Pascal unit that compiles; the program file and the runtime unit
// are written beside the project file.
#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "driver/project_convert.h"
#include "pascal/generator.h"
#include "runtime/embedded.h"

namespace quorlan {
namespace {

// The most modules translated at once; each holds its text, syntax tree
// and unit, about 16 times the module's size, while its batch runs.
constexpr size_t kMaxTranslationThreads = 8;

Icon IconFor(vb6::Severity severity) {
  switch (severity) {
    case vb6::Severity::kError:
      return Icon::kError;
    case vb6::Severity::kWarning:
      return Icon::kWarning;
    case vb6::Severity::kNote:
      break;
  }
  return Icon::kNone;
}

// The line count the log shows, as the line rules count it.
long long LoggedLines(std::string_view text) {
  return static_cast<long long>(SplitLines(text).size()) - 1;
}

// `text` with every line end CR LF, as every output file has.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// The program name for a project file: its name without the extension,
// letters, digits and "_" kept, "prj" after it.
std::string ProgramName(std::string_view project_file) {
  std::string_view base = GetFileName(project_file);
  size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) base = base.substr(0, dot);
  std::string name;
  for (char c : base) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
        (u >= '0' && u <= '9') || u == '_') {
      name += c;
    }
  }
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) name.insert(0, "P");
  return name;
}

}  // namespace

void ProjectConvert::ConvertModulesStructured(size_t count) {
  pascal::GeneratorOptions options;
  options.code_page = chosen_code_page_ == 0 ? 1252 : chosen_code_page_;
  pascal::ProjectTranslator translator(options);

  // Pass 1: the symbols of every module, read one at a time, so that each
  // unit sees the whole project. Only one module's text and tree are held
  // at a time; pass 2 reads each module again.
  std::vector<ModulePaths> paths;
  std::vector<std::string> read_errors;
  for (const std::string& module : ModuleList) {
    paths.push_back(ModulePathsFor(module + ".bas", ProjectFolder));
    feedback_.PumpEvents();
    pascal::SourceModule source{paths.back().source, {}};
    std::string error;
    if (ReadSource(source.path, &source.text, &error)) {
      translator.AddSymbols(source);
    }
    read_errors.push_back(std::move(error));
  }

  // Pass 2: the units. Translating a module reads only the finished symbol
  // table, so a batch of modules is translated on several threads; their
  // messages and files are then given and written in project order, each
  // unit as soon as its batch is done. A batch holds a few modules' texts,
  // trees and units at a time.
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(),
                                            1, kMaxTranslationThreads);
  const std::string folder_prefix = ProjectFolder + "/";
  for (size_t begin = 0; begin < ModuleList.size(); begin += threads) {
    size_t end = std::min(ModuleList.size(), begin + threads);
    std::vector<pascal::SourceModule> sources(end - begin);
    std::vector<std::string> errors(end - begin);
    for (size_t i = begin; i < end; ++i) {
      feedback_.PumpEvents();
      sources[i - begin].path = paths[i].source;
      errors[i - begin] = read_errors[i];
      if (errors[i - begin].empty() &&
          !ReadSource(paths[i].source, &sources[i - begin].text,
                      &errors[i - begin])) {
        sources[i - begin].text.clear();
      }
    }
    std::vector<pascal::GeneratedUnit> units(end - begin);
    auto translate = [&](size_t k) {
      if (errors[k].empty()) units[k] = translator.Translate(sources[k]);
    };
    std::vector<std::thread> workers;
    for (size_t k = 1; k < sources.size(); ++k)
      workers.emplace_back(translate, k);
    translate(0);
    for (std::thread& worker : workers) worker.join();

    for (size_t i = begin; i < end; ++i) {
      const ModulePaths& module = paths[i];
      const pascal::SourceModule& source = sources[i - begin];
      const pascal::GeneratedUnit& unit = units[i - begin];
      feedback_.StartFile(FormList.size() + i + 1, count,
                          Shown(ToHostPath(ModuleList[i] + ".bas")));
      BeginEntry("module", module.source);
      std::string error = errors[i - begin];
      if (!error.empty()) {
        ReportGeneralError(error);
        EndEntry();
        continue;
      }
      NoteLines(source.text);
      feedback_.PumpEvents();
      feedback_.LogLine(Shown(GetFileName(module.cfilename)) + ": " +
                        std::to_string(LoggedLines(source.text)) +
                        " lines converted.");
      for (const vb6::Diagnostic& d : unit.diagnostics) {
        Icon icon = IconFor(d.severity);
        if (icon == Icon::kError) had_errors_ = true;
        feedback_.ShowDiagnostic(Shown(d.file.empty() ? source.path : d.file),
                                 d.line, d.column, icon, d.text);
      }
      NoteTranslation(static_cast<size_t>(unit.statements),
                      static_cast<size_t>(unit.untranslated), source.text, 0);
      if (!SaveExact(module.output, WithCrLf(unit.pascal), &error)) {
        ReportGeneralError(error);
        EndEntry();
        continue;
      }
      // The program file names each unit by its path from the project
      // folder.
      std::string relative = module.output;
      if (relative.starts_with(folder_prefix)) {
        relative.erase(0, folder_prefix.size());
      }
      structured_units_.push_back({unit.unit_name, relative});
      if (unit.has_main) structured_main_unit_ = unit.unit_name;
      EndEntry();
    }
  }
}

void ProjectConvert::WriteStructuredProgramFile() {
  pascal::ProgramOptions program;
  program.project_name = ProgramName(ProjectFile);
  for (const auto& [name, path] : structured_units_) {
    program.units.push_back({name, path});
  }
  program.main_unit = structured_main_unit_;

  const std::string& folder = ProjectFolder;
  std::string error;
  if (!SaveExact(ProgramFilePath(), WithCrLf(pascal::GenerateProgram(program)),
                 &error) ||
      !SaveExact(folder + "/VBRuntime.pas", VBRuntimeFile(), &error)) {
    ReportGeneralError(error);
  }
}

}  // namespace quorlan
