#include "vb6/lexer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "base/text.h"

namespace quorlan::vb6 {
namespace {

// Byte classes, one table look-up per byte.
enum : uint8_t {
  kBlankClass = 1,
  kDigitClass = 2,
  kLetterClass = 4,     // ASCII letters
  kWordStartClass = 8,  // letters and every byte >= 128 (any code page)
  kWordClass = 16,      // word starts, digits and _
};

struct ByteClasses {
  uint8_t of[256] = {};
  constexpr ByteClasses() {
    for (int c = 0; c < 256; ++c) {
      uint8_t k = 0;
      if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == 0x1a)
        k |= kBlankClass;
      if (c >= '0' && c <= '9') k |= kDigitClass | kWordClass;
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        k |= kLetterClass | kWordStartClass | kWordClass;
      }
      if (c >= 128) k |= kWordStartClass | kWordClass;
      if (c == '_') k |= kWordClass;
      of[c] = k;
    }
  }
};
constexpr ByteClasses kByteClasses;

bool HasClass(char c, uint8_t k) {
  return (kByteClasses.of[static_cast<unsigned char>(c)] & k) != 0;
}
bool IsBlank(char c) { return HasClass(c, kBlankClass); }
bool IsDigit(char c) { return HasClass(c, kDigitClass); }
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsAsciiLetter(char c) { return HasClass(c, kLetterClass); }
bool IsWordStart(char c) { return HasClass(c, kWordStartClass); }
bool IsWordChar(char c) { return HasClass(c, kWordClass); }

bool StartsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  if (!EqualsIgnoringAsciiCase(text.substr(0, word.size()), word)) return false;
  return text.size() == word.size() || !IsWordChar(text[word.size()]);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

struct KeywordEntry {
  std::string_view name;
  Keyword keyword;
};

