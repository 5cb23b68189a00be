// Dim statements, module-level Private and Public declarations, Type
// headings and the member lines of a Type block.
#include "lines/ccode.h"

namespace quorlan {
namespace {

// The characters of `word` before its first "(".
std::string_view NamePart(std::string_view word) {
  return word.substr(0, word.find('('));
}

// The characters strictly between the first "(" and the first ")" of
// `text`; false when that ")" does not come after the "(".
bool ParenthesisedPart(std::string_view text, std::string_view* part) {
  size_t open = text.find('(');
  size_t close = text.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos ||
      close < open) {
    return false;
  }
  *part = text.substr(open + 1, close - open - 1);
  return true;
}

// name + ": array of " + element + ";"
std::string OpenArray(std::string_view name, std::string_view element) {
  std::string out(name);
  out += ": array of ";
  out += element;
  out += ';';
  return out;
}

// name + ": array[1.." + bound + "] of " + element + ";"
std::string FixedArray(std::string_view name, std::string_view bound,
                       std::string_view element) {
  std::string out(name);
  out += ": array[1..";
  out += bound;
  out += "] of ";
  out += element;
  out += ';';
  return out;
}

}  // namespace

Ending CCode::DimRule() {
  if (words_.size() == 2) {
    line() = std::string(words_[1]) + ":variant;";
    return Ending::kKeepAsStored;
  }
  // A missing word 1 fails the test, which then counts as having held.
  // Kept on purpose: word 1 is read again for the rule, so a line without
  // it shows its error report twice, as the converter has always shown it.
  const std::string_view* name = WordOrReport(1);
  if (name == nullptr || name->find("()") != std::string::npos) {
    name = WordOrReport(1);
    const std::string_view* element = name ? WordOrReport(3) : nullptr;
    if (element != nullptr) line() = OpenArray(NamePart(*name), *element);
    return Ending::kKeepAsStored;
  }
  if (name->find('(') != std::string::npos) {
    std::string_view bounds;
    if (ParenthesisedPart(line(), &bounds)) {
      bounds_text_.assign(bounds);
    } else {
      ReportError(kSubscriptOutOfRange);
    }
    SubstituteWord(bounds_text_, "to", "..");
    std::string out(NamePart(*name));
    out += ": array[";
    out += bounds_text_;
    out += "] of ";
    out += words_.back();
    out += ';';
    line() = std::move(out);
    return Ending::kKeepAsStored;
  }
  std::string_view list = TrimSpaces(std::string_view(line()).substr(3));
  size_t start = 0;
  for (;;) {
    size_t comma = list.find(',', start);
    std::string piece(TrimSpaces(list.substr(
        start, comma == std::string_view::npos ? comma : comma - start)));
    declaration_accumulator_ += ConvertDeclaration(piece);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  line() = std::move(declaration_accumulator_);
  declaration_accumulator_.clear();
  return Ending::kKeepAsStored;
}

Ending CCode::ModuleLevelDeclaration() {
  const bool is_private = words_[0] == "private";
  std::string& held = is_private ? held_private_word_ : held_public_word_;
  // A line that is the keyword alone is tested with the word 1 of the
  // latest earlier line that had one.
  const std::string_view* word1 = WordOrReport(1);
  if (word1 != nullptr) held = *word1;
  const std::string& kind = held;

  if (kind == "sub") {
    std::string result;
    size_t keyword = is_private ? std::string_view("private sub").size()
                                : std::string_view("public sub").size();
    if (ConvertSubHead(line(), keyword, &result)) {
      line() = std::move(result);
    }
    return Ending::kRewriteEventsAttachComment;
  }
  if (kind == "function") {
    std::string result;
    size_t keyword = is_private ? std::string_view("private function").size()
                                : std::string_view("public function").size();
    if (ConvertFunctionHead(line(), keyword, &result)) {
      line() = std::move(result);
    }
    return Ending::kRewriteEventsAttachComment;
  }
  if (kind == "type") {
    if (const std::string_view* name = WordOrReport(2)) {
      line() = "type " + std::string(*name) + " = record";
    }
    return Ending::kRewriteEventsAttachComment;
  }
  const std::string_view* word2 = WordOrReport(2);
  if (word2 != nullptr && *word2 != "as") return LeftUnchanged();

  // Kept on purpose: word 1 is read again for the rule, so a line without
  // it shows its error report twice, as the converter has always shown it.
  word1 = WordOrReport(1);
  if (word1 == nullptr || word1->find("()") != std::string::npos) {
    word1 = WordOrReport(1);
    const std::string_view* element = word1 ? WordOrReport(3) : nullptr;
    if (element != nullptr) line() = OpenArray(NamePart(*word1), *element);
    return Ending::kKeepAsStored;
  }
  if (word1->find('(') != std::string::npos) {
    const std::string_view* element = WordOrReport(3);
    std::string_view bound;
    if (element != nullptr && !ParenthesisedPart(*word1, &bound)) {
      ReportError(kSubscriptOutOfRange);
      element = nullptr;
    }
    if (element != nullptr) {
      line() = FixedArray(NamePart(*word1), bound, *element);
    }
    return Ending::kKeepAsStored;
  }
  if (word2 == nullptr || words_.size() < 4) {
    ReportError(kSubscriptOutOfRange);
    return Ending::kRewriteEventsAttachComment;
  }
  std::string declaration = std::string(*word1) + " " + std::string(*word2) +
                            " " + std::string(words_[3]);
  line() = ConvertDeclaration(declaration);
  return Ending::kRewriteEventsAttachComment;
}

Ending CCode::TypeHeading() {
  if (const std::string_view* name = WordOrReport(1)) {
    line() = "type " + std::string(*name) + " = record";
  }
  return Ending::kRewriteEventsAttachComment;
}

Ending CCode::FieldRule() {
  std::string_view name = words_[0];
  if (name.find("()") != std::string::npos) {
    if (const std::string_view* element = WordOrReport(2)) {
      line() = OpenArray(NamePart(name), *element);
    }
    return Ending::kKeepAsStored;
  }
  if (name.find('(') != std::string::npos) {
    const std::string_view* element = WordOrReport(2);
    std::string_view bound;
    if (element != nullptr && !ParenthesisedPart(name, &bound)) {
      ReportError(kSubscriptOutOfRange);
      element = nullptr;
    }
    if (element != nullptr)
      line() = FixedArray(NamePart(name), bound, *element);
    return Ending::kKeepAsStored;
  }
  std::string declaration(TrimSpaces(line()));
  line() = ConvertDeclaration(declaration);
  return Ending::kRewriteEventsAttachComment;
}

}  // namespace quorlan
