#include "apps/qt/qt_feedback.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStringDecoder>

#include "apps/qt/dialogs.h"
#include "apps/qt/log_window.h"

namespace quorlan {
namespace {

// About 60 repaints a second.
constexpr auto kPumpInterval = std::chrono::milliseconds(16);

QString QtFilter(std::string_view filter) {
  // Pairs of description and pattern, each part ended by NUL. Qt takes the
  // patterns from the parentheses at the end of a description.
  QStringList filters;
  while (!filter.empty()) {
    size_t end = filter.find('\0');
    std::string_view description = filter.substr(0, end);
    filter = end == std::string_view::npos ? "" : filter.substr(end + 1);
    end = filter.find('\0');
    std::string_view pattern = filter.substr(0, end);
    filter = end == std::string_view::npos ? "" : filter.substr(end + 1);
    QString shown = FromEightBit(description);
    QString patterns = FromEightBit(pattern).replace(';', ' ');
    if (!shown.endsWith("(" + patterns + ")")) {
      shown += " (" + patterns + ")";
    }
    filters.append(shown);
  }
  return filters.join(";;");
}

// A message box shows at most this much of each line: a report may quote a
// source line of megabytes.
constexpr qsizetype kMessageLineLimit = 500;

QString MessageText(std::string_view text) {
  QString shown = FromEightBit(text);
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

QString BoxText(std::string_view text) {
  QStringList lines = MessageText(text).split('\n');
  for (QString& line : lines) {
    if (line.size() > kMessageLineLimit) {
      line = line.left(kMessageLineLimit) + QChar(0x2026);
    }
  }
  return lines.join('\n');
}

}  // namespace

QString FromEightBit(std::string_view text) {
  auto size = static_cast<qsizetype>(text.size());
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8(QByteArrayView(text.data(), size));
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(text.data(), size);
}

QtFeedback::QtFeedback(QtFeedbackParts parts) : parts_(parts) {}

void QtFeedback::ShowStatus(std::string_view text) {
  status_.assign(text);
  status_shown_ = false;
  if (!pacing_) FlushStatus();
}

void QtFeedback::FlushStatus() {
  if (status_shown_) return;
  parts_.status->setText(FromEightBit(status_));
  status_shown_ = true;
}

void QtFeedback::LogLine(std::string_view text) {
  parts_.log->AddLine(FromEightBit(text));
}

void QtFeedback::ShowLog() { parts_.log->ShowLog(); }

void QtFeedback::ShowMessage(std::string_view text, Icon icon) {
  // The line that caused the message stays readable behind the box.
  FlushStatus();
  if (pacing_ && boxes_shown_ >= kMessageBoxLimit &&
      parts_.message_boxes->WaitsForTheUser()) {
    QString prefix = icon == Icon::kError     ? "error: "
                     : icon == Icon::kWarning ? "warning: "
                                              : "";
    for (const QString& line : MessageText(text).split('\n')) {
      parts_.log->AddLine(prefix + line);
      prefix.clear();
    }
    ++messages_logged_;
    if (icon == Icon::kError ||
        (icon == Icon::kWarning && strongest_logged_ == Icon::kNone)) {
      strongest_logged_ = icon;
    }
    return;
  }
  if (pacing_) ++boxes_shown_;
  parts_.message_boxes->Show(parts_.owner, kApplicationTitle, BoxText(text),
                             icon);
}

void QtFeedback::PumpEvents() {
  if (pacing_) {
    auto now = parts_.now();
    if (now < next_pump_) return;
    next_pump_ = now + kPumpInterval;
  }
  FlushStatus();
  QCoreApplication::processEvents();
}

std::string QtFeedback::ChooseProject() {
  constexpr std::string_view kProjectFilter =
      std::string_view("Visual Basic 5-6 Project(*.vbp)\0*.vbp", 37);
  QString folder = last_folder_.isEmpty() ? QDir::homePath() : last_folder_;
  QString path = parts_.file_dialog->GetOpenFileName(
      parts_.owner, "Open File", folder, QtFilter(kProjectFilter));
  if (path.isEmpty()) return "";
  QFileInfo chosen(path);
  last_folder_ = chosen.absolutePath();
  return QFile::encodeName(path).toStdString();
}

bool QtFeedback::StringFunctionsChecked() {
  return parts_.options->checkState() == Qt::Checked;
}

void QtFeedback::BeginConversion() {
  pacing_ = true;
  next_pump_ = {};
  boxes_shown_ = 0;
  messages_logged_ = 0;
  strongest_logged_ = Icon::kNone;
}

void QtFeedback::EndConversion() {
  pacing_ = false;
  FlushStatus();
  if (messages_logged_ > 0) {
    parts_.message_boxes->Show(
        parts_.owner, kApplicationTitle,
        QString("%1 more messages were not shown one by one; the log window "
                "lists them.")
            .arg(messages_logged_),
        strongest_logged_);
    messages_logged_ = 0;
  }
}

}  // namespace quorlan
