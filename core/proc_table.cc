#include "core/proc_table.h"

#include <utility>

namespace quorlan {

std::string DefaultProcTablePath(FileSystem& fs,
                                 const std::string& program_folder) {
  std::string beside = program_folder + "/proc.txt";
  if (fs.Stat(beside).exists) return beside;
  std::string installed = program_folder + "/../share/quorlan/proc.txt";
  if (fs.Stat(installed).exists) return installed;
  return beside;
}

ProcTable::ProcTable(FileSystem& fs, std::string path)
    : fs_(fs), path_(std::move(path)), watch_(fs_.Watch(path_)) {}

const std::vector<std::string>* ProcTable::Entries(std::string* error) {
  return Refresh(error) ? &entries_ : nullptr;
}

const std::vector<std::string_view>* ProcTable::Replacements(
    std::string_view word, std::string* error) {
  static const std::vector<std::string_view> kNone;
  if (!Refresh(error)) return nullptr;
  auto it = replacements_.find(word);
  return it == replacements_.end() ? &kNone : &it->second;
}

bool ProcTable::ClaimFailureReport() {
  return !std::exchange(failure_claimed_, true);
}

bool ProcTable::Refresh(std::string* error) {
  bool may_have_changed = watch_->MayHaveChanged();
  if (read_once_ && !may_have_changed) {
    if (!readable_) *error = failure_;
    return readable_;
  }
  FileStamp now = fs_.Stat(path_);
  if (!read_once_ || !(now == stamp_)) {
    read_once_ = true;
    stamp_ = now;
    std::string content;
    std::string reason;
    readable_ = fs_.ReadFile(path_, &content, &reason);
    if (readable_) {
      Parse(content);
    } else {
      failure_ = path_ + ": " + reason;
      entries_.clear();
      replacements_.clear();
    }
  }
  if (!readable_) *error = failure_;
  return readable_;
}

void ProcTable::Parse(std::string_view content) {
  replacements_.clear();
  entries_.clear();
  size_t start = 0;
  while (start < content.size()) {
    size_t eol = content.find('\n', start);
    if (eol == std::string_view::npos) eol = content.size();
    size_t end = eol;
    if (end > start && content[end - 1] == '\r') --end;
    std::string_view line = content.substr(start, end - start);
    start = eol + 1;

    size_t j = 0;
    for (;;) {
      while (j < line.size() && line[j] == ' ') ++j;
      size_t comma;
      if (j < line.size() && line[j] == '"') {
        size_t close = line.find('"', j + 1);
        if (close == std::string_view::npos) close = line.size();
        entries_.emplace_back(line.substr(j + 1, close - j - 1));
        comma = close < line.size() ? line.find(',', close + 1)
                                    : std::string_view::npos;
      } else {
        comma = line.find(',', j);
        size_t stop = comma == std::string_view::npos ? line.size() : comma;
        while (stop > j && (line[stop - 1] == ' ' || line[stop - 1] == '\t'))
          --stop;
        entries_.emplace_back(line.substr(j, stop - j));
      }
      if (comma == std::string_view::npos) break;
      j = comma + 1;
    }
  }
  // Index the entries only once `entries_` no longer moves.
  for (const std::string& entry : entries_) {
    size_t semicolon = entry.find(';');
    if (semicolon == std::string::npos || semicolon == 0) continue;
    std::string_view view = entry;
    replacements_[view.substr(0, semicolon)].push_back(
        view.substr(semicolon + 1));
  }
}

}  // namespace quorlan
