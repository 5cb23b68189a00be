// The desktop front end, offscreen: the windows, conversions driven by a
// click on Convert Project with the dialogs replaced by test doubles, and the
// pacing of the per-line feedback operations.
#include "apps/qt/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "apps/qt/dialogs.h"
#include "apps/qt/log_window.h"
#include "apps/qt/qt_feedback.h"
#include "base/file_system.h"
#include "base/process.h"

namespace quorlan {
namespace {

class FakeFileDialog : public FileDialog {
 public:
  QString answer;  // what the dialog returns
  int calls = 0;
  QString title, folder, filter;  // of the last call
  /// Runs while the dialog is open, before it returns.
  std::function<void()> while_open;

  QString GetOpenFileName(QWidget*, const QString& t, const QString& f,
                          const QString& fl) override {
    ++calls;
    title = t;
    folder = f;
    filter = fl;
    if (while_open) while_open();
    return answer;
  }
};

struct ShownMessage {
  QString title;
  QString text;
  Icon icon;
};

class FakeMessageBoxes : public MessageBoxes {
 public:
  std::vector<ShownMessage> shown;
  bool waits = true;  // as a box on the screen does
  void Show(QWidget*, const QString& title, const QString& text,
            Icon icon) override {
    shown.push_back({title, text, icon});
  }
  bool WaitsForTheUser() const override { return waits; }
};

// A project folder with Project.vbp listing the given module files (which
// are written unless `missing`) and a class module that the driver skips.
struct FixtureProject {
  QTemporaryDir dir;
  QString vbp;

  explicit FixtureProject(bool missing_module = false) {
    vbp = dir.filePath("Project.vbp");
    Write("Project.vbp",
          QByteArray("Type=Exe\r\nModule=Module1; Module1.bas\r\n") +
              (missing_module ? "Module=Gone; Gone.bas\r\n" : "") +
              "Class=Class1; Class1.cls\r\n");
    Write("Module1.bas",
          "Attribute VB_Name = \"Module1\"\r\n"
          "Public Total As Integer\r\n"
          "Sub AddOne()\r\n"
          "Total = Total + 1\r\n"
          "End Sub\r\n");
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList Files() const {
    return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
  }
  // The log of one conversion of this project.
  QStringList Log() const {
    return {vbp,
            "-------------------",
            "0 forms.",
            "1 modules.",
            "Module1.bas: 5 lines converted.",
            "Class1.cls: not converted (class module; the structured "
            "translator translates classes)"};
  }
};

// The main window with test doubles for the dialogs and the hooks that end
// the program or open a web page.
struct Gui {
  explicit Gui(GuiOptions options = {}, ProcessRunner* runner = nullptr) {
    if (options.convert.proc_table_path.empty()) {
      options.convert.proc_table_path = QUORLAN_SOURCE_DIR "/proc.txt";
    }
    GuiServices services;
    services.fs = &fs;
    services.file_dialog = &dialog;
    services.message_boxes = &boxes;
    services.open_url = [this](const QUrl& url) {
      opened.append(url);
      return false;  // as when no browser is installed
    };
    services.quit = [this] { ++quits; };
    services.exit_now = [this] { ++exits; };
    services.remember = [this](const QString& key, const QVariant& value) {
      remembered.append(key + "=" + value.toString());
    };
    services.runner = runner;
    window = std::make_unique<Form1>(std::move(options), std::move(services));
    window->show();
  }
  Form2& log() const { return *window->log_window(); }
  void ClickConvert() const {
    QTest::mouseClick(window->Command2, Qt::LeftButton);
  }