constexpr KeywordEntry kKeywords[] = {
    {"addressof", Keyword::kAddressOf},
    {"and", Keyword::kAnd},
    {"as", Keyword::kAs},
    {"boolean", Keyword::kBoolean},
    {"byref", Keyword::kByRef},
    {"byte", Keyword::kByte},
    {"byval", Keyword::kByVal},
    {"call", Keyword::kCall},
    {"case", Keyword::kCase},
    {"const", Keyword::kConst},
    {"currency", Keyword::kCurrency},
    {"date", Keyword::kDate},
    {"declare", Keyword::kDeclare},
    {"dim", Keyword::kDim},
    {"do", Keyword::kDo},
    {"double", Keyword::kDouble},
    {"each", Keyword::kEach},
    {"else", Keyword::kElse},
    {"elseif", Keyword::kElseIf},
    {"empty", Keyword::kEmpty},
    {"end", Keyword::kEnd},
    {"enum", Keyword::kEnum},
    {"eqv", Keyword::kEqv},
    {"erase", Keyword::kErase},
    {"event", Keyword::kEvent},
    {"exit", Keyword::kExit},
    {"false", Keyword::kFalse},
    {"for", Keyword::kFor},
    {"friend", Keyword::kFriend},
    {"function", Keyword::kFunction},
    {"get", Keyword::kGet},
    {"global", Keyword::kGlobal},
    {"gosub", Keyword::kGoSub},
    {"goto", Keyword::kGoTo},
    {"if", Keyword::kIf},
    {"imp", Keyword::kImp},
    {"implements", Keyword::kImplements},
    {"in", Keyword::kIn},
    {"integer", Keyword::kInteger},
    {"is", Keyword::kIs},
    {"let", Keyword::kLet},
    {"like", Keyword::kLike},
    {"long", Keyword::kLong},
    {"loop", Keyword::kLoop},
    {"lset", Keyword::kLSet},
    {"me", Keyword::kMe},
    {"mod", Keyword::kMod},
    {"new", Keyword::kNew},
    {"next", Keyword::kNext},
    {"not", Keyword::kNot},
    {"nothing", Keyword::kNothing},
    {"null", Keyword::kNull},
    {"on", Keyword::kOn},
    {"optional", Keyword::kOptional},
    {"or", Keyword::kOr},
    {"paramarray", Keyword::kParamArray},
    {"preserve", Keyword::kPreserve},
    {"private", Keyword::kPrivate},
    {"public", Keyword::kPublic},
    {"raiseevent", Keyword::kRaiseEvent},
    {"redim", Keyword::kReDim},
    {"rem", Keyword::kRem},
    {"resume", Keyword::kResume},
    {"return", Keyword::kReturn},
    {"rset", Keyword::kRSet},
    {"select", Keyword::kSelect},
    {"set", Keyword::kSet},
    {"single", Keyword::kSingle},
    {"static", Keyword::kStatic},
    {"stop", Keyword::kStop},
    {"string", Keyword::kString},
    {"sub", Keyword::kSub},
    {"then", Keyword::kThen},
    {"to", Keyword::kTo},
    {"true", Keyword::kTrue},
    {"type", Keyword::kType},
    {"typeof", Keyword::kTypeOf},
    {"until", Keyword::kUntil},
    {"variant", Keyword::kVariant},
    {"wend", Keyword::kWend},
    {"while", Keyword::kWhile},
    {"with", Keyword::kWith},
    {"withevents", Keyword::kWithEvents},
    {"xor", Keyword::kXor},
    // contextual
    {"access", Keyword::kAccess},
    {"alias", Keyword::kAlias},
    {"any", Keyword::kAny},
    {"append", Keyword::kAppend},
    {"attribute", Keyword::kAttribute},
    {"base", Keyword::kBase},
    {"binary", Keyword::kBinary},
    {"close", Keyword::kClose},
    {"compare", Keyword::kCompare},
    {"database", Keyword::kDatabase},
    {"debug", Keyword::kDebug},
    {"decimal", Keyword::kDecimal},
    {"defbool", Keyword::kDefBool},
    {"defbyte", Keyword::kDefByte},
    {"defcur", Keyword::kDefCur},
    {"defdate", Keyword::kDefDate},
    {"defdbl", Keyword::kDefDbl},
    {"defdec", Keyword::kDefDec},
    {"defint", Keyword::kDefInt},
    {"deflng", Keyword::kDefLng},
    {"defobj", Keyword::kDefObj},
    {"defsng", Keyword::kDefSng},
    {"defstr", Keyword::kDefStr},
    {"defvar", Keyword::kDefVar},
    {"error", Keyword::kError},
    {"explicit", Keyword::kExplicit},
    {"input", Keyword::kInput},
    {"len", Keyword::kLen},
    {"lib", Keyword::kLib},
    {"line", Keyword::kLine},
    {"local", Keyword::kLocal},
    {"lock", Keyword::kLock},
    {"mid", Keyword::kMid},
    {"module", Keyword::kModule},
    {"name", Keyword::kName},
    {"object", Keyword::kObject},
    {"open", Keyword::kOpen},
    {"option", Keyword::kOption},
    {"output", Keyword::kOutput},
    {"print", Keyword::kPrint},
    {"property", Keyword::kProperty},
    {"put", Keyword::kPut},
    {"random", Keyword::kRandom},
    {"read", Keyword::kRead},
    {"seek", Keyword::kSeek},
    {"shared", Keyword::kShared},
    {"spc", Keyword::kSpc},
    {"step", Keyword::kStep},
    {"tab", Keyword::kTab},
    {"text", Keyword::kText},
    {"write", Keyword::kWrite},
};

// Keywords are 2 to 10 ASCII letters. They are found through buckets by
// length, first and last letter (a few share one), built once.
constexpr size_t kMinKeywordLength = 2;
constexpr size_t kMaxKeywordLength = 10;  // ParamArray, WithEvents
constexpr size_t kKeywordCount = sizeof kKeywords / sizeof kKeywords[0];
static_assert(kKeywordCount < 255);

size_t KeywordBucket(size_t length, char first, char last) {
  return ((length - kMinKeywordLength) * 26 +
          static_cast<size_t>((first | 0x20) - 'a')) *
             26 +
         static_cast<size_t>((last | 0x20) - 'a');
}

