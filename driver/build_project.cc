// The --build step: the tool run on what the structured translator wrote,
// and its messages shown at the VB lines behind the Pascal ones.
#include "driver/build_project.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "driver/project_convert.h"
#include "pascal/generator.h"

namespace quorlan {
namespace {

// The kinds of fpc's messages, as they follow the place.
constexpr std::pair<std::string_view, Severity> kKinds[] = {
    {"Fatal: ", Severity::kError},     {"Error: ", Severity::kError},
    {"Warning: ", Severity::kWarning}, {"Note: ", Severity::kNote},
    {"Hint: ", Severity::kNote},
};

// Lines that only say that the errors before them stopped the build.
constexpr std::string_view kEchoes[] = {
    "Compilation aborted",
    "returned an error exitcode",
    "errors compiling module, stopping",
    // lazbuild's, after fpc's.
    "stopped with exit code",
    "failed compiling of project",
};

bool ParseNumber(std::string_view text, int* out) {
  if (text.empty() || text.size() > 9) return false;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  *out = n;
  return true;
}

// "File.pas(12,5) " or "File.pas(12) " at the start of `line`: the place
// and the rest of the line.
bool ParsePlace(std::string_view line, CompilerMessage* m,
                std::string_view* rest) {
  size_t close = line.find(") ");
  if (close == std::string_view::npos) return false;
  size_t open = line.rfind('(', close);
  if (open == std::string_view::npos || open == 0) return false;
  std::string_view numbers = line.substr(open + 1, close - open - 1);
  size_t comma = numbers.find(',');
  int l = 0, c = 0;
  if (!ParseNumber(numbers.substr(0, comma), &l)) return false;
  if (comma != std::string_view::npos &&
      !ParseNumber(numbers.substr(comma + 1), &c)) {
    return false;
  }
  m->file = std::string(line.substr(0, open));
  m->line = l;
  m->column = c;
  *rest = line.substr(close + 2);
  return true;
}

// lazbuild has fpc number its messages: "(5000) Identifier not found",
// "(9015) Linking ...". `text` without the number.
std::string_view WithoutNumber(std::string_view text) {
  if (!text.starts_with('(')) return text;
  size_t close = text.find(") ");
  int id = 0;
  if (close == std::string_view::npos ||
      !ParseNumber(text.substr(1, close - 1), &id)) {
    return text;
  }
  return text.substr(close + 2);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view BaseName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// `path` from `folder`, with "." and ".." taken out (the executable lies
// beside the .vbp, above the output folder: fpc names it "../Pprj").
std::string Absolute(std::string_view path, std::string_view folder) {
  if (path.starts_with('/') || folder.empty()) return std::string(path);
  std::string out(folder);
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view()
                                           : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    size_t last = out.rfind('/');
    if (part == ".." && last != std::string::npos &&
        out.substr(last + 1) != "..") {
      out.resize(last == 0 ? 1 : last);
      continue;
    }
    if (!out.empty() && out.back() != '/') out += '/';
    out += part;
  }
  return out;
}

// The units of ours that every program uses: their warnings are the
// runtime's, not the project's.
bool IsRuntimeUnit(std::string_view path) {
  std::string base = Lower(BaseName(path));
  return base == "vbruntime.pas" || base == "vbforms.pas";
}

// Calls `f` with each line of a tool's output, without its line end.
template <typename F>
void ForEachLine(std::string_view output, F f) {
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string_view::npos) end = output.size();
    std::string_view line = output.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
  }
}

}  // namespace

std::vector<CompilerMessage> ParseCompilerMessages(std::string_view output) {
  std::vector<CompilerMessage> messages;
  ForEachLine(output, [&](std::string_view line) {
    CompilerMessage m;
    std::string_view rest = line;
    if (!ParsePlace(line, &m, &rest)) m = CompilerMessage();
    bool known = false;
    for (const auto& [head, severity] : kKinds) {
      if (rest.starts_with(head)) {
        m.severity = severity;
        rest.remove_prefix(head.size());
        known = true;
        break;
      }
    }
    if (!known || m.severity == Severity::kNote) return;
    rest = WithoutNumber(rest);
    if (std::any_of(std::begin(kEchoes), std::end(kEchoes),
                    [&](std::string_view echo) {
                      return rest.find(echo) != std::string_view::npos;
                    })) {
      return;
    }
    m.text = std::string(rest);
    messages.push_back(std::move(m));
  });
  return messages;
}

std::string LinkedProgram(std::string_view output, std::string_view folder) {
  constexpr std::string_view kLinking = "Linking ";
  std::string found;
  ForEachLine(output, [&](std::string_view line) {
    line = WithoutNumber(line);
    if (line.starts_with(kLinking) && line.size() > kLinking.size()) {
      found = Absolute(line.substr(kLinking.size()), folder);
    }
  });
  return found;
}

