// A Feedback that passes everything on and also records every message into
// the conversion report, under the file being converted.
#ifndef QUORLAN_DRIVER_REPORTING_FEEDBACK_H_
#define QUORLAN_DRIVER_REPORTING_FEEDBACK_H_

#include <string>
#include <string_view>

#include "core/feedback.h"
#include "core/report.h"

namespace quorlan {

class ReportingFeedback : public Feedback {
 public:
  /// With `record` false every call is only passed on.
  ReportingFeedback(Feedback& inner, bool record)
      : inner_(inner), record_(record) {}

  /// Messages go to `entry`, or to `project` while `entry` is null. The
  /// line of a translator's error report counts from `first_line` (the
  /// file line, from 0, where the translated text begins).
  void RecordInto(ProjectReport* project, ReportEntry* entry,
                  size_t first_line = 0) {
    project_ = record_ ? project : nullptr;
    entry_ = record_ ? entry : nullptr;
    first_line_ = first_line;
  }

  void ShowStatus(std::string_view text) override { inner_.ShowStatus(text); }
  void LogLine(std::string_view text) override { inner_.LogLine(text); }
  void ShowLog() override { inner_.ShowLog(); }
  void ShowMessage(std::string_view text, Icon icon) override;
  void ShowDiagnostic(std::string_view path, int line, int column, Icon icon,
                      std::string_view text) override;
  void PumpEvents() override { inner_.PumpEvents(); }
  bool StringFunctionsChecked() override {
    return inner_.StringFunctionsChecked();
  }
  void StartFile(size_t number, size_t count,
                 std::string_view source) override {
    inner_.StartFile(number, count, source);
  }

 private:
  Feedback& inner_;
  bool record_;
  ProjectReport* project_ = nullptr;
  ReportEntry* entry_ = nullptr;
  size_t first_line_ = 0;
};

/// The message a text shown with `icon` makes in the report. The line
/// translator's error report ("Error Occured in [file]", "Line [N]" from 0,
/// the line, the description, separated by CR) gives its line N + 1 +
/// `first_line` and its source line; line ends become LF.
ReportMessage MessageFor(std::string_view text, Icon icon, size_t first_line);

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_REPORTING_FEEDBACK_H_