  RealFileSystem fs;
  FakeFileDialog dialog;
  FakeMessageBoxes boxes;
  QList<QUrl> opened;
  QStringList remembered;  // "Key=value", in the order chosen
  int quits = 0;
  int exits = 0;
  std::unique_ptr<Form1> window;
};

// lazbuild and fpc as found on PATH, each run ending with `exit_status` and
// no output.
class FakeBuildTools : public ProcessRunner {
 public:
  int exit_status = 0;
  std::string FindProgram(std::string_view name) override {
    return "/usr/bin/" + std::string(name);
  }
  ProcessResult Run(const ProcessRequest&) override {
    ProcessResult result;
    result.started = true;
    result.exit_status = exit_status;
    return result;
  }
};

// Clicks the log window's line `index` (0 the first).
void ClickLogLine(Form2& log, int index) {
  QPlainTextEdit* view = log.view();
  QTextCursor cursor(view->document()->findBlockByNumber(index));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->cursorRect(cursor).center());
}

std::chrono::steady_clock::time_point fake_now;
std::chrono::steady_clock::time_point FakeNow() { return fake_now; }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void MainWindowLayout() {
    Gui gui;
    Form1& w = *gui.window;
    QCOMPARE(w.windowTitle(), QString("Quorlan v1.3"));
    // The original 441 x 80 and a strip below for the choices of
    // translator and report.
    QCOMPARE(w.size(), QSize(441, 112));
    QCOMPARE(w.minimumSize(), QSize(441, 112));
    QCOMPARE(w.maximumSize(), QSize(441, 112));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w.frameGeometry().center(),
             w.screen()->availableGeometry().center());

    QCOMPARE(w.findChild<QPushButton*>("Command2"), w.Command2);
    QCOMPARE(w.Command2->text(), QString("Convert Project"));
    QCOMPARE(w.Command2->geometry(), QRect(6, 6, 112, 53));
    QCOMPARE(w.findChild<QCheckBox*>("Check1"), w.Check1);
    QCOMPARE(w.Check1->text(),
             QString("Add String Functions(Mid,Split,Replace)"));
    QCOMPARE(w.Check1->geometry(), QRect(123, 6, 301, 16));
    QCOMPARE(w.TranslatorChoice->geometry(), QRect(6, 82, 160, 24));
    QCOMPARE(w.ReportChoice->geometry(), QRect(172, 82, 130, 24));
    QCOMPARE(w.findChild<QLabel*>("Label1"), w.Label1);
    QCOMPARE(w.Label1->geometry(), QRect(123, 24, 311, 31));
    QCOMPARE(w.Label1->textFormat(), Qt::PlainText);
    QCOMPARE(w.findChild<QLabel*>("Label3"), w.Label3);
    QCOMPARE(w.Label3->text(), QString("Visit the maker's web page"));
    QCOMPARE(w.Label3->geometry(), QRect(123, 60, 311, 16));
    for (QWidget* other :
         {static_cast<QWidget*>(w.Command2), static_cast<QWidget*>(w.Check1),
          static_cast<QWidget*>(w.Label1)}) {
      QVERIFY(!w.Label3->geometry().intersects(other->geometry()));
    }
  }