struct KeywordIndex {
  uint8_t first[(kMaxKeywordLength - kMinKeywordLength + 1) * 26 * 26] = {};
  uint8_t next[kKeywordCount + 1] = {};  // 1-based entries, 0 ends a chain
};

const KeywordIndex& Keywords() {
  static const KeywordIndex index = [] {
    KeywordIndex k;
    for (size_t i = 0; i < kKeywordCount; ++i) {
      std::string_view name = kKeywords[i].name;
      size_t bucket = KeywordBucket(name.size(), name.front(), name.back());
      k.next[i + 1] = k.first[bucket];
      k.first[bucket] = static_cast<uint8_t>(i + 1);
    }
    return k;
  }();
  return index;
}

TypeSuffix SuffixOf(char c) {
  switch (c) {
    case '%':
      return TypeSuffix::kInteger;
    case '&':
      return TypeSuffix::kLong;
    case '!':
      return TypeSuffix::kSingle;
    case '#':
      return TypeSuffix::kDouble;
    case '@':
      return TypeSuffix::kCurrency;
    case '$':
      return TypeSuffix::kString;
    default:
      return TypeSuffix::kNone;
  }
}

}  // namespace

bool IsReserved(Keyword keyword) {
  return keyword != Keyword::kNone &&
         static_cast<int>(keyword) <= static_cast<int>(Keyword::kXor);
}

Keyword LookupKeyword(std::string_view word) {
  if (word.size() < kMinKeywordLength || word.size() > kMaxKeywordLength) {
    return Keyword::kNone;
  }
  for (char c : word) {
    if (!IsAsciiLetter(c)) return Keyword::kNone;
  }
  const KeywordIndex& index = Keywords();
  for (uint8_t e =
           index.first[KeywordBucket(word.size(), word.front(), word.back())];
       e != 0; e = index.next[e]) {
    std::string_view name = kKeywords[e - 1].name;
    if (name.size() != word.size()) continue;
    size_t i = 0;
    // ASCII letters only: | 0x20 lower-cases them.
    while (i < word.size() && (word[i] | 0x20) == name[i]) ++i;
    if (i == word.size()) return kKeywords[e - 1].keyword;
  }
  return Keyword::kNone;
}

CodeStart FindCodeStart(std::string_view source) {
  // A UTF-8 byte-order mark (VB writes none, editors may) is no code.
  const size_t first = source.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  size_t pos = first;
  int line = 1;
  bool description = false;
  int depth = 0;
  while (pos < source.size()) {
    // Lines end as the lexer ends them: CR LF, LF or a lone CR.
    size_t end = source.find_first_of("\r\n", pos);
    size_t next = source.size();
    if (end == std::string_view::npos) {
      end = source.size();
    } else {
      next = end + 1;
      if (source[end] == '\r' && next < source.size() && source[next] == '\n') {
        ++next;
      }
    }
    std::string_view text = Trim(source.substr(pos, end - pos));
    if (depth > 0) {
      if (StartsWithWord(text, "Begin") ||
          StartsWithWord(text, "BeginProperty")) {
        ++depth;
      } else if (StartsWithWord(text, "End") ||
                 StartsWithWord(text, "EndProperty")) {
        --depth;
      }
    } else if (!description) {
      if (!StartsWithWord(text, "VERSION")) return CodeStart{first, 1};
      description = true;
    } else if (text.empty() || StartsWithWord(text, "Object") ||
               StartsWithWord(text, "VERSION")) {
      // still the description
    } else if (StartsWithWord(text, "Begin")) {
      depth = 1;
    } else {
      return CodeStart{pos, line};
    }
    pos = next;
    ++line;
  }
  return CodeStart{source.size(), line};
}

Lexer::Lexer(std::string_view source, std::string_view file_name,
             std::vector<Diagnostic>* diagnostics, CodeStart start)
    : source_(source),
      file_name_(file_name),
      diagnostics_(diagnostics),
      pos_(start.offset > source.size() ? source.size() : start.offset),
      line_start_(pos_),
      line_(start.line) {}

