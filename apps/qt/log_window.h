// Form2, the log window: "VB Project Info", the lines a conversion logs.
#ifndef QUORLAN_APPS_QT_LOG_WINDOW_H_
#define QUORLAN_APPS_QT_LOG_WINDOW_H_

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace quorlan {

/// A modeless tool window without minimize and maximize buttons that lists
/// text lines top-down and keeps the newest one in view. The program never
/// clears it; closing it by hand does.
class Form2 : public QWidget {
 public:
  /// `owner` is the main window: the log stays above it and closes with it.
  explicit Form2(QWidget* owner);

  /// Shows the window. After the user has closed it, it comes back empty;
  /// a window already shown keeps its lines.
  void ShowLog();
  /// Appends `line` below the others and scrolls it into view.
  void AddLine(const QString& line);
  /// The lines shown, oldest first.
  QStringList Lines() const;

  QPlainTextEdit* view() const { return view_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* view_;
  bool closed_ = false;
  bool placed_ = false;
};

}  // namespace quorlan

#endif  // QUORLAN_APPS_QT_LOG_WINDOW_H_