  void LogWindowLayout() {
    Gui gui;
    Form2& log = gui.log();
    QCOMPARE(log.windowTitle(), QString("VB Project Info"));
    QCOMPARE(log.size(), QSize(380, 234));
    QCOMPARE(log.minimumSize(), log.maximumSize());
    QCOMPARE(log.windowType(), Qt::Tool);
    QVERIFY(!(log.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(log.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(log.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(log.parentWidget(), gui.window.get());
    QCOMPARE(log.view()->font().pointSizeF(), 6.75);
    QVERIFY(log.view()->isReadOnly());

    // The newest line stays in view however many there are.
    log.ShowLog();
    for (int i = 0; i < 100; ++i) log.AddLine(QString("line %1").arg(i));
    QScrollBar* bar = log.view()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(log.Lines().size(), 100);
    QCOMPARE(log.Lines().back(), QString("line 99"));
  }

  void InitialState() {
    Gui gui;
    Form1& w = *gui.window;
    QVERIFY(w.Command2->isEnabled());
    QCOMPARE(w.Label1->text(), QString());
    QVERIFY(!gui.log().isVisible());
    QVERIFY(gui.log().Lines().isEmpty());
    QCOMPARE(w.Check1->checkState(), Qt::Unchecked);
    QVERIFY(!w.feedback().StringFunctionsChecked());
    w.Check1->setCheckState(Qt::PartiallyChecked);
    QVERIFY(!w.feedback().StringFunctionsChecked());
    w.Check1->setCheckState(Qt::Checked);
    QVERIFY(w.feedback().StringFunctionsChecked());
  }

  void ReportSettingWritesTheHtmlReportBesideTheProgramFile() {
    FixtureProject project;
    GuiOptions options;
    options.report = ReportFormat::kHtml;
    Gui gui(options);
    gui.dialog.answer = project.vbp;
    gui.ClickConvert();

    QString report = project.dir.filePath("Projectprj.html");
    QCOMPARE(gui.log().Lines().last(), "Report: " + report);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray page = file.readAll();
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(page.contains("Module1.bas"));
    QVERIFY(page.contains("Class1.cls"));
  }

  void ChoicesInTheWindowAreKeptInTheSettings() {
    Gui gui;
    Form1& w = *gui.window;
    QCOMPARE(w.TranslatorChoice->currentText(), QString("Line rules"));
    QCOMPARE(w.ReportChoice->currentText(), QString("No report"));
    QVERIFY(!w.Check2->isEnabled());
    QVERIFY(gui.remembered.isEmpty());

    w.TranslatorChoice->setCurrentIndex(1);
    QVERIFY(w.Check2->isEnabled());
    w.ReportChoice->setCurrentIndex(2);
    QTest::mouseClick(w.Check2, Qt::LeftButton);
    w.ReportChoice->setCurrentIndex(0);
    w.TranslatorChoice->setCurrentIndex(0);
    QVERIFY(!w.Check2->isEnabled());
    QCOMPARE(gui.remembered,
             QStringList({"Structured=true", "Report=true", "ReportFormat=json",
                          "Build=true", "Report=false", "Structured=false"}));
  }

  void SettingsGiveTheWindowsFirstChoices() {
    GuiOptions options;
    options.convert.structured = true;
    options.convert.build = true;
    options.report = ReportFormat::kJson;
    Gui gui(options);
    QCOMPARE(gui.window->TranslatorChoice->currentText(),
             QString("Structured translator"));
    QCOMPARE(gui.window->ReportChoice->currentText(), QString("JSON report"));
    QVERIFY(gui.window->Check2->isEnabled() && gui.window->Check2->isChecked());
    QVERIFY(gui.remembered.isEmpty());
  }

  // The last line names the report and the build's result; a click on it
  // opens the report, a click on another line nothing.
  void ReportLineSaysWhetherItBuiltAndOpensTheReport() {
    for (int status : {0, 1}) {
      FixtureProject project;
      FakeBuildTools tools;
      tools.exit_status = status;
      GuiOptions options;
      options.convert.structured = true;
      options.convert.build = true;
      Gui gui(options, &tools);
      gui.window->ReportChoice->setCurrentIndex(2);
      gui.dialog.answer = project.vbp;
      gui.ClickConvert();

      QString report = QDir(project.dir.filePath("Project-pascal"))
                           .filePath("Projectprj.json");
      QCOMPARE(gui.log().Lines().last(),
               "Report: " + report +
                   (status == 0 ? " (built)" : " (the build failed)"));
      QFile file(report);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(file.readAll().startsWith("{"));

      ClickLogLine(gui.log(), 0);
      QVERIFY(gui.opened.isEmpty());
      ClickLogLine(gui.log(), static_cast<int>(gui.log().Lines().size()) - 1);
      QCOMPARE(gui.opened, QList<QUrl>({QUrl::fromLocalFile(report)}));
    }
  }

  void OutputFolderSettingTakesEachStructuredProjectAndItsReport() {
    FixtureProject project;
    QTemporaryDir root;
    GuiOptions options;
    options.convert.structured = true;
    options.report = ReportFormat::kHtml;
    options.output_root = QFile::encodeName(root.path()).toStdString();
    Gui gui(options);
    gui.dialog.answer = project.vbp;
    gui.ClickConvert();

    QDir out(root.filePath("Project"));
    QVERIFY(out.exists("Module1.pas"));
    QVERIFY(out.exists("Projectprj.dpr"));
    QCOMPARE(gui.log().Lines().last(),
             "Report: " + out.filePath("Projectprj.html"));
    QCOMPARE(project.Files(), QStringList({"Module1.bas", "Project.vbp"}));
  }

  void ConvertsTheProjectPickedInTheDialog() {
    FixtureProject project;
    Gui gui;
    gui.dialog.answer = project.vbp;
    gui.ClickConvert();

    QCOMPARE(gui.dialog.calls, 1);
    QCOMPARE(gui.dialog.title, QString("Open File"));
    QCOMPARE(gui.dialog.filter, QString("Visual Basic 5-6 Project(*.vbp)"));
    QCOMPARE(gui.dialog.folder, QDir::homePath());
    QVERIFY(gui.log().isVisible());
    QCOMPARE(gui.log().Lines(), project.Log());
    QCOMPARE(gui.window->Label1->text(), QString("Done!"));
    QVERIFY(gui.boxes.shown.empty());
    QCOMPARE(project.Files(), QStringList({"Module1.bas", "Module1.pas",
                                           "Project.vbp", "Projectprj.dpr"}));
    QVERIFY(gui.window->Command2->isEnabled());
    QVERIFY(!gui.window->had_errors());
  }

  void CancellingTheDialogDoesNothing() {
    FixtureProject project;
    Gui gui;
    gui.window->feedback().ShowStatus("before");
    gui.ClickConvert();

    QCOMPARE(gui.dialog.calls, 1);
    QVERIFY(!gui.log().isVisible());
    QVERIFY(gui.log().Lines().isEmpty());
    QCOMPARE(gui.window->Label1->text(), QString("before"));
    QVERIFY(gui.boxes.shown.empty());
    QCOMPARE(project.Files(), QStringList({"Module1.bas", "Project.vbp"}));
    QVERIFY(gui.window->Command2->isEnabled());
  }

  void SecondConversionFollowsTheFirst() {
    FixtureProject project;
    Gui gui;
    gui.dialog.answer = project.vbp;
    gui.ClickConvert();
    gui.ClickConvert();

    QCOMPARE(gui.dialog.calls, 2);
    // The dialog opens where the last project was picked.
    QCOMPARE(gui.dialog.folder, project.dir.path());
    QCOMPARE(gui.log().Lines(), project.Log() + project.Log());
    QCOMPARE(gui.window->Label1->text(), QString("Done!"));
  }

  void ClosedLogWindowComesBackEmpty() {
    FixtureProject project;
    Gui gui;
    gui.dialog.answer = project.vbp;
    gui.ClickConvert();
    gui.log().close();
    QVERIFY(!gui.log().isVisible());
    gui.ClickConvert();

    QVERIFY(gui.log().isVisible());
    QCOMPARE(gui.log().Lines(), project.Log());
  }

  void ClickDuringConversionStartsNothing() {
    FixtureProject project;
    Gui gui;
    gui.dialog.answer = project.vbp;
    bool delivered = false;
    bool enabled_then = true;
    // A click that waits among the pending events and arrives through
    // PumpEvents while the project converts.
    gui.dialog.while_open = [&] {
      QMetaObject::invokeMethod(
          gui.window.get(),
          [&] {
            delivered = true;
            enabled_then = gui.window->Command2->isEnabled();
            QTest::mouseClick(gui.window->Command2, Qt::LeftButton);
          },
          Qt::QueuedConnection);
    };
    gui.ClickConvert();
    QCoreApplication::processEvents();

    QVERIFY(delivered);
    QVERIFY(!enabled_then);
    QCOMPARE(gui.dialog.calls, 1);
    QCOMPARE(gui.log().Lines(), project.Log());
    QVERIFY(gui.window->Command2->isEnabled());
  }

  void ConversionErrorIsShownInAMessageBox() {
    FixtureProject project(/*missing_module=*/true);
    Gui gui;
    gui.dialog.answer = project.vbp;
    gui.ClickConvert();

    QCOMPARE(gui.boxes.shown.size(), size_t{1});
    QCOMPARE(gui.boxes.shown[0].title, QString("Quorlan"));
    QCOMPARE(gui.boxes.shown[0].text,
             "A general conversion error occured!!\n" + project.dir.path() +
                 "/Gone.bas: No such file or directory");
    QCOMPARE(gui.boxes.shown[0].icon, Icon::kError);
    QCOMPARE(gui.window->Label1->text(), QString("Done with errors."));
    QVERIFY(gui.window->had_errors());
  }

  void ManyMessagesGoToTheLogAfterTheFirstBoxes() {
    // A module whose every line fails: 25 error reports.
    FixtureProject project;
    QByteArray module;
    for (int i = 0; i < 25; ++i) module += "dim\r\n";
    project.Write("Module1.bas", module);
    Gui gui;
    gui.dialog.answer = project.vbp;
    gui.ClickConvert();

    const int limit = QtFeedback::kMessageBoxLimit;
    QCOMPARE(gui.boxes.shown.size(), size_t(limit + 1));
    QCOMPARE(gui.boxes.shown[0].text,
             "Error Occured in [" + project.dir.path() +
                 "/Module1.bas]\nLine [0]\ndim\nSubscript out of range");
    // Every "dim" gives two reports.
    QCOMPARE(gui.boxes.shown.back().text,
             QString("%1 more messages were not shown one by one; the log "
                     "window lists them.")
                 .arg(50 - limit));
    QCOMPARE(gui.boxes.shown.back().icon, Icon::kWarning);
    QStringList log = gui.log().Lines();
    QCOMPARE(log.count("warning: Error Occured in [" + project.dir.path() +
                       "/Module1.bas]"),
             50 - limit);
    // The class entry is accounted for after the module's messages.
    QCOMPARE(log[log.size() - 2], QString("Subscript out of range"));
    QVERIFY(log.last().startsWith("Class1.cls: not converted ("));

    // The next conversion starts with boxes again.
    gui.boxes.shown.clear();
    project.Write("Module1.bas", "dim\r\n");
    gui.ClickConvert();
    QCOMPARE(gui.boxes.shown.size(), size_t{2});

    // Messages that wait for no one (the unattended run) all go through.
    gui.boxes.shown.clear();
    gui.boxes.waits = false;
    project.Write("Module1.bas", module);
    gui.ClickConvert();
    QCOMPARE(gui.boxes.shown.size(), size_t{50});
  }

  void ShowMessageIcons_data() {
    QTest::addColumn<int>("icon");
    QTest::newRow("none") << static_cast<int>(Icon::kNone);
    QTest::newRow("warning") << static_cast<int>(Icon::kWarning);
    QTest::newRow("error") << static_cast<int>(Icon::kError);
  }
  void ShowMessageIcons() {
    QFETCH(int, icon);
    Gui gui;
    gui.window->feedback().ShowMessage("Variable Error!\r\nsecond line",
                                       static_cast<Icon>(icon));
    QCOMPARE(gui.boxes.shown.size(), size_t{1});
    QCOMPARE(gui.boxes.shown[0].title, QString("Quorlan"));
    QCOMPARE(gui.boxes.shown[0].text, QString("Variable Error!\nsecond line"));
    QCOMPARE(static_cast<int>(gui.boxes.shown[0].icon), icon);
  }

  void LongLinesAreShortenedInABox() {
    Gui gui;
    std::string line(2000, 'x');
    gui.window->feedback().ShowMessage("Error\r" + line + "\rend",
                                       Icon::kWarning);
    QCOMPARE(gui.boxes.shown.size(), size_t{1});
    QCOMPARE(gui.boxes.shown[0].text,
             "Error\n" + QString(500, 'x') + QChar(0x2026) + "\nend");
  }

  void ClosingTheMainWindowEndsTheProgram() {
    Gui gui;
    gui.log().ShowLog();
    gui.window->close();
    QCOMPARE(gui.quits, 1);
    QCOMPARE(gui.exits, 0);
    QVERIFY(!gui.log().isVisible());
  }

  void ClosingTheMainWindowMidConversionEndsAtOnce() {
    FixtureProject project;
    Gui gui;
    gui.dialog.answer = project.vbp;
    gui.dialog.while_open = [&] {
      QMetaObject::invokeMethod(gui.window.get(), &QWidget::close,
                                Qt::QueuedConnection);
    };
    gui.ClickConvert();

    QCOMPARE(gui.exits, 1);
    QCOMPARE(gui.quits, 0);
    QVERIFY(!gui.window->isVisible());
    QVERIFY(!gui.log().isVisible());
  }

  void CreditsLabelOpensTheMakersPage() {
    GuiOptions options;
    options.maker_url = "https://example.org/maker";
    Gui gui(options);
    QTest::mouseClick(gui.window->Label3, Qt::LeftButton);
    // The page could not be opened; nothing else happens.
    QCOMPARE(gui.opened, QList<QUrl>({QUrl("https://example.org/maker")}));
    QVERIFY(gui.window->isVisible());
    QVERIFY(gui.boxes.shown.empty());
    QCOMPARE(GuiOptions().maker_url, QString(kDefaultMakerUrl));
  }

  void StatusAndEventsArePaced() {
    QWidget owner;
    QLabel status(&owner);
    QCheckBox options(&owner);
    Form2 log(&owner);
    FakeFileDialog dialog;
    FakeMessageBoxes boxes;
    QtFeedbackParts parts{&owner,  &status, &options, &log,
                          &dialog, &boxes,  &FakeNow};
    QtFeedback feedback(parts);
    using std::chrono::milliseconds;
    bool ran = false;
    auto post = [&] {
      ran = false;
      QMetaObject::invokeMethod(
          &owner, [&] { ran = true; }, Qt::QueuedConnection);
    };

    feedback.BeginConversion();
    feedback.ShowStatus("one");
    QCOMPARE(status.text(), QString());
    post();
    feedback.PumpEvents();
    QCOMPARE(status.text(), QString("one"));
    QVERIFY(ran);

    feedback.ShowStatus("two");
    post();
    fake_now += milliseconds(10);
    feedback.PumpEvents();
    QCOMPARE(status.text(), QString("one"));
    QVERIFY(!ran);

    fake_now += milliseconds(10);
    feedback.PumpEvents();
    QCOMPARE(status.text(), QString("two"));
    QVERIFY(ran);

    // The last text shows when the conversion ends, and at once outside one.
    feedback.ShowStatus("three");
    feedback.EndConversion();
    QCOMPARE(status.text(), QString("three"));
    feedback.ShowStatus("");
    QCOMPARE(status.text(), QString());
  }

  // What the benchmark runs: quorlan-gui --convert, with no display.
  void UnattendedConversion_data() {
    QTest::addColumn<bool>("missing_module");
    QTest::addColumn<int>("exit_code");
    QTest::newRow("converted") << false << 0;
    QTest::newRow("module missing") << true << 1;
  }
  void UnattendedConversion() {
    QFETCH(bool, missing_module);
    QFETCH(int, exit_code);
    FixtureProject project(missing_module);
    QProcess gui;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      env.remove(name);
    }
    gui.setProcessEnvironment(env);
    gui.setWorkingDirectory(project.dir.path());
    gui.start(QUORLAN_GUI_PATH, {"--convert", "Project.vbp"});
    QVERIFY(gui.waitForFinished(60000));
    QCOMPARE(gui.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gui.exitCode(), exit_code);
    QVERIFY(project.Files().contains("Module1.pas"));
    QVERIFY(project.Files().contains("Projectprj.dpr"));
    QString errors = QString::fromLocal8Bit(gui.readAllStandardError());
    QString message = "error: A general conversion error occured!!\n" +
                      project.dir.path() +
                      "/Gone.bas: No such file or directory\n";
    QCOMPARE(errors.contains(message), missing_module);
  }

  void EightBitText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("dim x as integer")
                           << "dim x as integer";
    QTest::newRow("utf-8") << QByteArray("M\xC3\xBCller") << "M\u00FCller";
    QTest::newRow("windows-1252") << QByteArray("M\xFCller") << "M\u00FCller";
    QTest::newRow("markup stays text") << QByteArray("<b>x</b>") << "<b>x</b>";
  }
  void EightBitText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(FromEightBit(std::string_view(bytes.constData(),
                                           static_cast<size_t>(bytes.size()))),
             shown);
  }
};

}  // namespace quorlan

QTEST_MAIN(quorlan::MainWindowTest)
#include "main_window_test.moc"
