// One VB declaration (name As type) to one Delphi declaration.
#include <array>
#include <utility>

#include "lines/ccode.h"

namespace quorlan {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 9>
    kTypeNames = {{
        {"integer", "integer"},
        {"boolean", "boolean"},
        {"single", "single"},
        {"double", "double"},
        {"currency", "real"},
        {"long", "longint"},
        {"string", "string"},
        {"byte", "byte"},
        {"variant", "variant"},
    }};

// Removes a leading `word` and the spaces after it when it stands alone
// at the front of `text`.
bool DropLeadingWord(std::string_view& text, std::string_view word) {
  if (text.size() <= word.size() || !text.starts_with(word) ||
      text[word.size()] != ' ') {
    return false;
  }
  text = TrimSpaces(text.substr(word.size()));
  return true;
}

}  // namespace

std::string_view CCode::DelphiTypeName(std::string_view vb_type) {
  for (const auto& [vb, delphi] : kTypeNames) {
    if (vb == vb_type) return delphi;
  }
  return vb_type;
}

std::string CCode::ConvertDeclaration(std::string& text) {
  std::string_view trimmed = TrimSpaces(text);
  if (trimmed.size() != text.size()) text = std::string(trimmed);
  if (text.empty()) return "";

  // Parameter words: ByVal, Optional and ParamArray are dropped, ByRef
  // becomes Delphi's var.
  std::string_view rest = text;
  bool by_reference = false;
  for (;;) {
    if (DropLeadingWord(rest, "byval") || DropLeadingWord(rest, "optional") ||
        DropLeadingWord(rest, "paramarray")) {
      continue;
    }
    if (DropLeadingWord(rest, "byref")) {
      by_reference = true;
      continue;
    }
    break;
  }

  std::string result = by_reference ? "var " : "";
  size_t first_space = rest.find(' ');
  if (first_space == std::string_view::npos) {
    result.append(rest);
    result += " : variant;";
    return result;
  }
  size_t second_space = rest.find(' ', first_space + 1);
  if (second_space == std::string_view::npos) {
    // Two pieces: the type word is not there. Taking it for the lookup,
    // taking it again as the type, and building the result each fail.
    // Kept on purpose: one box for each failing read, so one declaration
    // shows three identical boxes, as the converter has always shown them.
    std::string message = "Variable Error!\r";
    message += kSubscriptOutOfRange;
    message += '\r';
    message += text;
    message += " --> ";
    message.append(rest.substr(first_space + 1));
    for (int read = 0; read < 3; ++read) {
      feedback_.ShowMessage(message, Icon::kNone);
    }
    return "";
  }
  size_t type_end = rest.find(' ', second_space + 1);
  std::string_view type_word =
      rest.substr(second_space + 1, type_end == std::string_view::npos
                                        ? std::string_view::npos
                                        : type_end - second_space - 1);
  result.append(rest.substr(0, first_space));
  result += " : ";
  result += DelphiTypeName(type_word);
  result += ';';
  return result;
}

}  // namespace quorlan
