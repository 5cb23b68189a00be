// The structured translation of a project's modules: every module is parsed,
// the project's symbols are collected across all of them, and each module
// becomes a Pascal unit that compiles; the program file and the runtime unit
// are written beside the project file.
#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "driver/ordered_work.h"
#include "driver/project_convert.h"
#include "pascal/generator.h"
#include "runtime/embedded.h"

namespace quorlan {
namespace {

// The most worker threads. Each module in work holds its text, syntax tree
// and unit, about 16 times the module's size.
constexpr size_t kMaxWorkerThreads = 4;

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

// Frees a module's text. Assigning an empty string would keep the buffer:
// a moved-in short string is copied into the old one.
void Release(pascal::SourceModule& source) {
  std::string().swap(source.text);
  std::string().swap(source.path);
}

// The line count the log shows, as the line rules count it.
long long LoggedLines(std::string_view text) {
  return static_cast<long long>(SplitLines(text).size()) - 1;
}

// `text` with every line end CR LF, as every output file has.
std::string WithCrLf(std::string_view text) {
  // Copied a line at a time into a buffer of the final size: a unit is
  // hundreds of kilobytes.
  std::string out;
  out.reserve(text.size() +
              static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      out.append(text.substr(start));
      return out;
    }
    out.append(text.substr(start, end - start));
    if (end == 0 || text[end - 1] != '\r') out += '\r';
    out += '\n';
    start = end + 1;
  }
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
  const size_t n = ModuleList.size();
  // Modules are read, and their results given, on this thread in project
  // order; parsing and translating run on worker threads. The symbol table
  // is only read while units are translated.
  const size_t threads =
      std::min<size_t>(std::thread::hardware_concurrency(), kMaxWorkerThreads);
  const size_t window = threads + 2;
  std::vector<ModulePaths> paths;
  for (const std::string& module : ModuleList) {
    paths.push_back(ModulePathsFor(module + ".bas", ProjectFolder));
  }
  std::vector<pascal::SourceModule> sources(n);
  std::vector<std::string> errors(n);
  auto read = [&](size_t i) {
    feedback_.PumpEvents();
    sources[i].path = paths[i].source;
    // A module that could not be read for its symbols is not read again:
    // it is reported once, and left out as the other units saw it.
    if (!errors[i].empty()) return;
    if (!ReadSource(paths[i].source, &sources[i].text, &errors[i])) {
      sources[i].text.clear();
    }
  };

  // Pass 1: the symbols of every module, so that each unit sees the whole
  // project. Only the modules in the window are held; pass 2 reads each
  // module again. Pass 1 shows nothing, so the forms are converted on this
  // thread in its course, a share after each module, while the workers
  // parse the next modules; they come out in order before every module.
  size_t forms_done = 0;
  auto forms_until = [&](size_t end) {
    while (forms_done < end) ConvertListedForm(forms_done++, count);
  };
  using Parsed = pascal::ProjectTranslator::Parsed;
  RunInOrder<Parsed>(
      n, threads, window, read,
      [&](size_t i) {
        return errors[i].empty() ? pascal::ProjectTranslator::ParseForSymbols(
                                       sources[i], options)
                                 : Parsed();
      },
      [&](size_t i, const Parsed& parsed) {
        if (errors[i].empty()) translator.AddParsed(parsed);
        Release(sources[i]);
        forms_until((i + 1) * FormList.size() / n);
      });
  forms_until(FormList.size());

  // Pass 2: the units, each written as soon as it and those before it are
  // translated.
  const std::string folder_prefix = ProjectFolder + "/";
  RunInOrder<pascal::GeneratedUnit>(
      n, threads, window, read,
      [&](size_t i) {
        pascal::GeneratedUnit unit;
        if (errors[i].empty()) {
          unit = translator.Translate(sources[i]);
          unit.pascal = WithCrLf(unit.pascal);
        }
        return unit;
      },
      [&](size_t i, const pascal::GeneratedUnit& unit) {
        const ModulePaths& module = paths[i];
        const pascal::SourceModule& source = sources[i];
        feedback_.StartFile(FormList.size() + i + 1, count,
                            Shown(ToHostPath(ModuleList[i] + ".bas")));
        BeginEntry("module", module.source);
        std::string error = errors[i];
        if (!error.empty()) {
          ReportGeneralError(error);
          EndEntry();
          return;
        }
        NoteLines(source.text);
        feedback_.PumpEvents();
        feedback_.LogLine(Shown(GetFileName(module.cfilename)) + ": " +
                          std::to_string(LoggedLines(source.text)) +
                          " lines converted.");
        // Nearly every diagnostic names the module itself: its shown name
        // is made once.
        const std::string shown_source = Shown(source.path);
        std::string shown_other;
        for (const vb6::Diagnostic& d : unit.diagnostics) {
          Icon icon = IconFor(d.severity);
          if (icon == Icon::kError) had_errors_ = true;
          std::string_view shown = shown_source;
          if (!d.file.empty() && d.file != source.path) {
            shown_other = Shown(d.file);
            shown = shown_other;
          }
          feedback_.ShowDiagnostic(shown, d.line, d.column, icon, d.text);
        }
        NoteTranslation(static_cast<size_t>(unit.statements),
                        static_cast<size_t>(unit.untranslated), source.text, 0);
        if (entry_ != nullptr) {
          for (const pascal::ApiFunction& api : unit.api_functions)
            entry_->api_functions.push_back({api.library, api.name});
        }
        if (SaveExact(module.output, unit.pascal, &error)) {
          // The program file names each unit by its path from the project
          // folder.
          std::string relative = module.output;
          if (relative.starts_with(folder_prefix)) {
            relative.erase(0, folder_prefix.size());
          }
          structured_units_.push_back({unit.unit_name, relative});
          if (unit.has_main) structured_main_unit_ = unit.unit_name;
        } else {
          ReportGeneralError(error);
        }
        EndEntry();
        Release(sources[i]);
      });
}

void ProjectConvert::WriteStructuredProgramFile() {
  pascal::ProgramOptions program;
  program.project_name = ProgramName(ProjectFile);
  for (const auto& [name, path] : structured_units_) {
    program.units.push_back({name, path});
  }
  program.main_unit = structured_main_unit_;

  // Each is saved, and its failure reported, on its own.
  std::string error;
  if (!SaveExact(ProgramFilePath(), WithCrLf(pascal::GenerateProgram(program)),
                 &error)) {
    ReportGeneralError(error);
  }
  if (!SaveExact(ProjectFolder + "/VBRuntime.pas", VBRuntimeFile(), &error)) {
    ReportGeneralError(error);
  }
}

}  // namespace quorlan
