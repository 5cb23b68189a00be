#include "apps/cli/terminal_feedback.h"

#include <charconv>

namespace quorlan {
namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(50);
constexpr size_t kStatusWidth = 78;

}  // namespace

TerminalFeedback::TerminalFeedback(TerminalOptions options, std::FILE* out,
                                   std::FILE* err)
    : options_(std::move(options)), out_(out), err_(err) {}

void TerminalFeedback::ShowStatus(std::string_view text) {
  last_status_.assign(text);
  if (!options_.live_status) return;
  auto now = std::chrono::steady_clock::now();
  if (now < next_draw_) return;
  next_draw_ = now + kRedrawInterval;
  // While a file converts the line says which and how far the project is;
  // the per-line texts of the translator would only flicker past.
  Draw(progress_.empty() ? text : std::string_view(progress_));
}

void TerminalFeedback::StartFile(size_t number, size_t count,
                                 std::string_view source) {
  if (!options_.live_status) return;
  progress_ = "[" + std::to_string(number) + "/" + std::to_string(count) +
              "] " + std::string(source);
  next_draw_ = std::chrono::steady_clock::now() + kRedrawInterval;
  Draw(progress_);
}

void TerminalFeedback::Draw(std::string_view text) {
  std::string shown = "\r";
  for (char c : text.substr(0, kStatusWidth)) {
    shown += (static_cast<unsigned char>(c) < 32) ? ' ' : c;
  }
  shown += "\x1b[K";
  std::fputs(shown.c_str(), err_);
  std::fflush(err_);
  status_drawn_ = true;
}

void TerminalFeedback::ClearStatusLine() {
  if (!status_drawn_) return;
  std::fputs("\r\x1b[K", err_);
  status_drawn_ = false;
}

void TerminalFeedback::LogLine(std::string_view text) {
  // Messages written before this line come before it, also when both
  // streams go to one file.
  std::fflush(err_);
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
}

void TerminalFeedback::ShowMessage(std::string_view text, Icon icon) {
  std::fflush(out_);
  ClearStatusLine();
  std::string shown = icon == Icon::kError     ? "error: "
                      : icon == Icon::kWarning ? "warning: "
                                               : "";
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      shown += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      shown += text[i];
    }
  }
  shown += '\n';
  std::fwrite(shown.data(), 1, shown.size(), err_);
  std::fflush(err_);
  next_draw_ = {};
}

void TerminalFeedback::ShowDiagnostic(std::string_view path, int line,
                                      int column, Icon icon,
                                      std::string_view text) {
  std::fflush(out_);
  ClearStatusLine();
  // Built in one buffer kept from call to call: a project may give hundreds
  // of thousands of these.
  std::string& shown = diagnostic_;
  shown.assign(path);
  char number[16];
  shown += ':';
  shown.append(number, std::to_chars(number, number + sizeof number, line).ptr);
  shown += ':';
  shown.append(number,
               std::to_chars(number, number + sizeof number, column).ptr);
  shown += ": ";
  shown += icon == Icon::kError     ? "error: "
           : icon == Icon::kWarning ? "warning: "
                                    : "note: ";
  size_t start = shown.size();
  shown += text;
  for (size_t i = start; i < shown.size(); ++i) {
    if (shown[i] == '\r' || shown[i] == '\n') shown[i] = ' ';
  }
  shown += '\n';
  // Not flushed: a file of thousands of warnings would cost a system call
  // each. The next log line, message or status line flushes them.
  std::fwrite(shown.data(), 1, shown.size(), err_);
  next_draw_ = {};
}

void TerminalFeedback::FinishStatus() {
  progress_.clear();
  std::fflush(out_);
  ClearStatusLine();
  std::fwrite(last_status_.data(), 1, last_status_.size(), err_);
  std::fputc('\n', err_);
  std::fflush(err_);
}

}  // namespace quorlan