void Lexer::Report(int line, int column, std::string text) {
  if (diagnostics_ == nullptr) return;
  diagnostics_->push_back(Diagnostic{std::string(file_name_), line, column,
                                     Severity::kError, std::move(text)});
}

// " _" at the end of a line: `at` is the underscore.
bool Lexer::AtContinuation(size_t at) const {
  if (at >= source_.size() || source_[at] != '_') return false;
  if (at > line_start_ && !IsBlank(source_[at - 1])) return false;
  size_t i = at + 1;
  while (i < source_.size() && IsBlank(source_[i])) ++i;
  return i >= source_.size() || source_[i] == '\n' || source_[i] == '\r';
}

void Lexer::SkipBlanks(bool* space) {
  while (pos_ < source_.size()) {
    char c = source_[pos_];
    if (IsBlank(c)) {
      ++pos_;
      *space = true;
    } else if (c == '_' && AtContinuation(pos_)) {
      ++pos_;
      while (pos_ < source_.size() && IsBlank(source_[pos_])) ++pos_;
      if (pos_ < source_.size() && source_[pos_] == '\r') ++pos_;
      if (pos_ < source_.size() && source_[pos_] == '\n') ++pos_;
      line_start_ = pos_;
      ++line_;
      *space = true;
    } else {
      return;
    }
  }
}

void Lexer::ReadSuffix(Token* token) {
  if (pos_ >= source_.size()) return;
  TypeSuffix suffix = SuffixOf(source_[pos_]);
  if (suffix == TypeSuffix::kNone) return;
  // rs!Field is a bang, a&b a concatenation: a suffix is never followed by
  // a letter or digit.
  if (pos_ + 1 < source_.size() && IsWordChar(source_[pos_ + 1])) return;
  token->suffix = suffix;
  ++pos_;
}

void Lexer::LexWord(Token* token) {
  size_t start = pos_;
  if (source_[pos_] == '[') {
    size_t close = pos_ + 1;
    while (close < source_.size() && source_[close] != ']' &&
           source_[close] != '\n' && source_[close] != '\r') {
      ++close;
    }
    if (close >= source_.size() || source_[close] != ']') {
      token->kind = TokenKind::kInvalid;
      ++pos_;
      token->text = source_.substr(start, 1);
      return;
    }
    token->kind = TokenKind::kIdentifier;
    token->text = source_.substr(start + 1, close - start - 1);
    pos_ = close + 1;
    ReadSuffix(token);
    return;
  }
  // Keywords are 2 to 10 ASCII letters: other words need no look-up.
  bool letters_only = true;
  while (pos_ < source_.size() && IsWordChar(source_[pos_])) {
    letters_only = letters_only && IsAsciiLetter(source_[pos_]);
    ++pos_;
  }
  token->text = source_.substr(start, pos_ - start);
  if (letters_only && token->text.size() >= kMinKeywordLength &&
      token->text.size() <= kMaxKeywordLength) {
    token->keyword = LookupKeyword(token->text);
  }
  ReadSuffix(token);
  token->kind = IsReserved(token->keyword) && token->suffix == TypeSuffix::kNone
                    ? TokenKind::kKeyword
                    : TokenKind::kIdentifier;
}

