#include "apps/qt/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quorlan {
namespace {

QMessageBox::Icon MessageBoxIcon(Icon icon) {
  switch (icon) {
    case Icon::kWarning:
      return QMessageBox::Warning;
    case Icon::kError:
      return QMessageBox::Critical;
    case Icon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString QtFileDialog::GetOpenFileName(QWidget* owner, const QString& title,
                                      const QString& folder,
                                      const QString& filter) {
  return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

void QtMessageBoxes::Show(QWidget* owner, const QString& title,
                          const QString& text, Icon icon) {
  QMessageBox box(MessageBoxIcon(icon), title, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void StreamMessageBoxes::Show(QWidget*, const QString&, const QString& text,
                              Icon icon) {
  const char* prefix = icon == Icon::kError     ? "error: "
                       : icon == Icon::kWarning ? "warning: "
                                                : "";
  QByteArray bytes = text.toLocal8Bit();
  std::fputs(prefix, out_);
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

}  // namespace quorlan
