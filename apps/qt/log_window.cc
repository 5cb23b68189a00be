#include "apps/qt/log_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace quorlan {
namespace {

// 5700 x 3510 twips at 15 twips a pixel.
constexpr int kWidth = 380;
constexpr int kHeight = 234;
constexpr qreal kPointSize = 6.75;
// The gap between the main window and the log window placed below it.
constexpr int kGap = 8;

}  // namespace

Form2::Form2(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      view_(new QPlainTextEdit(this)) {
  setObjectName("Form2");
  setWindowTitle("VB Project Info");
  setFixedSize(kWidth, kHeight);
  QFont small = font();
  small.setPointSizeF(kPointSize);
  setFont(small);

  view_->setObjectName("LogView");
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setUndoRedoEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->viewport()->installEventFilter(this);
}

void Form2::ShowLog() {
  if (closed_) {
    view_->clear();
    links_.clear();
    closed_ = false;
  }
  if (!placed_ && parentWidget() != nullptr) {
    // Below the main window, so the status line stays in sight.
    QRect owner = parentWidget()->frameGeometry();
    move(owner.left(), owner.bottom() + 1 + kGap);
    placed_ = true;
  }
  show();
  QScrollBar* bar = view_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void Form2::AddLine(const QString& line) {
  view_->appendPlainText(line);
  QScrollBar* bar = view_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

QStringList Form2::Lines() const {
  QStringList lines;
  for (QTextBlock b = view_->document()->begin(); b.isValid(); b = b.next()) {
    lines.append(b.text());
  }
  if (lines.size() == 1 && lines.front().isEmpty()) lines.clear();
  return lines;
}

void Form2::LinkLastLine(const QUrl& target) {
  QTextBlock last = view_->document()->lastBlock();
  links_.insert(last.blockNumber(), target);
  // Shown as a link: underlined in the link colour.
  QTextCursor cursor(last);
  cursor.select(QTextCursor::BlockUnderCursor);
  QTextCharFormat format;
  format.setForeground(palette().color(QPalette::Link));
  format.setFontUnderline(true);
  cursor.mergeCharFormat(format);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() &&
      event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    QTextBlock block = view_->cursorForPosition(at).block();
    auto link = links_.constFind(block.blockNumber());
    // cursorForPosition also gives the last line for a click below it.
    QRect line = view_->cursorRect(QTextCursor(block));
    if (link != links_.constEnd() && at.y() >= line.top() &&
        at.y() <= line.bottom()) {
      // A report that cannot be opened is no reason to stop.
      if (open_url_) open_url_(*link);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form2::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QWidget::closeEvent(event);
}

}  // namespace quorlan