void Lexer::LexHexOrOctal(Token* token) {
  size_t start = pos_;
  bool hex = AsciiLower(source_[pos_ + 1]) == 'h';
  pos_ += 2;
  uint64_t value = 0;
  bool overflow = false;
  while (pos_ < source_.size() &&
         (hex ? IsHexDigit(source_[pos_])
              : (source_[pos_] >= '0' && source_[pos_] <= '7'))) {
    char c = source_[pos_];
    int digit = IsDigit(c) ? c - '0' : AsciiLower(c) - 'a' + 10;
    value = value * (hex ? 16 : 8) + digit;
    if (value > 0xFFFFFFFFull) overflow = true;
    if (overflow) value &= 0xFFFFFFFFull;
    ++pos_;
  }
  TypeSuffix suffix = TypeSuffix::kNone;
  if (pos_ < source_.size() && (source_[pos_] == '&' || source_[pos_] == '%') &&
      !(pos_ + 1 < source_.size() && IsWordChar(source_[pos_ + 1]))) {
    suffix = SuffixOf(source_[pos_]);
    ++pos_;
  }
  token->kind = TokenKind::kInteger;
  token->suffix = suffix;
  token->text = source_.substr(start, pos_ - start);
  if (overflow)
    Report(token->line, token->column,
           "number too large: " + std::string(token->text));
  // &H and &O literals are Integer while they fit 16 bits, read as a signed
  // 16-bit value (&HFFFF = -1); beyond that, or with &, they are Long.
  if (suffix == TypeSuffix::kLong || value > 0xFFFF) {
    token->literal_type = VbType::kLong;
    token->int_value = static_cast<int32_t>(static_cast<uint32_t>(value));
  } else {
    token->literal_type = VbType::kInteger;
    token->int_value = static_cast<int16_t>(static_cast<uint16_t>(value));
  }
}

void Lexer::LexNumber(Token* token) {
  size_t start = pos_;
  bool is_float = false;
  while (pos_ < source_.size() && IsDigit(source_[pos_])) ++pos_;
  if (pos_ < source_.size() && source_[pos_] == '.') {
    char after = pos_ + 1 < source_.size() ? source_[pos_ + 1] : '\0';
    if (IsDigit(after)) {
      is_float = true;
      ++pos_;
      while (pos_ < source_.size() && IsDigit(source_[pos_])) ++pos_;
    } else if (!IsWordStart(after) ||
               ((AsciiLower(after) == 'e' || AsciiLower(after) == 'd'))) {
      // "1." and "1.E3": a trailing dot makes a Double
      is_float = true;
      ++pos_;
    }
  }
  if (pos_ < source_.size() &&
      (AsciiLower(source_[pos_]) == 'e' || AsciiLower(source_[pos_]) == 'd')) {
    size_t e = pos_ + 1;
    if (e < source_.size() && (source_[e] == '+' || source_[e] == '-')) ++e;
    if (e < source_.size() && IsDigit(source_[e])) {
      is_float = true;
      pos_ = e;
      while (pos_ < source_.size() && IsDigit(source_[pos_])) ++pos_;
    }
  }
  size_t digits_end = pos_;
  ReadSuffix(token);
  token->text = source_.substr(start, pos_ - start);
  // strtod wants a terminated string; VB's D exponent is its E.
  char digits[64];
  size_t n = digits_end - start;
  double value;
  if (n < sizeof digits) {
    for (size_t i = 0; i < n; ++i) {
      char c = source_[start + i];
      digits[i] = AsciiLower(c) == 'd' ? 'e' : c;
    }
    digits[n] = '\0';
    value = std::strtod(digits, nullptr);
  } else {
    std::string long_digits(source_.substr(start, n));
    for (char& c : long_digits) {
      if (AsciiLower(c) == 'd') c = 'e';
    }
    value = std::strtod(long_digits.c_str(), nullptr);
  }
  if (!std::isfinite(value)) {
    Report(token->line, token->column,
           "number too large: " + std::string(token->text));
    value = 0;
  }
  TypeSuffix suffix = token->suffix;
  if (is_float || suffix == TypeSuffix::kSingle ||
      suffix == TypeSuffix::kDouble || suffix == TypeSuffix::kCurrency ||
      (suffix == TypeSuffix::kNone && value > 2147483647.0)) {
    token->kind = TokenKind::kFloat;
    token->float_value = value;
    token->literal_type = suffix == TypeSuffix::kSingle     ? VbType::kSingle
                          : suffix == TypeSuffix::kCurrency ? VbType::kCurrency
                                                            : VbType::kDouble;
    if (suffix == TypeSuffix::kInteger || suffix == TypeSuffix::kLong ||
        suffix == TypeSuffix::kString) {
      Report(token->line, token->column,
             "wrong suffix on a number: " + std::string(token->text));
    }
    return;
  }
  token->kind = TokenKind::kInteger;
  if (suffix == TypeSuffix::kString) {
    Report(token->line, token->column,
           "wrong suffix on a number: " + std::string(token->text));
  }
  double limit = suffix == TypeSuffix::kInteger ? 32767.0 : 2147483647.0;
  if (value > limit) {
    Report(token->line, token->column,
           "number too large: " + std::string(token->text));
    value = limit;
  }
  token->int_value = static_cast<int64_t>(value);
  // Without a suffix a literal is Integer when it fits 16 bits, else Long.
  token->literal_type =
      suffix == TypeSuffix::kLong ||
              (suffix != TypeSuffix::kInteger && token->int_value > 32767)
          ? VbType::kLong
          : VbType::kInteger;
}

