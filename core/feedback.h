// The feedback operations through which the conversion talks to the user.
// The core library knows the user only through this interface; the terminal
// and desktop front ends implement it, and tests use a recording fake.
#ifndef QUORLAN_CORE_FEEDBACK_H_
#define QUORLAN_CORE_FEEDBACK_H_

#include <string>
#include <string_view>

namespace quorlan {

/// The icon of a message box.
enum class Icon { kNone, kWarning, kError };

class Feedback {
 public:
  virtual ~Feedback() = default;

  /// Replaces the status line with `text` ("" empties it). Called once per
  /// source line, so it must be cheap.
  virtual void ShowStatus(std::string_view text) = 0;
  /// Appends `text` as the next line of the log.
  virtual void LogLine(std::string_view text) = 0;
  /// Shows the log window (modeless); a closed one comes back empty.
  virtual void ShowLog() = 0;
  /// Shows a modal message with one OK button; returns once it is closed.
  virtual void ShowMessage(std::string_view text, Icon icon) = 0;
  /// Lets pending window events run once. Called once per source line.
  virtual void PumpEvents() = 0;
  /// Shows a message about a place in a source file (`line` and `column`
  /// 1-based). By default a message whose text starts with the place in the
  /// compilers' form, "path:line:column: text"; the terminal writes it as
  /// compilers do, "path:line:column: warning: text", so editors jump to it.
  virtual void ShowDiagnostic(std::string_view path, int line, int column,
                              Icon icon, std::string_view text) {
    std::string shown(path);
    shown += ':' + std::to_string(line) + ':' + std::to_string(column) + ": ";
    shown += text;
    ShowMessage(shown, icon);
  }
  /// The string functions option, read each time a form needs it.
  virtual bool StringFunctionsChecked() = 0;
  /// Called as file `number` (from 1) of the `count` files of the project
  /// that are converted begins; `source` is its path in the project. The
  /// default does nothing.
  virtual void StartFile(size_t number, size_t count, std::string_view source) {
    (void)number, (void)count, (void)source;
  }
};

}  // namespace quorlan

#endif  // QUORLAN_CORE_FEEDBACK_H_
