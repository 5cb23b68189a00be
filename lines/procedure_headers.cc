// Sub and Function headers.
#include "lines/ccode.h"

namespace quorlan {

bool CCode::ConvertHeadParts(std::string_view line, size_t keyword_length,
                             std::string* out, size_t* close) {
  size_t open = line.find('(');
  size_t last = line.rfind(')');
  if (open == std::string_view::npos || open < keyword_length ||
      last == std::string_view::npos || last < open) {
    ReportError(kSubscriptOutOfRange);
    return false;
  }
  *out += TrimSpaces(line.substr(keyword_length, open - keyword_length));
  *out += '(';
  std::string_view parameters = line.substr(open + 1, last - open - 1);
  size_t list_start = out->size();
  if (!parameters.empty()) {
    std::string piece;
    size_t start = 0;
    for (;;) {
      size_t comma = parameters.find(',', start);
      piece.assign(parameters.substr(
          start, comma == std::string_view::npos ? comma : comma - start));
      *out += ConvertDeclaration(piece);
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  if (out->size() > list_start) out->pop_back();  // the last ";"
  *close = last;
  return true;
}

bool CCode::ConvertSubHead(std::string_view line, size_t keyword_length,
                           std::string* result) {
  std::string out = "procedure ";
  size_t close;
  if (!ConvertHeadParts(line, keyword_length, &out, &close)) return false;
  out += ");\r\nbegin";
  *result = std::move(out);
  return true;
}

bool CCode::ConvertFunctionHead(std::string_view line, size_t keyword_length,
                                std::string* result) {
  std::string out = "function ";
  size_t close;
  if (!ConvertHeadParts(line, keyword_length, &out, &close)) return false;
  // The return type is the word after an "as" that follows the last ")";
  // without one the function returns a Variant, as in VB.
  std::string_view return_type = "variant";
  std::string_view tail = TrimSpaces(line.substr(close + 1));
  if (tail.starts_with("as ")) {
    std::string_view type_word = TrimSpaces(tail.substr(3));
    type_word = type_word.substr(0, type_word.find(' '));
    if (!type_word.empty()) return_type = DelphiTypeName(type_word);
  }
  out += "):";
  out += return_type;
  out += ";\r\nbegin";
  *result = std::move(out);
  return true;
}

}  // namespace quorlan
