// quorlan: converts a VB 5/6 project to a Delphi project from the command
// line.
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/cli/terminal_feedback.h"
#include "base/file_system.h"
#include "base/process.h"
#include "core/report.h"
#include "core/proc_table.h"
#include "core/version.h"
#include "driver/code_page.h"
#include "driver/project_convert.h"
#include "driver/project_group.h"

namespace {

constexpr char kUsage[] =
    "usage: quorlan [-s|--string-functions]"
    " [--structured [-o|--output DIR] [--build]]\n"
    "               [--proc-table FILE]"
    " [-q|--quiet] [--codepage N]\n"
    "               [--report FILE.json|FILE.html]"
    " [--] PROJECT.vbp|GROUP.vbg...\n"
    "       quorlan --help | --version\n";

constexpr char kHelp[] =
    "Converts Visual Basic 5/6 projects to Delphi projects, one after\n"
    "another. The forms and modules that PROJECT.vbp lists become .dfm and\n"
    ".pas files beside them, and PROJECTprj.dpr is written beside the\n"
    "project file. A project group (GROUP.vbg) stands for each of its\n"
    "projects.\n"
    "\n"
    "  -s, --string-functions  add the VB string functions (InStr, Mid, Left,\n"
    "                          Right, Replace, Split) to every form unit\n"
    "  --structured            translate forms, modules and classes with the\n"
    "                          VB parser and Pascal generator: units that\n"
    "                          compile, .lfm and .dfm form files, a console\n"
    "                          program for Sub Main or a GUI program and its\n"
    "                          Lazarus project (.lpi) for forms, and\n"
    "                          VBRuntime.pas, written to PROJECT-pascal/\n"
    "                          beside the project file\n"
    "  -o, --output DIR        --structured: write the project to DIR (with\n"
    "                          several projects, each to DIR/PROJECT/)\n"
    "  --build                 with --structured: build what was written,\n"
    "                          with lazbuild (forms) or fpc (a console\n"
    "                          program), both found on PATH; the compiler's\n"
    "                          errors and warnings are shown at the VB\n"
    "                          lines they come from\n"
    "  --proc-table FILE       the procedure-call table to use instead of\n"
    "                          proc.txt beside the program, else its\n"
    "                          ../share/quorlan/proc.txt\n"
    "  --codepage N            the Windows code page the projects were saved\n"
    "                          in (1250 to 1258, 874, 932, 936, 949, 950);\n"
    "                          chosen for each project from its names or its\n"
    "                          text if not given\n"
    "  --report FILE           write a report of the whole conversion: JSON\n"
    "                          for FILE.json, an HTML page for FILE.html\n"
    "  -q, --quiet             no live status line\n"
    "  --help, --version       this text, the version\n"
    "  --                      the arguments after it are projects\n"
    "\n"
    "The log goes to stdout, messages and the status to stderr. Exit status:\n"
    "0 converted, 1 a file could not be read, converted or written, or the\n"
    "build failed (the worst over all projects), 2 usage.\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int UsageError(const std::string& text) {
  std::fprintf(stderr, "quorlan: %s\n", text.c_str());
  return Usage();
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  text = text.substr(text.size() - ending.size());
  for (size_t i = 0; i < ending.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != ending[i]) {
      return false;
    }
  }
  return true;
}

// The options the report lists, as the user gave them.
std::vector<std::pair<std::string, std::string>> ReportedOptions(
    const quorlan::TerminalOptions& terminal,
    const quorlan::ConvertOptions& convert) {
  return {
      {"string_functions", terminal.string_functions ? "on" : "off"},
      {"proc_table", convert.proc_table_path},
      {"codepage", convert.code_page == 0 ? "chosen for each project"
                                          : std::to_string(convert.code_page)},
      {"build", convert.build ? "on" : "off"}};
}

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string MakeAbsolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return path;
  std::string cwd = buffer;
  return cwd == "/" ? "/" + path : cwd + "/" + path;
}

}  // namespace

