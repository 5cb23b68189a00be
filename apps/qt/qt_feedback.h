// The feedback operations for the desktop: the status line of the main
// window, the log window, message boxes and the open-file dialog.
#ifndef QUORLAN_APPS_QT_QT_FEEDBACK_H_
#define QUORLAN_APPS_QT_QT_FEEDBACK_H_

#include <QString>
#include <chrono>
#include <string>
#include <string_view>

#include "core/feedback.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace quorlan {

class FileDialog;
class Form2;
class MessageBoxes;

/// Text from the conversion as a QString: UTF-8 where it is valid, else the
/// bytes taken one by one as Latin-1 (a VB source in its Windows code page).
QString FromEightBit(std::string_view text);

/// The widgets and dialogs the feedback operations work on.
struct QtFeedbackParts {
  QWidget* owner = nullptr;      // the main window, owner of the dialogs
  QLabel* status = nullptr;      // the status line
  QCheckBox* options = nullptr;  // the string functions check box
  Form2* log = nullptr;
  FileDialog* file_dialog = nullptr;
  MessageBoxes* message_boxes = nullptr;
  /// The clock that paces the repaints; tests set their own.
  std::chrono::steady_clock::time_point (*now)() =
      &std::chrono::steady_clock::now;
};

/// ShowStatus and PumpEvents run once per source line. Between
/// BeginConversion and EndConversion they repaint the status line and run
/// pending events at most about 60 times a second; the status line always
/// ends showing the last text given.
///
/// A file whose every line fails must not bury the user under boxes: in one
/// conversion the first kMessageBoxLimit messages are shown in boxes, every
/// later one goes to the log window, and the conversion ends with one box
/// that says how many did. Boxes that wait for no one (the unattended
/// --convert run writes them to stderr) are never cut short.
class QtFeedback : public Feedback {
 public:
  static constexpr int kMessageBoxLimit = 10;

  explicit QtFeedback(QtFeedbackParts parts);

  void ShowStatus(std::string_view text) override;
  void LogLine(std::string_view text) override;
  void ShowLog() override;
  void ShowMessage(std::string_view text, Icon icon) override;
  void PumpEvents() override;
  bool StringFunctionsChecked() override;

  /// Asks for a project file with the open-file dialog, in the folder of the
  /// last one chosen (the home folder at first). Returns its full path, or
  /// "" when the user cancels.
  std::string ChooseProject();

  /// Starts pacing the status line and events; the next PumpEvents runs.
  void BeginConversion();
  /// Stops pacing, shows the last status text and the summary of the
  /// messages that went to the log window.
  void EndConversion();

 private:
  void FlushStatus();

  QtFeedbackParts parts_;
  bool pacing_ = false;
  std::string status_;  // the last text given to ShowStatus
  bool status_shown_ = true;
  std::chrono::steady_clock::time_point next_pump_{};
  QString last_folder_;  // where the last chosen project lies
  int boxes_shown_ = 0;  // in this conversion
  int messages_logged_ = 0;
  Icon strongest_logged_ = Icon::kNone;
};

}  // namespace quorlan

#endif  // QUORLAN_APPS_QT_QT_FEEDBACK_H_
