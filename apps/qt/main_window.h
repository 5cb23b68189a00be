// Form1, the main window: the Convert Project button, the string functions
// and build check boxes, the status line, the credits label, and the choice
// of translator and report.
#ifndef QUORLAN_APPS_QT_MAIN_WINDOW_H_
#define QUORLAN_APPS_QT_MAIN_WINDOW_H_

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

#include "base/file_system.h"
#include "base/text.h"
#include "driver/project_convert.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace quorlan {

class FileDialog;
class Form2;
class MessageBoxes;
class QtFeedback;

/// The maker's web page, opened by a click on the credits label.
inline constexpr char kDefaultMakerUrl[] = "https://quorlan.example.org/";

/// The report written beside the program file after each conversion.
enum class ReportFormat { kNone, kHtml, kJson };

/// Settings of the desktop front end.
struct GuiOptions {
  ConvertOptions convert;
  QString maker_url = kDefaultMakerUrl;
  /// The Report and ReportFormat keys of the settings file.
  ReportFormat report = ReportFormat::kNone;
  /// --structured: each project goes to a folder named after its project
  /// file under this one (the OutputFolder key); "" for the folder beside
  /// the project file.
  std::string output_root;
};

/// What the main window works with; tests replace the dialogs and hooks.
struct GuiServices {
  FileSystem* fs = nullptr;
  /// Starts lazbuild or fpc when the build box is checked; null: no build.
  ProcessRunner* runner = nullptr;
  FileDialog* file_dialog = nullptr;
  MessageBoxes* message_boxes = nullptr;
  /// Opens a web address the desktop's usual way; false when it cannot.
  std::function<bool(const QUrl&)> open_url;
  /// Keeps a choice the user made in the window (a key of the settings
  /// file and its value); null: choices last until the window closes.
  std::function<void(const QString&, const QVariant&)> remember;
  /// Ends the program when no conversion runs (leaves the event loop).
  std::function<void()> quit;
  /// Ends the program at once from inside a running conversion. The
  /// conversion is then between two source lines, where no file is open for
  /// writing, and every file it wrote was saved whole.
  std::function<void()> exit_now;
};

/// Services for the real desktop: QDesktopServices, QCoreApplication::quit,
/// _exit and QSettings. `fs` and the dialogs are left to the caller.
GuiServices DesktopServices();

class Form1 : public QWidget {
 public:
  Form1(GuiOptions options, GuiServices services, QWidget* parent = nullptr);
  ~Form1() override;

  QPushButton* Command2;
  QCheckBox* Check1;
  /// Build the converted project (structured translation only); starts
  /// checked with Build=true in the settings file.
  QCheckBox* Check2;
  QLabel* Label1;  // the status line
  QLabel* Label3;  // the credits, a link to the maker's web page
  /// The line rules or the structured translator (the Structured key).
  QComboBox* TranslatorChoice;
  /// No report, HTML or JSON (the Report and ReportFormat keys).
  QComboBox* ReportChoice;

  /// Moves the window, frame included, to the centre of its screen; the
  /// first show does it.
  void CenterOnScreen();
  /// Runs one conversion with a fresh ProjectConvert, as a click on
  /// Command2 does; does nothing while one runs.
  void ConvertProject();
  /// True when the last conversion showed an error.
  bool had_errors() const { return had_errors_; }
  bool converting() const { return converting_; }

  Form2* log_window() const { return log_window_; }
  QtFeedback& feedback() const { return *feedback_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Writes the report of `conversion` beside its program file and names
  /// it on the log's last line (with the build's result when one ran), a
  /// line that opens the report when clicked; a failure is shown as an
  /// error.
  void WriteReport(const ProjectConvert& conversion);
  void Remember(const QString& key, const QVariant& value) const;

  GuiOptions options_;
  GuiServices services_;
  Form2* log_window_;
  std::unique_ptr<QtFeedback> feedback_;
  bool centered_ = false;
  bool converting_ = false;
  bool had_errors_ = false;
};

}  // namespace quorlan

#endif  // QUORLAN_APPS_QT_MAIN_WINDOW_H_
