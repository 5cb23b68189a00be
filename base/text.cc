#include "base/text.h"

#include <cstring>

namespace quorlan {

bool SaveBuffer(FileSystem& fs, const std::string& path,
                std::string_view buffer, std::string* error) {
  std::string content;
  content.reserve(buffer.size() + 2);
  content.append(buffer);
  content.append(kCrLf);
  return WriteFileReplacing(fs, path, content, error);
}

std::string ConvertQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  bool in_literal = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!in_literal) {
      if (c == '"') {
        in_literal = true;
        out += '\'';
      } else {
        out += c;
      }
    } else if (c == '"') {
      if (i + 1 < text.size() && text[i + 1] == '"') {
        out += '"';
        ++i;
      } else {
        in_literal = false;
        out += '\'';
      }
    } else if (c == '\'') {
      out += "''";
    } else {
      out += c;
    }
  }
  return out;
}

std::string_view TrimSpaces(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  return text.substr(begin, end - begin);
}

std::string_view ValueAfterEquals(std::string_view text) {
  size_t eq = text.find('=');
  return TrimSpaces(eq == std::string_view::npos ? text : text.substr(eq + 1));
}

std::string_view GetFileName(std::string_view path) {
  size_t sep = path.find_last_of("\\/");
  return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

std::string_view StripExtension(std::string_view name) {
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view()
                                       : name.substr(0, dot);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (;;) {
    size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    size_t end = lf;
    if (end > start && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = lf + 1;
  }
}

void SplitWords(std::string_view text, std::vector<std::string_view>* words) {
  words->clear();
  const char* p = text.data();
  const char* end = p + text.size();
  for (;;) {
    const void* space = std::memchr(p, ' ', static_cast<size_t>(end - p));
    if (space == nullptr) break;
    const char* s = static_cast<const char*>(space);
    words->emplace_back(p, static_cast<size_t>(s - p));
    p = s + 1;
  }
  words->emplace_back(p, static_cast<size_t>(end - p));
}

std::string ToHostPath(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace quorlan
