#include "lines/continued_lines.h"

namespace quorlan {

bool EndsWithContinuation(std::string_view line, bool* in_comment) {
  // Almost every line fails this first test, which keeps the scan off the
  // hot path of a conversion.
  if (!line.ends_with(" _")) {
    *in_comment = false;
    return false;
  }
  bool comment = *in_comment;
  bool in_string = false;
  if (!comment) {
    for (char c : line) {
      if (c == '"') {
        // A doubled quote inside a literal toggles twice: still inside.
        in_string = !in_string;
      } else if (c == '\'' && !in_string) {
        comment = true;
        break;
      }
    }
  }
  // A VB literal never runs on to the next line, so an unterminated one
  // ends with the line, " _" included.
  bool continued = !in_string;
  *in_comment = continued && comment;
  return continued;
}

void JoinContinuedLines(const std::vector<std::string_view>& source,
                        JoinedLines* out) {
  out->lines.clear();
  out->first_source_line.clear();
  out->storage.clear();
  bool any = false;
  for (std::string_view line : source) {
    if (line.ends_with(" _")) {
      any = true;
      break;
    }
  }
  if (!any) {
    out->lines = source;
    return;
  }
  out->lines.reserve(source.size());
  out->first_source_line.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    bool in_comment = false;
    out->first_source_line.push_back(i);
    if (!EndsWithContinuation(source[i], &in_comment)) {
      out->lines.push_back(source[i]);
      continue;
    }
    std::string& joined = out->storage.emplace_back(source[i]);
    joined.pop_back();  // the "_"; its space stays as the joint
    while (i + 1 < source.size()) {
      std::string_view next = source[++i];
      size_t start = next.find_first_not_of(" \t");
      next.remove_prefix(start == std::string_view::npos ? next.size() : start);
      // The joint lies outside any literal, so the next part is scanned
      // on its own; inside a continued comment all of it is comment.
      bool goes_on = EndsWithContinuation(next, &in_comment);
      joined += next;
      if (!goes_on) break;
      joined.pop_back();
    }
    out->lines.push_back(joined);
  }
}

}  // namespace quorlan