void ProjectConvert::NoteLineMap(const std::string& pascal_path,
                                 const std::string& source,
                                 const pascal::GeneratedUnit& unit) {
  if (!options_.build || report_.entries.empty()) return;
  // The map counts the lines as the generator wrote them; the driver only
  // changes their ends. A unit whose lines differ gets no map.
  size_t lines = static_cast<size_t>(
      std::count(unit.pascal.begin(), unit.pascal.end(), '\n'));
  if (!unit.pascal.empty() && unit.pascal.back() != '\n') ++lines;
  LineMap map;
  map.pascal = pascal_path;
  map.source = Shown(source);
  map.entry = report_.entries.size() - 1;
  if (lines == unit.vb_lines.size()) map.vb_lines = unit.vb_lines;
  line_maps_.push_back(std::move(map));
}

void ProjectConvert::ShowBuildMessage(const CompilerMessage& m,
                                      const std::string& folder) {
  Icon icon = m.severity == Severity::kError ? Icon::kError : Icon::kWarning;
  if (icon == Icon::kError) had_errors_ = true;
  if (m.file.empty()) {
    (icon == Icon::kError ? report_.build.errors : report_.build.warnings) += 1;
    if (icon == Icon::kError && report_.build.first_error.empty())
      report_.build.first_error = m.text;
    feedback_.ShowMessage(m.text, icon);
    return;
  }
  const std::string pascal_path = Absolute(m.file, folder);
  const std::string pascal_lower = Lower(pascal_path);
  const std::string base_lower = Lower(BaseName(pascal_path));
  // fpc names a unit by the path it found it through: the full path is
  // compared first, then the file name (unit names are unique).
  const LineMap* map = nullptr;
  for (const LineMap& candidate : line_maps_) {
    if (Lower(candidate.pascal) == pascal_lower) {
      map = &candidate;
      break;
    }
  }
  if (map == nullptr) {
    for (const LineMap& candidate : line_maps_) {
      if (Lower(BaseName(candidate.pascal)) == base_lower) {
        map = &candidate;
        break;
      }
    }
  }
  // The Pascal place, from the project folder when the unit lies in it.
  std::string pascal_shown = pascal_path;
  const std::string prefix = ProjectFolder + "/";
  if (pascal_shown.starts_with(prefix)) pascal_shown.erase(0, prefix.size());
  pascal_shown = Shown(pascal_shown);
  std::string place = pascal_shown + ":" + std::to_string(m.line);
  if (m.column > 0) place += ":" + std::to_string(m.column);
  int vb_line = 0;
  if (map != nullptr && m.line >= 1 &&
      static_cast<size_t>(m.line) <= map->vb_lines.size()) {
    vb_line = map->vb_lines[static_cast<size_t>(m.line) - 1];
  }
  if (map != nullptr) {
    feedback_.RecordInto(&report_, &report_.entries[map->entry]);
  }
  ReportBuild& build = report_.build;
  (icon == Icon::kError ? build.errors : build.warnings) += 1;
  if (icon == Icon::kError && build.first_error.empty()) {
    build.first_error = vb_line > 0
                            ? report_.entries[map->entry].source + ":" +
                                  std::to_string(vb_line) + ": " + m.text
                            : std::string(BaseName(pascal_shown)) + ":" +
                                  std::to_string(m.line) + ": " + m.text;
  }
  if (vb_line > 0) {
    // The VB column is not kept: the statement's line is what counts.
    feedback_.ShowDiagnostic(map->source, vb_line, 1, icon,
                             m.text + " (" + place + ")");
  } else {
    feedback_.ShowDiagnostic(Shown(pascal_path), m.line,
                             m.column > 0 ? m.column : 1, icon, m.text);
  }
  feedback_.RecordInto(&report_, nullptr);
}