void Lexer::LexString(Token* token) {
  size_t start = pos_;
  ++pos_;
  token->kind = TokenKind::kString;
  size_t value_start = pos_;
  size_t value_end;
  while (true) {
    if (pos_ >= source_.size() || source_[pos_] == '\n' ||
        source_[pos_] == '\r') {
      Report(token->line, token->column, "string has no closing quote");
      value_end = pos_;
      break;
    }
    char c = source_[pos_++];
    if (c == '"') {
      if (pos_ < source_.size() && source_[pos_] == '"') {
        ++pos_;
        continue;
      }
      value_end = pos_ - 1;
      break;
    }
  }
  token->value = source_.substr(value_start, value_end - value_start);
  token->text = source_.substr(start, pos_ - start);
}

bool Lexer::TryLexDate(Token* token) {
  size_t i = pos_ + 1;
  bool digit = false;
  while (i < source_.size() && i - pos_ < 80) {
    char c = source_[i];
    if (c == '#') break;
    if (IsDigit(c)) {
      digit = true;
    } else if (!(IsAsciiLetter(c) || c == ' ' || c == '\t' || c == '/' ||
                 c == '-' || c == ':' || c == ',' || c == '.')) {
      return false;
    }
    ++i;
  }
  if (i >= source_.size() || source_[i] != '#' || !digit) return false;
  token->kind = TokenKind::kDate;
  token->value = source_.substr(pos_ + 1, i - pos_ - 1);
  token->text = source_.substr(pos_, i + 1 - pos_);
  pos_ = i + 1;
  return true;
}

void Lexer::LexComment(Token* token, size_t text_start) {
  token->kind = TokenKind::kComment;
  size_t i = text_start;
  // A comment line ending in " _" goes on to the next line, as in VB.
  while (true) {
    size_t end = i;
    while (end < source_.size() && source_[end] != '\n' &&
           source_[end] != '\r') {
      ++end;
    }
    size_t last = end;
    while (last > i && IsBlank(source_[last - 1])) --last;
    bool continued = last > i && source_[last - 1] == '_' &&
                     (last - 1 == line_start_ || IsBlank(source_[last - 2])) &&
                     end < source_.size();
    if (!continued) {
      pos_ = end;
      break;
    }
    i = end;
    if (i < source_.size() && source_[i] == '\r') ++i;
    if (i < source_.size() && source_[i] == '\n') ++i;
    line_start_ = i;
    ++line_;
  }
  token->value = source_.substr(text_start, pos_ - text_start);
  token->text = source_.substr(token->offset, pos_ - token->offset);
}

void Lexer::LexDirective(Token* token) {
  token->kind = TokenKind::kDirective;
  size_t end = pos_;
  while (end < source_.size() && source_[end] != '\n' && source_[end] != '\r') {
    ++end;
  }
  token->text = source_.substr(pos_, end - pos_);
  pos_ = end;
}

