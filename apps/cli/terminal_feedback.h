// The feedback operations for a terminal: log lines on stdout, messages and
// the status line on stderr.
#ifndef QUORLAN_APPS_CLI_TERMINAL_FEEDBACK_H_
#define QUORLAN_APPS_CLI_TERMINAL_FEEDBACK_H_

#include <chrono>
#include <cstdio>
#include <string>

#include "core/feedback.h"

namespace quorlan {

struct TerminalOptions {
  bool string_functions = false;
  bool live_status = false;  // draw a self-overwriting status line
};

class TerminalFeedback : public Feedback {
 public:
  TerminalFeedback(TerminalOptions options, std::FILE* out, std::FILE* err);

  void ShowStatus(std::string_view text) override;
  void LogLine(std::string_view text) override;
  void ShowLog() override {}
  void ShowMessage(std::string_view text, Icon icon) override;
  void ShowDiagnostic(std::string_view path, int line, int column, Icon icon,
                      std::string_view text) override;
  void PumpEvents() override {}
  bool StringFunctionsChecked() override { return options_.string_functions; }
  /// The live status line shows "[number/count] source" from now on.
  void StartFile(size_t number, size_t count, std::string_view source) override;

  /// Prints the last status text on its own line.
  void FinishStatus();

 private:
  void ClearStatusLine();
  void Draw(std::string_view text);

  TerminalOptions options_;
  std::FILE* out_;
  std::FILE* err_;
  std::string last_status_;
  std::string progress_;    // "[3/41] Forms/Main.frm" while a file converts
  std::string diagnostic_;  // the line ShowDiagnostic prints, reused
  bool status_drawn_ = false;
  std::chrono::steady_clock::time_point next_draw_{};
};

}  // namespace quorlan

#endif  // QUORLAN_APPS_CLI_TERMINAL_FEEDBACK_H_