void ProjectConvert::BuildStructuredProgram() {
  // What the driver wrote names the build: the Lazarus project of a form
  // project, else the console program file.
  // A library project's package is built as its .lpi would be.
  std::string lpi, program_file;
  for (const std::string& path : written_files_) {
    std::string lower = Lower(path);
    // The first: the program's (or the library's), not the design-time
    // package of the user controls written after it.
    if (lpi.empty() && (lower.ends_with(".lpi") || lower.ends_with(".lpk")))
      lpi = path;
    if (lower.ends_with(".dpr")) program_file = path;
  }
  ReportBuild& build = report_.build;
  const BuildTool& tool = lpi.empty() ? kFpcTool : kLazbuildTool;
  build.tool = std::string(tool.name);
  const std::string& target = lpi.empty() ? program_file : lpi;
  if (target.empty()) {
    build.reason = "no program file was written";
    ShowError("cannot build: " + build.reason);
    return;
  }
  if (runner_ == nullptr) {
    build.reason = "this front end runs no programs";
    ShowError("cannot build: " + build.reason);
    return;
  }
  std::string found = runner_->FindProgram(tool.name);
  if (found.empty()) {
    build.reason = std::string(tool.name) + " is not on PATH";
    ShowError("cannot build " + Shown(target) + ": " + std::string(tool.name) +
              " was not found on PATH (install the Debian package" +
              (tool.packages.find(' ') == std::string_view::npos ? " " : "s ") +
              std::string(tool.packages) + ")");
    return;
  }
  size_t slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string(".") : target.substr(0, slash);
  const std::string file = target.substr(slash + 1);
  ProcessRequest request;
  request.program = found;
  request.folder = folder;
  request.timeout_seconds = options_.build_timeout_seconds;
  if (lpi.empty()) {
    // As the log says to build it: Delphi mode, the units' compiled files
    // in lib/ of the output folder, every unit folder searched, and the
    // executable where VB put the .exe.
    std::string units = folder + "/lib";
    std::string error;
    if (!MakeFolders(fs_, units, &error)) {
      build.status = BuildStatus::kFailed;
      build.reason = error;
      ShowError("cannot build " + Shown(target) + ": " + error);
      return;
    }
    auto [exe_folder, exe_name] = ExecutableTarget();
    request.args = {"-Mdelphi", "-vewb", "-FU" + units,
                    "-o" + (exe_folder.empty() ? exe_name
                                               : exe_folder + "/" + exe_name)};
    std::vector<std::string> unit_folders;
    for (const LineMap& map : line_maps_) {
      size_t s = map.pascal.rfind('/');
      std::string dir = s == std::string::npos ? "." : map.pascal.substr(0, s);
      if (dir != folder && std::find(unit_folders.begin(), unit_folders.end(),
                                     dir) == unit_folders.end()) {
        unit_folders.push_back(dir);
      }
    }
    for (const std::string& dir : unit_folders)
      request.args.push_back("-Fu" + dir);
    request.args.push_back(file);
  } else {
    request.args = {file};
  }
  feedback_.LogLine("Building " + Shown(target) + " with " +
                    std::string(tool.name) + ".");
  feedback_.PumpEvents();
  ProcessResult result = runner_->Run(request);
  if (!result.started) {
    build.status = BuildStatus::kFailed;
    build.reason = result.error;
    ShowError("cannot build " + Shown(target) + ": " + result.error);
    return;
  }
  bool shown_error = false;
  for (const CompilerMessage& m : ParseCompilerMessages(result.output)) {
    // The runtime's own warnings are the same in every project.
    if (m.severity == Severity::kWarning && IsRuntimeUnit(m.file)) continue;
    shown_error = shown_error || m.severity == Severity::kError;
    ShowBuildMessage(m, folder);
  }
  if (result.timed_out) {
    build.status = BuildStatus::kFailed;
    build.reason = std::string(tool.name) + " did not finish within " +
                   std::to_string(request.timeout_seconds) + " s";
    ShowError(build.reason);
    return;
  }
  if (result.exit_status != 0) {
    build.status = BuildStatus::kFailed;
    build.reason = std::string(tool.name) + " ended with status " +
                   std::to_string(result.exit_status);
    if (!shown_error) {
      // No message of the compiler's: its last lines say what went wrong.
      std::string_view out = result.output;
      size_t from = out.size();
      for (int n = 0; n < 6 && from > 0; ++n) {
        from = out.rfind('\n', from - 1);
        if (from == std::string_view::npos) {
          from = 0;
          break;
        }
      }
      std::string_view last = out.substr(from);
      while (!last.empty() &&
             std::isspace(static_cast<unsigned char>(last.front())))
        last.remove_prefix(1);
      while (!last.empty() &&
             std::isspace(static_cast<unsigned char>(last.back())))
        last.remove_suffix(1);
      std::string tail(last);
      ++build.errors;
      build.first_error = tail.empty() ? build.reason : tail;
      ShowError(build.reason + (tail.empty() ? "" : ":\n" + tail));
    } else {
      had_errors_ = true;
    }
    feedback_.LogLine(Shown(target) + ": the build failed.");
    return;
  }
  build.status = BuildStatus::kBuilt;
  build.program = LinkedProgram(result.output, folder);
  feedback_.LogLine(Shown(target) + ": built" +
                    (build.program.empty() ? "" : " " + Shown(build.program)) +
                    ".");
}

}  // namespace quorlan
