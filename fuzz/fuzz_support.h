// Shared pieces of the fuzz targets: a feedback that checks what it is shown,
// and the checks every conversion must pass whatever its input.
#ifndef QUORLAN_FUZZ_FUZZ_SUPPORT_H_
#define QUORLAN_FUZZ_FUZZ_SUPPORT_H_

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "core/feedback.h"
#include "testing/memory_file_system.h"

namespace quorlan::fuzz {

/// Stops the run with a message; libFuzzer saves the input that did it.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n%.*s\n",
               static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size() > 2000 ? 2000 : detail.size()),
               detail.data());
  std::abort();
}

/// A feedback that checks that every message is one of the texts the
/// conversion shows.
class CheckingFeedback : public Feedback {
 public:
  bool string_functions = false;
  std::string status;
  size_t messages = 0;
  size_t error_messages = 0;

  void ShowStatus(std::string_view text) override { status.assign(text); }
  void LogLine(std::string_view text) override { last_log_.assign(text); }
  void ShowLog() override {}
  void ShowMessage(std::string_view text, Icon icon) override {
    ++messages;
    if (icon == Icon::kError) ++error_messages;
    bool known = false;
    switch (icon) {
      case Icon::kError:
        known = text.starts_with("A general conversion error occured!!\r\n") ||
                text.starts_with("An error occured during Form ") ||
                text == "Error in Form!";
        break;
      case Icon::kWarning:
        known = text.starts_with("Error Occured in [");
        break;
      case Icon::kNone:
        known = text.starts_with("Variable Error!\r");
        break;
    }
    if (!known) Fail("a message the conversion never shows", text);
  }
  void ShowDiagnostic(std::string_view path, int line, int column, Icon icon,
                      std::string_view text) override {
    ++messages;
    if (icon == Icon::kError) ++error_messages;
    if (path.empty() || line < 1 || column < 1 || text.empty()) {
      Fail("a diagnostic without its place or text", text);
    }
  }
  void PumpEvents() override {}
  bool StringFunctionsChecked() override { return string_functions; }

 private:
  std::string last_log_;
};

/// Checks that the files in `before` are still there unchanged in `fs`, and
/// that no temporary file of a save was left behind.
inline void CheckSourcesAndTemporaries(
    const MemoryFileSystem& fs,
    const std::map<std::string, std::string>& before) {
  for (const auto& [path, content] : before) {
    auto it = fs.files().find(path);
    if (it == fs.files().end() || it->second != content) {
      bool is_output = path.ends_with(".pas") || path.ends_with(".dfm") ||
                       path.ends_with("prj.dpr");
      if (!is_output) Fail("a source file was changed or removed", path);
    }
  }
  for (const auto& [path, content] : fs.files()) {
    if (path.ends_with(".tmp") && path.find(".quorlan") != std::string::npos)
      Fail("a temporary file was left behind", path);
  }
}

/// Checks that the conversion reached its end, with the final status that
/// matches the messages shown.
inline void CheckFinished(const CheckingFeedback& feedback) {
  std::string_view expected =
      feedback.error_messages > 0 ? "Done with errors." : "Done!";
  if (feedback.status != expected)
    Fail("the conversion did not end with its final status", feedback.status);
}

/// The procedure-call table the fuzz targets translate with.
inline constexpr std::string_view kProcTable =
    "msgbox;showmessage\r\ndebug.print;writeln\r\nkill;deletefile\r\n"
    "mkdir;createdir\r\nrmdir;removedir\r\nchdir;setcurrentdir\r\n";
inline constexpr char kProcTablePath[] = "/opt/quorlan/proc.txt";

}  // namespace quorlan::fuzz

#endif  // QUORLAN_FUZZ_FUZZ_SUPPORT_H_
