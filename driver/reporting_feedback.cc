#include "driver/reporting_feedback.h"

#include <charconv>

namespace quorlan {

ReportMessage MessageFor(std::string_view text, Icon icon, size_t first_line) {
  ReportMessage m;
  m.severity = icon == Icon::kError     ? Severity::kError
               : icon == Icon::kWarning ? Severity::kWarning
                                        : Severity::kNote;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      m.text += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      m.text += text[i];
    }
  }
  constexpr std::string_view kHead = "Error Occured in [";
  constexpr std::string_view kLine = "]\rLine [";
  if (!text.starts_with(kHead)) return m;
  size_t at = text.find(kLine);
  if (at == std::string_view::npos) return m;
  size_t digits = at + kLine.size();
  size_t close = text.find("]\r", digits);
  if (close == std::string_view::npos) return m;
  size_t index = 0;
  auto [end, ec] =
      std::from_chars(text.data() + digits, text.data() + close, index);
  if (ec != std::errc() || end != text.data() + close) return m;
  m.line = first_line + index + 1;
  std::string_view rest = text.substr(close + 2);
  // The description never holds a CR; the line may.
  size_t last = rest.rfind('\r');
  m.source_line = std::string(rest.substr(0, last));
  return m;
}

void ReportingFeedback::ShowMessage(std::string_view text, Icon icon) {
  inner_.ShowMessage(text, icon);
  if (entry_ != nullptr) {
    entry_->AddMessage(MessageFor(text, icon, first_line_));
  } else if (project_ != nullptr) {
    project_->messages.push_back(MessageFor(text, icon, first_line_));
  }
}

void ReportingFeedback::ShowDiagnostic(std::string_view path, int line,
                                       int column, Icon icon,
                                       std::string_view text) {
  inner_.ShowDiagnostic(path, line, column, icon, text);
  ReportMessage message;
  message.line = line > 0 ? static_cast<size_t>(line) : 0;
  message.column = column > 0 ? static_cast<size_t>(column) : 0;
  message.severity = icon == Icon::kError     ? Severity::kError
                     : icon == Icon::kWarning ? Severity::kWarning
                                              : Severity::kNote;
  message.text = std::string(text);
  if (entry_ != nullptr) {
    entry_->AddMessage(std::move(message));
  } else if (project_ != nullptr) {
    project_->messages.push_back(std::move(message));
  }
}

}  // namespace quorlan
