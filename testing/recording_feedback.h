// A Feedback that records every call, for tests.
#ifndef QUORLAN_TESTING_RECORDING_FEEDBACK_H_
#define QUORLAN_TESTING_RECORDING_FEEDBACK_H_

#include <functional>
#include <string>
#include <vector>

#include "core/feedback.h"

namespace quorlan {

struct RecordedMessage {
  std::string text;
  Icon icon;
  bool operator==(const RecordedMessage&) const = default;
};

class RecordingFeedback : public Feedback {
 public:
  bool string_functions = false;
  std::vector<std::string> log;
  std::vector<RecordedMessage> messages;
  std::string status;
  int status_calls = 0;
  int pump_calls = 0;
  int show_log_calls = 0;
  /// Runs at every PumpEvents, for tests that act between two lines.
  std::function<void()> on_pump;

  void ShowStatus(std::string_view text) override {
    status.assign(text);
    ++status_calls;
  }
  void LogLine(std::string_view text) override { log.emplace_back(text); }
  void ShowLog() override { ++show_log_calls; }
  void ShowMessage(std::string_view text, Icon icon) override {
    messages.push_back({std::string(text), icon});
  }
  void PumpEvents() override {
    ++pump_calls;
    if (on_pump) on_pump();
  }
  bool StringFunctionsChecked() override { return string_functions; }
};

}  // namespace quorlan

#endif  // QUORLAN_TESTING_RECORDING_FEEDBACK_H_