void Lexer::Read(Token* out) {
  Token& token = *out;
  // Field by field: a whole-struct clear costs more than the lexing.
  token.kind = TokenKind::kEnd;
  token.keyword = Keyword::kNone;
  token.suffix = TypeSuffix::kNone;
  token.literal_type = VbType::kNone;
  token.is_rem = false;
  token.length = 0;
  token.int_value = 0;
  token.float_value = 0;
  token.text = std::string_view();
  token.value = std::string_view();
  bool space = false;
  SkipBlanks(&space);
  token.space_before = space;
  token.line = line_;
  token.column = Column(pos_);
  token.offset = pos_;
  bool line_start = line_start_token_;
  bool statement_start = statement_start_token_;
  line_start_token_ = false;
  statement_start_token_ = false;
  if (pos_ >= source_.size()) {
    token.kind = TokenKind::kEnd;
    line_start_token_ = statement_start_token_ = true;
    return;
  }
  char c = source_[pos_];
  char next = pos_ + 1 < source_.size() ? source_[pos_ + 1] : '\0';
  auto punct = [&](TokenKind kind, size_t n) {
    token.kind = kind;
    token.text = source_.substr(pos_, n);
    pos_ += n;
  };
  if (c == '\n' || c == '\r') {
    size_t n = (c == '\r' && next == '\n') ? 2 : 1;
    punct(TokenKind::kNewline, n);
    line_start_ = pos_;
    ++line_;
    line_start_token_ = statement_start_token_ = true;
  } else if (c == '\'') {
    LexComment(&token, pos_ + 1);
  } else if (IsWordStart(c) || c == '[') {
    LexWord(&token);
    if (statement_start && token.keyword == Keyword::kRem &&
        token.suffix == TypeSuffix::kNone) {
      size_t text_start = pos_;
      if (text_start < source_.size() && IsBlank(source_[text_start])) {
        ++text_start;
      }
      LexComment(&token, text_start);
      token.is_rem = true;
    } else if (line_start && token.kind == TokenKind::kIdentifier &&
               token.suffix == TypeSuffix::kNone) {
      size_t i = pos_;
      while (i < source_.size() && IsBlank(source_[i])) ++i;
      if (i < source_.size() && source_[i] == ':' &&
          !(i + 1 < source_.size() && source_[i + 1] == '=')) {
        token.kind = TokenKind::kLabel;
        pos_ = i + 1;
        statement_start_token_ = true;
      }
    }
  } else if (IsDigit(c) ||
             (c == '.' && IsDigit(next) &&
              !(!space && (previous_kind_ == TokenKind::kIdentifier ||
                           previous_kind_ == TokenKind::kKeyword ||
                           previous_kind_ == TokenKind::kRParen)))) {
    LexNumber(&token);
    if (line_start && token.kind == TokenKind::kInteger &&
        token.suffix == TypeSuffix::kNone && IsDigit(c) &&
        token.text.find('.') == std::string_view::npos) {
      token.kind = TokenKind::kLineNumber;
      statement_start_token_ = true;
    }
  } else if (c == '"') {
    LexString(&token);
  } else if (c == '&' && (AsciiLower(next) == 'h' || AsciiLower(next) == 'o') &&
             pos_ + 2 < source_.size() &&
             (AsciiLower(next) == 'h'
                  ? IsHexDigit(source_[pos_ + 2])
                  : (source_[pos_ + 2] >= '0' && source_[pos_ + 2] <= '7'))) {
    LexHexOrOctal(&token);
  } else if (c == '#') {
    bool directive = false;
    if (statement_start) {
      std::string_view rest = source_.substr(pos_ + 1);
      directive = StartsWithWord(rest, "If") ||
                  StartsWithWord(rest, "ElseIf") ||
                  StartsWithWord(rest, "Else") || StartsWithWord(rest, "End") ||
                  StartsWithWord(rest, "Const");
    }
    // Debug.Print #1/2/2000#: after a member name # is no file number.
    bool file_hash =
        !previous_member_ && (previous_keyword_ == Keyword::kPrint ||
                              previous_keyword_ == Keyword::kWrite ||
                              previous_keyword_ == Keyword::kInput ||
                              previous_keyword_ == Keyword::kGet ||
                              previous_keyword_ == Keyword::kPut ||
                              previous_keyword_ == Keyword::kSeek ||
                              previous_keyword_ == Keyword::kClose ||
                              previous_keyword_ == Keyword::kAs ||
                              previous_keyword_ == Keyword::kLock);
    if (directive) {
      LexDirective(&token);
      statement_start_token_ = true;
    } else if (file_hash || !TryLexDate(&token)) {
      punct(TokenKind::kHash, 1);
    }
  } else {
    switch (c) {
      case '(':
        punct(TokenKind::kLParen, 1);
        break;
      case ')':
        punct(TokenKind::kRParen, 1);
        break;
      case ',':
        punct(TokenKind::kComma, 1);
        break;
      case ';':
        punct(TokenKind::kSemicolon, 1);
        break;
      case ':':
        if (next == '=') {
          punct(TokenKind::kColonEq, 2);
        } else {
          punct(TokenKind::kColon, 1);
          statement_start_token_ = true;
        }
        break;
      case '.':
        punct(TokenKind::kDot, 1);
        break;
      case '!':
        punct(TokenKind::kBang, 1);
        break;
      case '=':
        if (next == '<') {
          punct(TokenKind::kLe, 2);
        } else if (next == '>') {
          punct(TokenKind::kGe, 2);
        } else {
          punct(TokenKind::kEq, 1);
        }
        break;
      case '<':
        if (next == '>') {
          punct(TokenKind::kNe, 2);
        } else if (next == '=') {
          punct(TokenKind::kLe, 2);
        } else {
          punct(TokenKind::kLt, 1);
        }
        break;
      case '>':
        if (next == '=') {
          punct(TokenKind::kGe, 2);
        } else if (next == '<') {
          punct(TokenKind::kNe, 2);
        } else {
          punct(TokenKind::kGt, 1);
        }
        break;
      case '+':
        punct(TokenKind::kPlus, 1);
        break;
      case '-':
        punct(TokenKind::kMinus, 1);
        break;
      case '*':
        punct(TokenKind::kStar, 1);
        break;
      case '/':
        punct(TokenKind::kSlash, 1);
        break;
      case '\\':
        punct(TokenKind::kBackslash, 1);
        break;
      case '^':
        punct(TokenKind::kCaret, 1);
        break;
      case '&':
        punct(TokenKind::kAmp, 1);
        break;
      default:
        punct(TokenKind::kInvalid, 1);
        break;
    }
  }
  token.length = pos_ - token.offset;
  if (token.kind != TokenKind::kComment) {
    previous_member_ = previous_kind_ == TokenKind::kDot;
    previous_kind_ = token.kind;
    previous_keyword_ = token.kind == TokenKind::kIdentifier ||
                                token.kind == TokenKind::kKeyword
                            ? token.keyword
                            : Keyword::kNone;
  }
}

