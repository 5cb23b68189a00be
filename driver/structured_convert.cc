// The structured translation of a project's modules: every module is parsed,
// the project's symbols are collected across all of them, and each module
// becomes a Pascal unit that compiles; the program file and the runtime unit
// are written beside the project file.
#include <string>
#include <utility>
#include <vector>

#include "driver/project_convert.h"
#include "pascal/generator.h"
#include "runtime/embedded.h"

namespace quorlan {
namespace {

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

void ProjectConvert::ConvertModulesStructured() {
  struct Entry {
    ModulePaths paths;
    bool read = false;
  };
  std::vector<Entry> entries;
  std::vector<pascal::SourceModule> sources;
  for (const std::string& module : ModuleList) {
    Entry entry{ModulePathsFor(module + ".bas", ProjectFolder)};
    std::string text, error;
    if (!ReadSource(entry.paths.source, &text, &error)) {
      ReportGeneralError(error);
    } else {
      entry.read = true;
      sources.push_back({entry.paths.source, std::move(text)});
    }
    entries.push_back(std::move(entry));
  }

  pascal::GeneratorOptions options;
  options.code_page = options_.code_page == 0 ? 1252 : options_.code_page;
  std::vector<pascal::GeneratedUnit> units =
      pascal::TranslateModules(sources, options);

  size_t next = 0;
  const std::string folder_prefix = ProjectFolder + "/";
  for (const Entry& entry : entries) {
    if (!entry.read) continue;
    const pascal::SourceModule& source = sources[next];
    const pascal::GeneratedUnit& unit = units[next];
    ++next;
    feedback_.PumpEvents();
    feedback_.LogLine(std::string(GetFileName(entry.paths.cfilename)) + ": " +
                      std::to_string(LoggedLines(source.text)) +
                      " lines converted.");
    for (const vb6::Diagnostic& d : unit.diagnostics) {
      Icon icon = IconFor(d.severity);
      if (icon == Icon::kError) had_errors_ = true;
      feedback_.ShowDiagnostic(d.file.empty() ? source.path : d.file, d.line,
                               d.column, icon, d.text);
    }
    std::string error;
    if (!WriteFileReplacing(
            fs_,
            ResolvePath(fs_, entry.paths.output, nullptr, &output_folders_),
            WithCrLf(unit.pascal), &error)) {
      ReportGeneralError(error);
      continue;
    }
    output_folders_.Add(entry.paths.output);
    // The program file names each unit by its path from the project folder.
    std::string relative = entry.paths.output;
    if (relative.starts_with(folder_prefix)) {
      relative.erase(0, folder_prefix.size());
    }
    structured_units_.push_back({unit.unit_name, relative});
    if (unit.has_main) structured_main_unit_ = unit.unit_name;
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
  std::string dpr = ProgramFilePath();
  if (!WriteFileReplacing(fs_,
                          ResolvePath(fs_, dpr, nullptr, &output_folders_),
                          WithCrLf(pascal::GenerateProgram(program)),
                          &error)) {
    ReportGeneralError(error);
  }
  std::string runtime = folder + "/VBRuntime.pas";
  if (!WriteFileReplacing(fs_,
                          ResolvePath(fs_, runtime, nullptr, &output_folders_),
                          VBRuntimeFile(), &error)) {
    ReportGeneralError(error);
  }
}

}  // namespace quorlan
