#include "apps/qt/log_window.h"

#include <QCloseEvent>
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
}

void Form2::ShowLog() {
  if (closed_) {
    view_->clear();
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

void Form2::closeEvent(QCloseEvent* event) {
  closed_ = true;
  QWidget::closeEvent(event);
}

}  // namespace quorlan