Token Lexer::Next() {
  Token token;
  Read(&token);
  return token;
}

std::string StringValue(const Token& token) {
  if (token.value.find('"') == std::string_view::npos) {
    return std::string(token.value);
  }
  std::string value;
  value.reserve(token.value.size());
  std::string_view v = token.value;
  for (size_t i = 0; i < v.size(); ++i) {
    value.push_back(v[i]);
    if (v[i] == '"' && i + 1 < v.size() && v[i + 1] == '"') ++i;
  }
  return value;
}

std::string CommentText(const Token& token) {
  if (token.value.find('\r') == std::string_view::npos) {
    return std::string(token.value);
  }
  std::string text;
  text.reserve(token.value.size());
  std::string_view v = token.value;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\r') {
      text.push_back('\n');
      if (i + 1 < v.size() && v[i + 1] == '\n') ++i;
    } else {
      text.push_back(v[i]);
    }
  }
  return text;
}

std::vector<Token> Tokenize(std::string_view source, std::string_view file_name,
                            std::vector<Diagnostic>* diagnostics) {
  Lexer lexer(source, file_name, diagnostics);
  std::vector<Token> tokens;
  while (true) {
    tokens.push_back(lexer.Next());
    if (tokens.back().kind == TokenKind::kEnd) break;
  }
  return tokens;
}

}  // namespace quorlan::vb6
