// The conversion report: what happened to every entry of every project of
// one run, written as JSON or as one self-contained HTML page.
#ifndef QUORLAN_CORE_REPORT_H_
#define QUORLAN_CORE_REPORT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorlan {

enum class Severity { kError, kWarning, kNote };
/// "error", "warning" or "note".
std::string_view SeverityName(Severity severity);

/// One message about a file; `line` and `column` count from 1, 0 when the
/// message is not about one line (or column).
struct ReportMessage {
  size_t line = 0;
  size_t column = 0;
  Severity severity = Severity::kNote;
  std::string text;
  std::string source_line;  // the source text of `line`, for error reports
};

enum class EntryStatus { kConverted, kFailed, kSkipped };
/// "converted", "failed" or "skipped".
std::string_view EntryStatusName(EntryStatus status);

/// A DLL or shared-library routine a file declares (a VB Declare).
struct ReportApiFunction {
  std::string library;  // "kernel32.dll"
  std::string name;     // the entry point, e.g. "GetWindowsDirectoryA"
  /// The runtime routine its calls run off Windows ("": error 453 there).
  std::string routine{};
};

/// One entry of a project file (a form, module, class, ...).
struct ReportEntry {
  std::string source;  // relative to the project folder, as found
  std::string kind;    // "form", "module", "class", "usercontrol", ...
  EntryStatus status = EntryStatus::kConverted;
  std::string reason;                // why a skipped entry was skipped
  std::vector<std::string> outputs;  // the paths written
  size_t lines = 0;                  // lines in the file
  size_t statements = 0;    // code lines once continued lines are joined
  size_t untranslated = 0;  // lines left for the user
  std::vector<ReportMessage> messages;
  std::vector<ReportApiFunction> api_functions;  // in source order

  /// For a translator: adds to the counts and the messages.
  void AddStatements(size_t n) { statements += n; }
  void AddUntranslated(size_t n) { untranslated += n; }
  void AddMessage(ReportMessage message) {
    messages.push_back(std::move(message));
  }
};

struct ReportTotals {
  size_t files = 0, converted = 0, failed = 0, skipped = 0;
  size_t lines = 0, statements = 0, untranslated = 0;
  size_t errors = 0, warnings = 0;
  size_t built = 0, build_failed = 0;  // projects whose build ran
  void Add(const ReportTotals& other);
};

enum class BuildStatus { kNotRun, kBuilt, kFailed };
/// "not run", "built" or "failed".
std::string_view BuildStatusName(BuildStatus status);

/// The build of a converted project (--build).
struct ReportBuild {
  BuildStatus status = BuildStatus::kNotRun;
  std::string tool;     // "fpc" or "lazbuild"; "" when not run
  std::string program;  // the executable it linked, "" when none
  std::string reason;   // why it did not run or failed without a message
  size_t errors = 0, warnings = 0;  // the compiler's, as shown
  std::string first_error;  // "file:line: text" of the first error shown
};

/// One project of a run.
struct ProjectReport {
  std::string project;  // the .vbp, as given
  int code_page = 0;    // the page given or chosen (names, text), 0 for none
  double seconds = 0;
  ReportBuild build;
  std::vector<ReportEntry> entries;
  /// Messages about the project file itself and the program file.
  std::vector<ReportMessage> messages;

  ReportTotals Totals() const;
};

/// A whole run: one or more projects converted with the same options.
struct ConversionReport {
  std::string engine = "rules";  // "rules" or "structured"
  std::vector<std::pair<std::string, std::string>> options;  // name, value
  double seconds = 0;
  std::vector<ProjectReport> projects;

  ReportTotals Totals() const;
};

/// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

/// The report as a JSON object (UTF-8; invalid bytes become U+FFFD).
std::string ReportJson(const ConversionReport& report);
/// The report as one HTML page that needs nothing from outside.
std::string ReportHtml(const ConversionReport& report);
/// JSON when `path` ends in ".json", HTML when it ends in ".html" (any
/// letter case); "" for any other path.
std::string ReportText(const ConversionReport& report, std::string_view path);

}  // namespace quorlan

#endif  // QUORLAN_CORE_REPORT_H_
