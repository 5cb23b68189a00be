#include "apps/qt/main_window.h"

#include <unistd.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <cstdio>

#include "apps/qt/log_window.h"
#include "apps/qt/qt_feedback.h"

namespace quorlan {
namespace {

// Places in twips divided by 15, the pixels of the original layout.
constexpr QRect kCommand2(6, 6, 112, 53);
constexpr QRect kCheck1(123, 6, 301, 16);
constexpr QRect kLabel1(123, 24, 311, 31);
// The credits go under the status line, in the strip below the button.
constexpr QRect kLabel3(123, 60, 311, 16);
constexpr QRect kCheck2(6, 60, 112, 16);
// The choices of translator and report sit in a strip of their own below.
constexpr QRect kTranslatorChoice(6, 82, 160, 24);
constexpr QRect kReportChoice(172, 82, 130, 24);
constexpr QSize kSize(441, 112);

// ReportChoice's items, in the order of ReportFormat.
constexpr const char* kReportItems[] = {"No report", "HTML report",
                                        "JSON report"};

}  // namespace

GuiServices DesktopServices() {
  GuiServices services;
  services.open_url = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
  };
  services.quit = [] { QCoreApplication::quit(); };
  services.exit_now = [] {
    std::fflush(nullptr);
    ::_exit(0);
  };
  services.remember = [](const QString& key, const QVariant& value) {
    QSettings().setValue(key, value);
  };
  return services;
}

