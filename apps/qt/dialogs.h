// The modal dialogs of the desktop front end behind small interfaces, so
// tests and the unattended --convert mode can replace them.
#ifndef QUORLAN_APPS_QT_DIALOGS_H_
#define QUORLAN_APPS_QT_DIALOGS_H_

#include <QString>
#include <cstdio>
#include <utility>

#include "core/feedback.h"

class QWidget;

namespace quorlan {

/// The caption of every message box.
inline constexpr char kApplicationTitle[] = "Quorlan";

/// Asks the user for a file to open.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  /// Shows a modal open-file dialog over `owner` in `folder`; `filter` is in
  /// Qt's form ("Text (*.txt);;All (*)"). Returns the chosen path, or "" when
  /// the user cancels or the dialog fails.
  virtual QString GetOpenFileName(QWidget* owner, const QString& title,
                                  const QString& folder,
                                  const QString& filter) = 0;
};

/// Shows modal message boxes.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  /// Shows `text` (plain text, lines separated by "\n") with one OK button
  /// and `icon`; returns once the box is closed.
  virtual void Show(QWidget* owner, const QString& title, const QString& text,
                    Icon icon) = 0;
  /// True when each box waits for the user, so a flood must be cut short.
  virtual bool WaitsForTheUser() const { return true; }
};

/// The desktop's open-file dialog.
class QtFileDialog : public FileDialog {
 public:
  QString GetOpenFileName(QWidget* owner, const QString& title,
                          const QString& folder,
                          const QString& filter) override;
};

/// QMessageBox.
class QtMessageBoxes : public MessageBoxes {
 public:
  void Show(QWidget* owner, const QString& title, const QString& text,
            Icon icon) override;
};

/// Answers every request with one fixed path, for unattended conversions.
class FixedFileDialog : public FileDialog {
 public:
  explicit FixedFileDialog(QString path) : path_(std::move(path)) {}
  QString GetOpenFileName(QWidget*, const QString&, const QString&,
                          const QString&) override {
    return path_;
  }

 private:
  QString path_;
};

/// Writes each message to a stream instead of showing it, prefixed
/// "error: " or "warning: " by its icon, for unattended conversions.
class StreamMessageBoxes : public MessageBoxes {
 public:
  explicit StreamMessageBoxes(std::FILE* out) : out_(out) {}
  void Show(QWidget* owner, const QString& title, const QString& text,
            Icon icon) override;
  bool WaitsForTheUser() const override { return false; }

 private:
  std::FILE* out_;
};

}  // namespace quorlan

#endif  // QUORLAN_APPS_QT_DIALOGS_H_