int main(int argc, char** argv) {
  quorlan::TerminalOptions terminal;
  quorlan::ConvertOptions convert;
  bool quiet = false;
  std::string report_path;
  std::string output;  // -o: the structured translation's output folder
  std::vector<std::string> projects;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (options_ended || arg == "-" || arg.empty() || arg[0] != '-') {
      projects.emplace_back(arg);
      continue;
    }
    // The value of "--name VALUE" or "--name=VALUE"; null when missing.
    auto value = [&](std::string_view name) -> std::optional<std::string> {
      if (arg == name) {
        if (i + 1 >= argc) return std::nullopt;
        return std::string(argv[++i]);
      }
      return std::string(arg.substr(name.size() + 1));
    };
    auto is = [&](std::string_view name) {
      return arg == name ||
             (arg.starts_with(name) && arg.size() > name.size() &&
              arg[name.size()] == '=');
    };
    if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("quorlan %s\n", quorlan::kVersion);
      return 0;
    } else if (arg == "-s" || arg == "--string-functions") {
      terminal.string_functions = true;
    } else if (arg == "--structured") {
      convert.structured = true;
    } else if (arg == "-o" || is("--output")) {
      std::optional<std::string> v =
          arg == "-o" ? (i + 1 < argc ? std::optional<std::string>(argv[++i])
                                      : std::nullopt)
                      : value("--output");
      if (!v || v->empty()) return Usage();
      output = *v;
    } else if (arg == "--build") {
      convert.build = true;
    } else if (arg == "-q" || arg == "--quiet") {
      quiet = true;
    } else if (is("--proc-table")) {
      std::optional<std::string> v = value("--proc-table");
      if (!v) return Usage();
      convert.proc_table_path = *v;
    } else if (is("--report")) {
      std::optional<std::string> v = value("--report");
      if (!v) return Usage();
      if (!EndsWithIgnoringCase(*v, ".json") &&
          !EndsWithIgnoringCase(*v, ".html")) {
        return UsageError("the report file must end in .json or .html: '" + *v +
                          "'");
      }
      report_path = *v;
    } else if (is("--codepage")) {
      std::optional<std::string> v = value("--codepage");
      if (!v) return Usage();
      int page = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), page);
      if (ec != std::errc() || end != v->data() + v->size() ||
          !quorlan::IsKnownCodePage(page)) {
        return UsageError("unknown code page '" + *v +
                          "' (1250 to 1258, 874, 932, 936, 949, 950)");
      }
      convert.code_page = page;
    } else {
      return UsageError("unknown option '" + std::string(arg) + "'");
    }
  }
  if (projects.empty()) return Usage();
  // A project group stands for its projects, each converted on its own.
  quorlan::RealFileSystem fs;
  std::vector<std::string> listed = std::move(projects);
  projects.clear();
  for (const std::string& project : listed) {
    if (!quorlan::IsProjectGroup(project)) {
      projects.push_back(project);
      continue;
    }
    std::vector<std::string> group;
    std::string error;
    if (!quorlan::ReadProjectGroup(fs, MakeAbsolute(project), &group,
                                   &error)) {
      std::fprintf(stderr, "error: %s\n", error.c_str());
      return 1;
    }
    projects.insert(projects.end(), group.begin(), group.end());
  }
  if (convert.build && !convert.structured) {
    return UsageError("--build needs --structured");
  }
  if (!output.empty() && !convert.structured) {
    return UsageError(
        "-o is for --structured; the line rules write beside "
        "the sources");
  }
  // With several projects, each goes to a folder of its own under -o's,
  // named after its project file.
  std::vector<std::string> outputs(projects.size());
  if (!output.empty()) {
    std::set<std::string> names;
    for (size_t i = 0; i < projects.size(); ++i) {
      outputs[i] = MakeAbsolute(output);
      if (projects.size() == 1) break;
      std::string name(quorlan::StripExtension(
          quorlan::GetFileName(quorlan::ToHostPath(projects[i]))));
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(c));
      if (!names.insert(lower).second) {
        return UsageError("two projects named '" + name +
                          "' cannot share -o's folder");
      }
      outputs[i] += "/" + name;
    }
  }
  if (convert.proc_table_path.empty()) {
    convert.proc_table_path = quorlan::DefaultProcTablePath(fs, ProgramFolder());
  }
  terminal.live_status = !quiet && ::isatty(STDERR_FILENO);
  convert.report_messages = !report_path.empty();

  // Messages to a file or pipe are buffered; the feedback flushes them
  // before each log line so that the two streams keep their order.
  static char stderr_buffer[1 << 16];
  if (!::isatty(STDERR_FILENO)) {
    std::setvbuf(stderr, stderr_buffer, _IOFBF, sizeof stderr_buffer);
  }
  quorlan::TerminalFeedback feedback(terminal, stdout, stderr);
  quorlan::PosixProcessRunner runner;
  quorlan::ConversionReport report;
  report.engine = convert.structured ? "structured" : "rules";
  report.options = ReportedOptions(terminal, convert);
  auto start = std::chrono::steady_clock::now();
  int status = 0;
  for (size_t i = 0; i < projects.size(); ++i) {
    convert.output_folder = outputs[i];
    quorlan::ProjectConvert conversion(feedback, fs, convert, &runner);
    conversion.VBPConvert(MakeAbsolute(projects[i]));
    feedback.FinishStatus();
    if (conversion.had_errors()) status = 1;
    report.projects.push_back(conversion.report());
  }
  report.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  if (!report_path.empty()) {
    std::string error;
    std::string path = MakeAbsolute(report_path);
    if (!quorlan::WriteFileReplacing(
            fs, path, quorlan::ReportText(report, path), &error)) {
      std::fprintf(stderr, "error: the report could not be written: %s\n",
                   error.c_str());
      status = 1;
    }
  }
  return status;
}