Form1::Form1(GuiOptions options, GuiServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      Command2(new QPushButton("Convert Project", this)),
      Check1(new QCheckBox("Add String Functions(Mid,Split,Replace)", this)),
      Check2(new QCheckBox("Build it", this)),
      Label1(new QLabel(this)),
      Label3(new QLabel("Visit the maker's web page", this)),
      TranslatorChoice(new QComboBox(this)),
      ReportChoice(new QComboBox(this)),
      options_(std::move(options)),
      services_(std::move(services)),
      log_window_(new Form2(this)) {
  setObjectName("Form1");
  setWindowTitle("Quorlan v1.3");
  setFixedSize(kSize);

  Command2->setObjectName("Command2");
  Command2->setGeometry(kCommand2);
  Command2->setAutoDefault(false);
  Check1->setObjectName("Check1");
  Check1->setGeometry(kCheck1);
  Check1->setChecked(false);
  Check2->setObjectName("Check2");
  Check2->setGeometry(kCheck2);
  Check2->setToolTip("Build the converted project with lazbuild or fpc");
  Check2->setChecked(options_.convert.build);
  // Only the structured translation writes a project that builds.
  Check2->setEnabled(options_.convert.structured);
  Label1->setObjectName("Label1");
  Label1->setGeometry(kLabel1);
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label3->setObjectName("Label3");
  Label3->setGeometry(kLabel3);
  Label3->setTextFormat(Qt::PlainText);
  Label3->setToolTip(options_.maker_url);
  Label3->setCursor(Qt::PointingHandCursor);
  QFont link = Label3->font();
  link.setUnderline(true);
  Label3->setFont(link);
  QPalette palette = Label3->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
  Label3->setPalette(palette);
  Label3->installEventFilter(this);

  TranslatorChoice->setObjectName("TranslatorChoice");
  TranslatorChoice->setGeometry(kTranslatorChoice);
  TranslatorChoice->addItems({"Line rules", "Structured translator"});
  TranslatorChoice->setToolTip(
      "Line rules: rough Delphi to finish by hand; structured: a project "
      "that builds");
  TranslatorChoice->setCurrentIndex(options_.convert.structured ? 1 : 0);
  ReportChoice->setObjectName("ReportChoice");
  ReportChoice->setGeometry(kReportChoice);
  for (const char* item : kReportItems) ReportChoice->addItem(item);
  ReportChoice->setToolTip("The report written beside the program file");
  ReportChoice->setCurrentIndex(static_cast<int>(options_.report));
  // Connected after the first values are set: only later changes are the
  // user's choices to keep.
  connect(TranslatorChoice, &QComboBox::currentIndexChanged, this,
          [this](int index) {
            options_.convert.structured = index == 1;
            Check2->setEnabled(options_.convert.structured);
            Remember("Structured", options_.convert.structured);
          });
  connect(ReportChoice, &QComboBox::currentIndexChanged, this,
          [this](int index) {
            options_.report = static_cast<ReportFormat>(index);
            Remember("Report", options_.report != ReportFormat::kNone);
            if (options_.report != ReportFormat::kNone) {
              Remember("ReportFormat",
                       options_.report == ReportFormat::kJson ? "json"
                                                              : "html");
            }
          });
  connect(Check2, &QCheckBox::toggled, this,
          [this](bool checked) { Remember("Build", checked); });

  log_window_->set_open_url(services_.open_url);

  QtFeedbackParts parts;
  parts.owner = this;
  parts.status = Label1;
  parts.options = Check1;
  parts.log = log_window_;
  parts.file_dialog = services_.file_dialog;
  parts.message_boxes = services_.message_boxes;
  feedback_ = std::make_unique<QtFeedback>(parts);

  connect(Command2, &QPushButton::clicked, this, [this] { ConvertProject(); });
}

Form1::~Form1() = default;

void Form1::CenterOnScreen() {
  // move() places the frame, whose size is known once the window exists.
  QRect frame(QPoint(0, 0), frameGeometry().size());
  frame.moveCenter(screen()->availableGeometry().center());
  move(frame.topLeft());
}

void Form1::showEvent(QShowEvent* event) {
  if (!centered_) {
    CenterOnScreen();
    centered_ = true;
  }
  QWidget::showEvent(event);
}

void Form1::ConvertProject() {
  if (converting_) return;
  converting_ = true;
  Command2->setEnabled(false);
  feedback_->BeginConversion();
  {
    std::string project = feedback_->ChooseProject();
    ConvertOptions convert = options_.convert;
    if (!options_.output_root.empty() && !project.empty()) {
      convert.output_folder =
          options_.output_root + "/" +
          std::string(StripExtension(GetFileName(ToHostPath(project))));
    }
    convert.build = convert.structured && Check2->isChecked();
    convert.report_messages = options_.report != ReportFormat::kNone;
    ProjectConvert conversion(*feedback_, *services_.fs, convert,
                              services_.runner);
    conversion.VBPConvert(project);
    had_errors_ = conversion.had_errors();
    if (options_.report != ReportFormat::kNone &&
        !conversion.ProjectFile.empty()) {
      WriteReport(conversion);
    }
  }
  feedback_->EndConversion();
  Command2->setEnabled(true);
  converting_ = false;
}

void Form1::Remember(const QString& key, const QVariant& value) const {
  if (services_.remember) services_.remember(key, value);
}

void Form1::WriteReport(const ProjectConvert& conversion) {
  // Beside the program file, named after it: Project1prj.dpr gives
  // Project1prj.html (or .json).
  std::string path = ToHostPath(conversion.ProjectFile);
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    path.resize(dot);
  }
  if (!conversion.output_folder().empty()) {
    path = conversion.output_folder() + "/" + std::string(GetFileName(path));
  }
  path += options_.report == ReportFormat::kJson ? "prj.json" : "prj.html";
  ConversionReport report;
  report.engine = options_.convert.structured ? "structured" : "rules";
  report.options = {
      {"string_functions", Check1->isChecked() ? "on" : "off"},
      {"proc_table", options_.convert.proc_table_path},
      {"build",
       options_.convert.structured && Check2->isChecked() ? "on" : "off"}};
  report.projects.push_back(conversion.report());
  report.seconds = report.projects.back().seconds;
  std::string error;
  if (WriteFileReplacing(*services_.fs, path, ReportText(report, path),
                         &error)) {
    std::string line = "Report: " + path;
    switch (report.projects.back().build.status) {
      case BuildStatus::kNotRun:
        break;
      case BuildStatus::kBuilt:
        line += " (built)";
        break;
      case BuildStatus::kFailed:
        line += " (the build failed)";
        break;
    }
    feedback_->LogLine(line);
    log_window_->LinkLastLine(QUrl::fromLocalFile(
        QFile::decodeName(QByteArray::fromStdString(path))));
  } else {
    feedback_->ShowMessage("The report could not be written: " + error,
                           Icon::kError);
    had_errors_ = true;
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  log_window_->close();
  QWidget::closeEvent(event);
  const std::function<void()>& end =
      converting_ ? services_.exit_now : services_.quit;
  if (end) end();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label3 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      Label3->rect().contains(
          static_cast<QMouseEvent*>(event)->position().toPoint())) {
    // A page that cannot be opened is no reason to stop: the result is
    // ignored.
    if (services_.open_url) services_.open_url(QUrl(options_.maker_url));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorlan
