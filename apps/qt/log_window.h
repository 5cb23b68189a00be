// Form2, the log window: "VB Project Info", the lines a conversion logs.
#ifndef QUORLAN_APPS_QT_LOG_WINDOW_H_
#define QUORLAN_APPS_QT_LOG_WINDOW_H_

#include <QHash>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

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
  /// Makes the last line a link: a click on it opens `target`.
  void LinkLastLine(const QUrl& target);
  /// How a clicked link is opened (the desktop's way); null: not at all.
  void set_open_url(std::function<bool(const QUrl&)> open_url) {
    open_url_ = std::move(open_url);
  }

  QPlainTextEdit* view() const { return view_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* view_;
  QHash<int, QUrl> links_;  // by block number
  std::function<bool(const QUrl&)> open_url_;
  bool closed_ = false;
  bool placed_ = false;
};

}  // namespace quorlan

#endif  // QUORLAN_APPS_QT_LOG_WINDOW_H_
