// quorlan: converts a VB 5/6 project to a Delphi project from the command
// line.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "apps/cli/terminal_feedback.h"
#include "base/file_system.h"
#include "core/version.h"
#include "driver/project_convert.h"

namespace {

constexpr char kUsage[] =
    "usage: quorlan [-s|--string-functions] [--structured] [--proc-table FILE]\n"
    "               [-q|--quiet] PROJECT.vbp\n"
    "       quorlan --help | --version\n";

constexpr char kHelp[] =
    "Converts a Visual Basic 5/6 project to a Delphi project. The forms and\n"
    "modules that PROJECT.vbp lists become .dfm and .pas files beside them,\n"
    "and PROJECTprj.dpr is written beside the project file.\n"
    "\n"
    "  -s, --string-functions  add the VB string functions (InStr, Mid, Left,\n"
    "                          Right, Replace, Split) to every form unit\n"
    "  --structured            translate modules with the VB parser and Pascal\n"
    "                          generator: units that compile, a console\n"
    "                          program for Sub Main, and VBRuntime.pas beside\n"
    "                          the program file\n"
    "  --proc-table FILE       the procedure-call table to use instead of\n"
    "                          proc.txt beside the program\n"
    "  -q, --quiet             no live status line\n"
    "  --help, --version       this text, the version\n"
    "\n"
    "The log goes to stdout, messages and the status to stderr. Exit status:\n"
    "0 converted, 1 a file could not be read, converted or written, 2 usage.\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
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
  std::string project;
  int projects = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help") {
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
    } else if (arg == "-q" || arg == "--quiet") {
      quiet = true;
    } else if (arg == "--proc-table") {
      if (i + 1 >= argc) return Usage();
      convert.proc_table_path = argv[++i];
    } else if (arg.starts_with("--proc-table=")) {
      convert.proc_table_path = std::string(arg.substr(13));
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage();
    } else {
      project = std::string(arg);
      ++projects;
    }
  }
  if (projects != 1) return Usage();
  if (convert.proc_table_path.empty()) {
    convert.proc_table_path = ProgramFolder() + "/proc.txt";
  }
  terminal.live_status = !quiet && ::isatty(STDERR_FILENO);

  quorlan::TerminalFeedback feedback(terminal, stdout, stderr);
  quorlan::RealFileSystem fs;
  quorlan::ProjectConvert conversion(feedback, fs, convert);
  conversion.VBPConvert(MakeAbsolute(project));
  feedback.FinishStatus();
  return conversion.had_errors() ? 1 : 0;
}
