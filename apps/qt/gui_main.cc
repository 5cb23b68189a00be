// quorlan-gui: the desktop front end. Converts a Visual Basic 5/6 project to
// a Delphi project from a small window.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "apps/qt/dialogs.h"
#include "apps/qt/main_window.h"
#include "base/file_system.h"
#include "base/process.h"
#include "core/proc_table.h"
#include "core/version.h"

namespace {

constexpr char kUsage[] =
    "usage: quorlan-gui [-s|--string-functions] [--structured [--build]]\n"
    "                   [--proc-table FILE] [--convert PROJECT.vbp]\n"
    "       quorlan-gui --help | --version\n";

constexpr char kHelp[] =
    "Opens the Quorlan window: Convert Project asks for a Visual Basic 5/6\n"
    "project (.vbp) and converts its forms and modules to Delphi files\n"
    "beside them.\n"
    "\n"
    "  -s, --string-functions  start with the string functions box checked\n"
    "  --structured            translate modules with the VB parser and\n"
    "                          Pascal generator (also Structured=true in the\n"
    "                          settings file)\n"
    "  --build                 start with the build box checked: lazbuild\n"
    "                          or fpc builds the converted project (also\n"
    "                          Build=true in the settings file)\n"
    "  --proc-table FILE       the procedure-call table to use instead of\n"
    "                          proc.txt beside the program, else its\n"
    "                          ../share/quorlan/proc.txt\n"
    "  --convert PROJECT.vbp   convert PROJECT.vbp without asking, as if it\n"
    "                          had been picked in the file dialog, then quit;\n"
    "                          messages go to stderr instead of message boxes\n"
    "                          and the window is drawn offscreen unless\n"
    "                          QT_QPA_PLATFORM says otherwise\n"
    "  --help, --version       this text, the version\n"
    "\n"
    "Exit status: 0 converted (with --convert, or the window was closed), 1\n"
    "a file could not be read, converted or written (with --convert), 2\n"
    "usage.\n"
    "\n"
    "The maker's web page opened by the credits label is the MakerUrl key of\n"
    "~/.config/Quorlan/quorlan-gui.conf, if set. The window's choices are kept\n"
    "there: Structured=true for the structured translator, Report=true for a\n"
    "report beside the program file after each conversion (PROJECTprj.html,\n"
    "or PROJECTprj.json with ReportFormat=json; the log's last line names it\n"
    "and opens it when clicked), Build=true for the build box.\n"
    "OutputFolder=DIR writes each project to DIR/PROJECT/ instead of\n"
    "PROJECT-pascal/ beside it.\n";

bool HasArgument(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == option) return true;
    if (arg.size() > option.size() && arg.starts_with(option) &&
        arg[option.size()] == '=') {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // These need no display, nor does an unattended conversion.
  if (HasArgument(argc, argv, "--help")) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (HasArgument(argc, argv, "--version")) {
    std::printf("quorlan-gui %s\n", quorlan::kVersion);
    return 0;
  }
  if (HasArgument(argc, argv, "--convert") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Quorlan");
  QCoreApplication::setApplicationName("quorlan-gui");
  QCoreApplication::setApplicationVersion(quorlan::kVersion);

  quorlan::GuiOptions options;
  bool string_functions = false;
  QString project;
  bool unattended = false;
  QStringList args = QCoreApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "-s" || arg == "--string-functions") {
      string_functions = true;
    } else if (arg == "--structured") {
      options.convert.structured = true;
    } else if (arg == "--build") {
      options.convert.build = true;
    } else if (arg == "--proc-table" && i + 1 < args.size()) {
      options.convert.proc_table_path =
          QFile::encodeName(args[++i]).toStdString();
    } else if (arg.startsWith("--proc-table=")) {
      options.convert.proc_table_path =
          QFile::encodeName(arg.mid(13)).toStdString();
    } else if (arg == "--convert" && i + 1 < args.size() && !unattended) {
      project = args[++i];
      unattended = true;
    } else if (arg.startsWith("--convert=") && !unattended) {
      project = arg.mid(10);
      unattended = true;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  quorlan::RealFileSystem fs;
  if (options.convert.proc_table_path.empty()) {
    options.convert.proc_table_path = quorlan::DefaultProcTablePath(
        fs, QFile::encodeName(QCoreApplication::applicationDirPath())
                .toStdString());
  }
  QSettings settings;
  options.maker_url =
      settings.value("MakerUrl", quorlan::kDefaultMakerUrl).toString();
  if (settings.value("Report", false).toBool()) {
    options.report = settings.value("ReportFormat", "html").toString() == "json"
                         ? quorlan::ReportFormat::kJson
                         : quorlan::ReportFormat::kHtml;
  }
  if (settings.value("Structured", false).toBool()) {
    options.convert.structured = true;
  }
  options.output_root =
      QFile::encodeName(settings.value("OutputFolder", "").toString())
          .toStdString();
  if (settings.value("Build", false).toBool()) options.convert.build = true;

  quorlan::PosixProcessRunner runner;
  std::unique_ptr<quorlan::FileDialog> file_dialog;
  std::unique_ptr<quorlan::MessageBoxes> message_boxes;
  if (unattended) {
    file_dialog = std::make_unique<quorlan::FixedFileDialog>(
        QDir::current().absoluteFilePath(project));
    message_boxes = std::make_unique<quorlan::StreamMessageBoxes>(stderr);
  } else {
    file_dialog = std::make_unique<quorlan::QtFileDialog>();
    message_boxes = std::make_unique<quorlan::QtMessageBoxes>();
  }
  quorlan::GuiServices services = quorlan::DesktopServices();
  services.fs = &fs;
  services.runner = &runner;
  services.file_dialog = file_dialog.get();
  services.message_boxes = message_boxes.get();

  quorlan::Form1 window(std::move(options), std::move(services));
  window.Check1->setChecked(string_functions);
  window.show();
  if (unattended) {
    QTimer::singleShot(0, &window, [&window] {
      window.ConvertProject();
      QCoreApplication::exit(window.had_errors() ? 1 : 0);
    });
  }
  return app.exec();
}
