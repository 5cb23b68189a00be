#include "vb6/parser.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/text.h"
#include "vb6/lexer.h"
#include "vb6/token.h"

namespace quorlan::vb6 {
namespace {

// More expression nodes than this in one statement is refused: it bounds
// the depth of the tree, which is destroyed and printed recursively.
constexpr int kMaxExpressionNodes = 3000;
// How far the statement head looks for "name (...) =" (an indexed
// assignment written with a blank before the parenthesis).
constexpr size_t kMaxLookahead = 200;

struct SyntaxError {
  Position pos;
  std::string text;
};

bool IsWord(const Token& t) {
  return t.kind == TokenKind::kIdentifier || t.kind == TokenKind::kKeyword;
}

std::string Describe(const Token& t) {
  switch (t.kind) {
    case TokenKind::kNewline:
      return "end of line";
    case TokenKind::kEnd:
      return "end of file";
    case TokenKind::kString:
      return "a string";
    case TokenKind::kLabel:
      return "label '" + std::string(t.text) + "'";
    case TokenKind::kDirective:
      return "a directive";
    default: {
      std::string_view text = t.text;
      if (t.kind == TokenKind::kIdentifier || t.kind == TokenKind::kKeyword) {
        std::string word(text);
        if (t.suffix != TypeSuffix::kNone)
          word.push_back(static_cast<char>(t.suffix));
        return "'" + word + "'";
      }
      if (text.size() > 24) text = text.substr(0, 24);
      return "'" + std::string(text) + "'";
    }
  }
}

// kDirective: the body of an #If branch VB6 does not compile; it accepts
// no closer.
enum class Construct {
  kIf,
  kSelect,
  kFor,
  kDo,
  kWhile,
  kWith,
  kProcedure,
  kDirective
};

enum class Closer {
  kNone,
  kElse,
  kElseIf,
  kEndIf,
  kCase,
  kEndSelect,
  kNext,
  kLoop,
  kWend,
  kEndWith,
  kEndProcedure,
  kProcedureHeader,
};

bool Accepts(Construct c, Closer k) {
  switch (c) {
    case Construct::kIf:
      return k == Closer::kElse || k == Closer::kElseIf || k == Closer::kEndIf;
    case Construct::kSelect:
      return k == Closer::kCase || k == Closer::kEndSelect;
    case Construct::kFor:
      return k == Closer::kNext;
    case Construct::kDo:
      return k == Closer::kLoop;
    case Construct::kWhile:
      return k == Closer::kWend;
    case Construct::kWith:
      return k == Closer::kEndWith;
    case Construct::kProcedure:
      return k == Closer::kEndProcedure || k == Closer::kProcedureHeader;
    case Construct::kDirective:
      return false;
  }
  return false;
}

const char* StrayCloserMessage(Closer k) {
  switch (k) {
    case Closer::kElse:
      return "Else without If";
    case Closer::kElseIf:
      return "ElseIf without If";
    case Closer::kEndIf:
      return "End If without If";
    case Closer::kCase:
      return "Case without Select Case";
    case Closer::kEndSelect:
      return "End Select without Select Case";
    case Closer::kNext:
      return "Next without For";
    case Closer::kLoop:
      return "Loop without Do";
    case Closer::kWend:
      return "Wend without While";
    case Closer::kEndWith:
      return "End With without With";
    case Closer::kEndProcedure:
      return "End of a procedure without its header";
    case Closer::kProcedureHeader:
    case Closer::kNone:
      break;
  }
  return "unexpected statement";
}

int MonthFromName(std::string_view word) {
  static constexpr std::string_view kMonths[] = {
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  if (word.size() < 3) return 0;
  for (int i = 0; i < 12; ++i) {
    std::string_view m = kMonths[i];
    if (word.size() <= m.size() &&
        EqualsIgnoringAsciiCase(word, m.substr(0, word.size()))) {
      return i + 1;
    }
  }
  return 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30,
                                  31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) {
    return 29;
  }
  return kDays[month - 1];
}

// Reads the text of a date literal: m/d/yyyy, yyyy-m-d, d-Mon-yyyy,
// Month d, yyyy, then an optional time h:mm[:ss] [AM|PM] (or h AM).
void ParseDateText(DateLiteral* d) {
  struct Item {
    bool number;
    int value;
    int digits;
    std::string word;
    char separator_after;
  };
  std::vector<Item> items;
  std::string_view s = d->text;
  size_t i = 0;
  while (i < s.size() && items.size() < 16) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      Item item{true, 0, 0, {}, ' '};
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (item.value < 100000) item.value = item.value * 10 + (s[i] - '0');
        ++item.digits;
        ++i;
      }
      items.push_back(item);
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      Item item{false, 0, 0, {}, ' '};
      while (i < s.size() &&
             ((s[i] >= 'a' && s[i] <= 'z') || (s[i] >= 'A' && s[i] <= 'Z'))) {
        item.word.push_back(AsciiLower(s[i]));
        ++i;
      }
      items.push_back(item);
    } else {
      if (!items.empty() && c != ' ' && c != '\t')
        items.back().separator_after = c;
      ++i;
    }
  }
  size_t time_start = items.size();
  for (size_t k = 0; k < items.size(); ++k) {
    if (items[k].number &&
        (items[k].separator_after == ':' ||
         (k + 1 < items.size() && !items[k + 1].number &&
          (items[k + 1].word == "am" || items[k + 1].word == "pm")))) {
      time_start = k;
      break;
    }
  }
  // Date part.
  std::vector<Item> date(items.begin(), items.begin() + time_start);
  if (!date.empty()) {
    int year = 0, month = 0, day = 0;
    int year_digits = 0;
    if (date.size() == 3 && date[0].number && date[1].number &&
        date[2].number) {
      if (date[0].digits >= 3) {
        year = date[0].value, year_digits = date[0].digits;
        month = date[1].value, day = date[2].value;
      } else {
        month = date[0].value, day = date[1].value;
        year = date[2].value, year_digits = date[2].digits;
      }
    } else if (date.size() == 3 && date[0].number && !date[1].number &&
               date[2].number) {
      day = date[0].value, month = MonthFromName(date[1].word);
      year = date[2].value, year_digits = date[2].digits;
    } else if (date.size() == 3 && !date[0].number && date[1].number &&
               date[2].number) {
      month = MonthFromName(date[0].word), day = date[1].value;
      year = date[2].value, year_digits = date[2].digits;
    } else {
      return;
    }
    // Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
    if (year_digits <= 2) year += year < 30 ? 2000 : 1900;
    if (month < 1 || month > 12 || year < 100 || year > 9999 || day < 1 ||
        day > DaysInMonth(year, month)) {
      return;
    }
    d->year = year, d->month = month, d->day = day;
    d->has_date = true;
  }
  if (time_start < items.size()) {
    std::vector<int> parts;
    std::string meridiem;
    for (size_t k = time_start; k < items.size(); ++k) {
      if (items[k].number) {
        if (!meridiem.empty() || parts.size() >= 3) return;
        parts.push_back(items[k].value);
      } else if (meridiem.empty() &&
                 (items[k].word == "am" || items[k].word == "pm")) {
        meridiem = items[k].word;
      } else {
        return;
      }
    }
    if (parts.empty()) return;
    int hour = parts[0];
    int minute = parts.size() > 1 ? parts[1] : 0;
    int second = parts.size() > 2 ? parts[2] : 0;
    if (!meridiem.empty()) {
      if (hour < 1 || hour > 12) return;
      if (hour == 12) hour = 0;
      if (meridiem == "pm") hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59) return;
    d->hour = hour, d->minute = minute, d->second = second;
    d->has_time = true;
  }
  d->valid = d->has_date || d->has_time;
}

// The branch number a directive token of #End If carries.
constexpr int kEndIfBranch = 0x7fffffff;
// Kept #If blocks nest at most this deep.
constexpr int kMaxKeptNesting = 16;

// Conditional-compilation constants and their evaluation.
class CompileConstants {
 public:
  void Set(std::string_view name, int64_t value) { values_[Key(name)] = value; }
  bool Has(std::string_view name) const { return values_.count(Key(name)) > 0; }
  int64_t Get(std::string_view name) const {
    auto it = values_.find(Key(name));
    return it == values_.end() ? 0 : it->second;  // an unknown name is
                                                  // Empty, which counts as 0
  }

 private:
  static std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = AsciiLower(c);
    return key;
  }
  std::unordered_map<std::string, int64_t> values_;  // by lower-case name
};

// Evaluates the expression of #If/#ElseIf/#Const over its tokens.
class DirectiveEvaluator {
 public:
  DirectiveEvaluator(const std::vector<Token>& tokens,
                     const CompileConstants& constants)
      : tokens_(tokens), constants_(constants) {}

  bool Evaluate(int64_t* value) {
    *value = Binary(1);
    return ok_ && pos_ == tokens_.size();
  }

 private:
  static int Precedence(const Token& t) {
    switch (t.kind) {
      case TokenKind::kKeyword:
        switch (t.keyword) {
          case Keyword::kImp:
            return 1;
          case Keyword::kEqv:
            return 2;
          case Keyword::kXor:
            return 3;
          case Keyword::kOr:
            return 4;
          case Keyword::kAnd:
            return 5;
          case Keyword::kMod:
            return 10;
          default:
            return 0;
        }
      case TokenKind::kEq:
      case TokenKind::kNe:
      case TokenKind::kLt:
      case TokenKind::kGt:
      case TokenKind::kLe:
      case TokenKind::kGe:
        return 7;
      case TokenKind::kPlus:
      case TokenKind::kMinus:
        return 9;
      case TokenKind::kBackslash:
        return 11;
      case TokenKind::kStar:
      case TokenKind::kSlash:
        return 12;
      default:
        return 0;
    }
  }

  int64_t Binary(int min) {
    int64_t left = Unary();
    while (ok_ && pos_ < tokens_.size()) {
      const Token& op = tokens_[pos_];
      int p = Precedence(op);
      if (p == 0 || p < min) break;
      ++pos_;
      int64_t right = Binary(p + 1);
      left = Apply(op, left, right);
    }
    return left;
  }

  // VB's True is -1 (all bits set), so Not True = False and And/Or work
  // bitwise on truth values as on numbers.
  static int64_t Truth(bool b) { return b ? -1 : 0; }

  int64_t Apply(const Token& op, int64_t a, int64_t b) {
    // Values stay within 32 bits so no operation overflows.
    auto clamp = [](int64_t v) {
      return v > 2147483647 ? 2147483647 : v < -2147483647 ? -2147483647 : v;
    };
    switch (op.kind) {
      case TokenKind::kEq:
        return Truth(a == b);
      case TokenKind::kNe:
        return Truth(a != b);
      case TokenKind::kLt:
        return Truth(a < b);
      case TokenKind::kGt:
        return Truth(a > b);
      case TokenKind::kLe:
        return Truth(a <= b);
      case TokenKind::kGe:
        return Truth(a >= b);
      case TokenKind::kPlus:
        return clamp(a + b);
      case TokenKind::kMinus:
        return clamp(a - b);
      case TokenKind::kStar:
        return clamp(a * b);
      case TokenKind::kSlash:
      case TokenKind::kBackslash:
        if (b == 0) {
          ok_ = false;
          return 0;
        }
        return a / b;
      default:
        break;
    }
    switch (op.keyword) {
      case Keyword::kAnd:
        return a & b;
      case Keyword::kOr:
        return a | b;
      case Keyword::kXor:
        return a ^ b;
      case Keyword::kEqv:
        return ~(a ^ b);
      case Keyword::kImp:
        return ~a | b;
      case Keyword::kMod:
        if (b == 0) {
          ok_ = false;
          return 0;
        }
        return a % b;
      default:
        return 0;
    }
  }

  int64_t Unary() {
    if (++depth_ > 100) {
      ok_ = false;
      return 0;
    }
    int64_t result = 0;
    if (pos_ >= tokens_.size()) {
      ok_ = false;
    } else {
      const Token& t = tokens_[pos_++];
      if (t.kind == TokenKind::kMinus) {
        result = -Unary();
      } else if (t.kind == TokenKind::kPlus) {
        result = Unary();
      } else if (t.kind == TokenKind::kKeyword && t.keyword == Keyword::kNot) {
        result = ~Binary(7);
      } else if (t.kind == TokenKind::kInteger) {
        result = t.int_value;
      } else if (t.kind == TokenKind::kKeyword && t.keyword == Keyword::kTrue) {
        result = -1;
      } else if (t.kind == TokenKind::kKeyword &&
                 t.keyword == Keyword::kFalse) {
        result = 0;
      } else if (t.kind == TokenKind::kIdentifier) {
        result = constants_.Get(t.text);
      } else if (t.kind == TokenKind::kLParen) {
        result = Binary(1);
        if (pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::kRParen) {
          ++pos_;
        } else {
          ok_ = false;
        }
      } else {
        ok_ = false;
      }
    }
    --depth_;
    return result;
  }

  const std::vector<Token>& tokens_;
  const CompileConstants& constants_;
  size_t pos_ = 0;
  int depth_ = 0;
  bool ok_ = true;
};

class Parser {
 public:
  // `filtered` (by block index) names the #If blocks that keep only their
  // active branch when options.keep_conditionals is set; null: none.
  Parser(std::string_view source, std::shared_ptr<const std::string> file,
         const ParseOptions& options, std::vector<Diagnostic>* diagnostics,
         CodeStart start, std::vector<Comment>* comments,
         const std::vector<char>* filtered = nullptr)
      : source_(source),
        file_(std::move(file)),
        file_view_(file_->empty() ? std::string_view()
                                  : std::string_view(*file_)),
        options_(options),
        diagnostics_(diagnostics),
        comments_(comments),
        lexer_(source, *file_, diagnostics, start),
        filtered_(filtered) {
    constants_.Set("Win16", 0);
    constants_.Set("Win32", -1);
    constants_.Set("VBA6", 0);
    for (const auto& [name, value] : options.compile_constants) {
      constants_.Set(name, value);
    }
  }

  void ParseModuleBody(Module* module, bool inactive_branch = false);
  void StartMidLine() { lexer_.StartMidLine(); }
  /// After ParseModuleBody: the kept #If blocks that did not split the
  /// code at whole statements or declarations (by block index).
  std::vector<char> BrokenBlocks(const std::vector<Diagnostic>& diagnostics);
  void MoveConditionals(Module* module) {
    module->conditionals = std::move(conditionals_);
    // The constants from the options come first (as line 0), unless the
    // module defines them itself.
    std::vector<CompileConstantDecl> all;
    for (const auto& [name, value] : options_.compile_constants) {
      bool own = false;
      for (const CompileConstantDecl& c : compile_constants_)
        own = own || EqualsIgnoringAsciiCase(c.name, name);
      for (const CompileConstantDecl& c : all)
        own = own || EqualsIgnoringAsciiCase(c.name, name);
      if (own) continue;
      Position pos{file_view_, 0, 0};
      all.push_back(CompileConstantDecl{
          pos, name,
          ExprPtr(new Expression{pos, IntegerLiteral{value, VbType::kLong,
                                                     std::to_string(value)}}),
          true, value});
    }
    for (CompileConstantDecl& c : compile_constants_)
      all.push_back(std::move(c));
    module->compile_constants = std::move(all);
  }
  ExprPtr ParseWholeExpression();
  Block ParseWholeBlock();

 private:
  // ---- tokens
  void Pull(Token* token);
  bool HandleDirective(Token* directive);
  // Tokens pass to the parser (a kept block passes all its branches).
  bool Active() const {
    return conditions_.empty() || conditions_.back().active;
  }
  // VB6 compiles the code here.
  bool VbActive() const {
    return conditions_.empty() || conditions_.back().vb_active;
  }
  void CommentOutLines(size_t from, size_t to, int line);
  bool TakeDirective(Block* block, bool inactive_branch);
  bool TakeModuleDirective(Module* module, bool inactive_branch);
  // The block and branch a directive token the parser sees stands for.
  static int DirectiveBlock(const Token& t) {
    return static_cast<int>(t.int_value >> 32);
  }
  static int DirectiveBranch(const Token& t) {
    return static_cast<int>(t.int_value & 0x7fffffff);
  }
  bool CheckDirectiveScope(const Token& t, bool inactive_branch);
  // Tokens ahead live in a ring; a taken token's slot stays intact until
  // kRingSize more tokens have been read, so the reference Take returns
  // may be used up to the next statement.
  const Token& Peek(size_t n = 0) {
    if (n >= ahead_) Fill(n);
    return ring_[(head_ + n) & (kRingSize - 1)];
  }
  void Fill(size_t n) {
    while (ahead_ <= n) {
      Pull(&ring_[(head_ + ahead_) & (kRingSize - 1)]);
      ++ahead_;
    }
  }
  const Token& Take() {
    const Token& t = Peek();
    head_ = (head_ + 1) & (kRingSize - 1);
    --ahead_;
    if (t.kind != TokenKind::kEnd) last_end_ = t.offset + t.length;
    return t;
  }
  bool Is(TokenKind kind, size_t n = 0) { return Peek(n).kind == kind; }
  bool IsKw(Keyword keyword, size_t n = 0) {
    const Token& t = Peek(n);
    return IsWord(t) && t.keyword == keyword && t.suffix == TypeSuffix::kNone;
  }
  bool AtLineEnd() { return Is(TokenKind::kNewline) || Is(TokenKind::kEnd); }
  bool AtStatementEnd() {
    return AtLineEnd() || Is(TokenKind::kColon) ||
           (inline_if_ > 0 && IsKw(Keyword::kElse));
  }
  Position Pos(const Token& t) const {
    return Position{file_view_, t.line, t.column};
  }
  Position HerePos() { return Pos(Peek()); }
  [[noreturn]] void Fail(const std::string& expected) {
    throw SyntaxError{HerePos(),
                      "expected " + expected + ", found " + Describe(Peek())};
  }
  const Token& Expect(TokenKind kind, const char* what) {
    if (!Is(kind)) Fail(what);
    return Take();
  }
  const Token& ExpectKw(Keyword keyword, const char* what) {
    if (!IsKw(keyword)) Fail(what);
    return Take();
  }
  const Token& ExpectIdentifier(const char* what) {
    if (!Is(TokenKind::kIdentifier)) Fail(what);
    return Take();
  }
  const Token& ExpectWord(const char* what) {
    if (!IsWord(Peek())) Fail(what);
    return Take();
  }
  void Report(const Position& pos, std::string text) {
    if (diagnostics_ == nullptr) return;
    diagnostics_->push_back(Diagnostic{*file_, pos.line, pos.column,
                                       Severity::kError, std::move(text)});
  }
  void Report(const SyntaxError& e) { Report(e.pos, e.text); }
  void Warn(const Position& pos, std::string text) {
    if (diagnostics_ == nullptr) return;
    diagnostics_->push_back(Diagnostic{*file_, pos.line, pos.column,
                                       Severity::kWarning, std::move(text)});
  }
  void SkipToStatementEnd() {
    while (!AtStatementEnd()) Take();
  }
  void SkipToLineEnd() {
    while (!AtLineEnd()) Take();
  }
  void SkipSeparators() {
    while (Is(TokenKind::kNewline) || Is(TokenKind::kColon)) Take();
  }
  std::string TextFrom(size_t start) const {
    if (last_end_ <= start) return std::string();
    return std::string(source_.substr(start, last_end_ - start));
  }

  // ---- nesting guards
  class DepthGuard {
   public:
    DepthGuard(Parser* parser, int* depth, const char* what) : depth_(depth) {
      if (++*depth_ > parser->options_.max_nesting) {
        --*depth_;
        throw SyntaxError{parser->HerePos(),
                          std::string(what) + " nested too deeply"};
      }
    }
    ~DepthGuard() { --*depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

   private:
    int* depth_;
  };

  // ---- expressions
  template <class T>
  ExprPtr Make(const Position& pos, T&& node) {
    // InvalidExpr stands in for what was refused, so it is never refused.
    if (!std::is_same_v<std::decay_t<T>, InvalidExpr> &&
        ++expression_nodes_ > kMaxExpressionNodes) {
      throw SyntaxError{pos, "expression too complex"};
    }
    return ExprPtr(new Expression{pos, std::forward<T>(node)});
  }
  ExprPtr ParseExpr();
  ExprPtr ParseBinary(int min_precedence);
  ExprPtr ParseUnary();
  ExprPtr ParsePower();
  ExprPtr ParsePowerOperand();
  ExprPtr ParsePostfix(bool statement_head);
  ExprPtr ParsePrimary();
  std::vector<Argument> ParseArguments(bool in_parens);
  std::string ParseDottedName(const char* what);
  bool IndexedAssignmentAhead();

  // ---- statements
  template <class T>
  StatementPtr MakeStmt(const Position& pos, T&& node) {
    return StatementPtr(new Statement{pos, std::forward<T>(node)});
  }
  Closer PeekCloser();
  Block ParseBlock(Construct construct);
  StatementPtr ParseStatement();
  StatementPtr ParseStatementInner();
  bool StatementWord(Keyword keyword);
  bool StatementWordWithOperands(Keyword keyword);
  StatementPtr ParseAssignOrCall(const Position& pos);
  // The drawing methods' own syntax (DrawMethodStmt): whether the tokens
  // from `n` on read as one, and the statement after its name.
  bool DrawSyntaxAhead(DrawMethod method, size_t n);
  StatementPtr ParseDrawMethod(const Position& pos, DrawMethod method,
                               ExprPtr object, bool in_with);
  DrawPoint ParseDrawPoint();
  StatementPtr ParseIf(const Position& pos, size_t start);
  Block ParseInlineBody();
  StatementPtr ParseSelect(const Position& pos);
  StatementPtr ParseFor(const Position& pos);
  void ParseNextClause(const Position& for_pos);
  StatementPtr ParseDo(const Position& pos);
  StatementPtr ParseOn(const Position& pos);
  StatementPtr ParseReDim(const Position& pos);
  // The index of an element whose field a ReDim sizes, parsed as bounds
  // (ReDim a(i).Items(n)): a call of `array`.
  ExprPtr ReDimElement(const Position& pos, ExprPtr array,
                       std::vector<ArrayBound> bounds);
  StatementPtr ParseOpen(const Position& pos);
  std::vector<OutputItem> ParseOutputList();
  ExprPtr ParseFileNumber();
  std::string ParseLabelName();
  bool ExpectEnd(Keyword second, const Position& opener, const char* message);

  // ---- declarations
  std::vector<Variable> ParseVariableList();
  // `field`: a member of a Type, which may be named by a keyword
  // (New As Byte, Type As Long), as members are reached after a dot.
  Variable ParseVariable(bool field = false);
  std::vector<ArrayBound> ParseBounds();
  TypeRef ParseAsType();
  std::vector<Parameter> ParseParameterList();
  Parameter ParseParameter();
  ConstDecl ParseConst(Visibility visibility);
  void ParseModuleItem(Module* module);
  AttributeLine ParseAttribute();
  void ParseOption(Module* module);
  void ParseDefType(Module* module, const Position& pos);
  void ParseProcedure(Module* module, Visibility visibility, bool is_static,
                      const Position& pos);
  void ParseTypeDecl(Module* module, Visibility visibility,
                     const Position& pos);
  void ParseEnumDecl(Module* module, Visibility visibility,
                     const Position& pos);
  void ParseDeclare(Module* module, Visibility visibility, const Position& pos);
  void EndDeclarationLine();

  // One open #If. `active`: its tokens pass to the parser; `vb_active`:
  // VB6 compiles the current branch. A kept block passes every branch; a
  // filtered one the branch its conditions choose, as if compiled.
  struct ConditionFrame {
    bool parent_active;
    bool taken;
    bool active;
    Position pos;
    bool vb_parent = true;
    bool vb_active = true;
    bool kept = false;
    int block = -1;
    bool after_else = false;
    // A filtered block's branch that does not pass starts here: its lines
    // become comments at the next directive.
    bool skipping = false;
    size_t skip_from = 0;
    int skip_line = 0;
  };

  std::string_view source_;
  std::shared_ptr<const std::string> file_;
  std::string_view file_view_;
  const ParseOptions& options_;
  std::vector<Diagnostic>* diagnostics_;
  std::vector<Comment>* comments_;
  Lexer lexer_;
  static constexpr size_t kRingSize = 256;
  static_assert(kRingSize > kMaxLookahead + 8);
  std::array<Token, kRingSize> ring_;
  size_t head_ = 0;
  size_t ahead_ = 0;
  size_t last_end_ = 0;
  CompileConstants constants_;
  std::vector<ConditionFrame> conditions_;
  const std::vector<char>* filtered_;
  std::vector<ConditionalBlock> conditionals_;
  std::vector<CompileConstantDecl> compile_constants_;
  // The arena of the module's own nodes (procedure bodies take the
  // module's body_nodes).
  NodeArena* module_nodes_ = CurrentNodeArena();
  // Per block: the scope its #If was taken in, how many of its directive
  // lines the parser took, and whether it is known broken.
  std::vector<int> block_scope_;
  std::vector<int> handled_;
  std::vector<char> broken_;
  int scope_ = 0;
  int next_scope_ = 0;
  int kept_open_ = 0;  // kept blocks open around the current line
  std::vector<Construct> constructs_;
  std::vector<AttributeLine>* procedure_attributes_ = nullptr;
  int expression_depth_ = 0;
  int block_depth_ = 0;
  int inline_if_ = 0;
  int expression_nodes_ = 0;
  bool pending_next_ = false;
  // Set when a block ended without its closing line: the statement then
  // ends where the enclosing block's closer starts.
  bool unclosed_block_ = false;
};

// ---------------------------------------------------------------------------
// Tokens and conditional compilation

void Parser::Pull(Token* t) {
  while (true) {
    lexer_.Read(t);
    if (t->kind == TokenKind::kComment) {
      if (Active() && comments_ != nullptr) {
        comments_->push_back(Comment{Pos(*t), CommentText(*t), t->is_rem});
      }
      continue;
    }
    if (t->kind == TokenKind::kDirective) {
      if (HandleDirective(t)) return;
      continue;
    }
    if (t->kind == TokenKind::kEnd) {
      while (!conditions_.empty()) {
        ConditionFrame& f = conditions_.back();
        Report(f.pos, "#If without #End If");
        if (f.block >= 0) {
          ConditionalBlock& b = conditionals_[f.block];
          if (!b.branches.empty()) b.branches.back().end_line = t->line;
          b.end_line = t->line;
        }
        if (f.skipping) CommentOutLines(f.skip_from, t->offset, f.skip_line);
        if (f.kept) --kept_open_;
        conditions_.pop_back();
      }
      return;
    }
    if (Active()) return;
  }
}

// The lines of source_[from, to), which start on `line`, as comments: the
// branches of a filtered #If block that are not translated.
void Parser::CommentOutLines(size_t from, size_t to, int line) {
  if (comments_ == nullptr || to <= from || to > source_.size()) return;
  std::string_view text = source_.substr(from, to - from);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    comments_->push_back(Comment{Position{file_view_, line, 1},
                                 std::string(text.substr(start, end - start)),
                                 false});
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
    ++line;
  }
}

// Evaluates a directive line and updates the open #If blocks. Returns true
// when the parser is to see the token (a line of a kept block, in a part
// whose tokens pass); its int_value then holds the block and branch.
bool Parser::HandleDirective(Token* directive) {
  Position pos = Pos(*directive);
  std::string_view text = directive->text.substr(1);  // after '#'
  Lexer lexer(text, "", nullptr);
  std::vector<Token> tokens;
  while (tokens.size() < 200) {
    Token t = lexer.Next();
    if (t.kind == TokenKind::kEnd || t.kind == TokenKind::kComment) break;
    tokens.push_back(std::move(t));
  }
  if (tokens.empty()) return false;
  bool keep = options_.keep_conditionals;
  Keyword word = tokens[0].keyword;
  // The text of tokens [from, to) as an expression tree.
  auto expression = [&](size_t from, size_t to) -> ExprPtr {
    if (!keep || from >= to) return nullptr;
    size_t a = tokens[from].offset;
    size_t b = tokens[to - 1].offset + tokens[to - 1].length;
    std::vector<Diagnostic> ignored;
    // Kept with the module's conditionals, not with a procedure's body.
    NodeArenaScope scope(module_nodes_);
    ExprPtr e = ParseExpressionText(text.substr(a, b - a), &ignored);
    if (!ignored.empty()) return nullptr;
    return e;
  };
  ExprPtr condition_tree;
  auto condition = [&](bool* value) {
    // #If expr Then
    size_t end = tokens.size();
    if (end > 1 && tokens[end - 1].kind == TokenKind::kKeyword &&
        tokens[end - 1].keyword == Keyword::kThen) {
      --end;
    } else {
      Report(pos, "expected Then at the end of " + std::string(tokens[0].text));
    }
    condition_tree = expression(1, end);
    std::vector<Token> expr(std::make_move_iterator(tokens.begin() + 1),
                            std::make_move_iterator(tokens.begin() + end));
    DirectiveEvaluator evaluator(expr, constants_);
    int64_t v = 0;
    if (!evaluator.Evaluate(&v)) {
      Report(pos, "cannot evaluate the condition of #" +
                      std::string(tokens[0].text));
    }
    *value = v != 0;
  };
  // A filtered block's lines, other than those of its passing branch, are
  // kept as comments.
  auto comment_directive = [&](ConditionFrame& f) {
    if (f.skipping) {
      CommentOutLines(f.skip_from, directive->offset, f.skip_line);
      f.skipping = false;
    }
    if (comments_ != nullptr)
      comments_->push_back(Comment{pos, std::string(directive->text), false});
  };
  auto start_skipping = [&](ConditionFrame& f) {
    if (!keep || f.kept || !f.parent_active || f.active) return;
    size_t from = directive->offset + directive->length;
    if (from < source_.size() && source_[from] == '\r') ++from;
    if (from < source_.size() && source_[from] == '\n') ++from;
    f.skipping = true;
    f.skip_from = from;
    f.skip_line = pos.line + 1;
  };
  auto pass = [&](const ConditionFrame& f, int branch) {
    if (!f.kept || !f.parent_active) return false;
    directive->int_value = (static_cast<int64_t>(f.block) << 32) | branch;
    return true;
  };
  auto add_branch = [&](ConditionFrame& f, bool vb_active) {
    if (f.block < 0) return;
    ConditionalBlock& b = conditionals_[f.block];
    if (!b.branches.empty()) b.branches.back().end_line = pos.line;
    if (f.after_else) broken_[f.block] = 1;
    b.branches.push_back(
        ConditionalBranch{pos, std::move(condition_tree), vb_active, 0});
  };
  if (word == Keyword::kIf) {
    bool parent = Active();
    bool vb_parent = VbActive();
    bool value = false;
    if (parent) condition(&value);
    ConditionFrame f{parent, parent && value, parent && value, pos};
    f.vb_parent = vb_parent;
    f.vb_active = vb_parent && f.taken;
    if (keep && parent) {
      f.block = static_cast<int>(conditionals_.size());
      f.kept = filtered_ == nullptr ||
               static_cast<size_t>(f.block) >= filtered_->size() ||
               !(*filtered_)[f.block];
      if (f.kept) f.active = true;
      conditionals_.push_back(ConditionalBlock{pos, 0, {}, f.kept});
      block_scope_.push_back(-1);
      handled_.push_back(0);
      // Deeper nesting than real code has is read as the active branch:
      // every kept block around an item is a {$IF} for it.
      broken_.push_back(
          condition_tree == nullptr || kept_open_ >= kMaxKeptNesting ? 1 : 0);
      if (f.kept) ++kept_open_;
      add_branch(f, f.vb_active);
      if (!f.kept) {
        Warn(pos,
             "#If block not translated whole (a branch is not whole "
             "statements or declarations, or does not parse): the branch "
             "VB6 compiles is translated, the others are kept as comments");
        comment_directive(f);
      }
    }
    conditions_.push_back(std::move(f));
    start_skipping(conditions_.back());
    return pass(conditions_.back(), 0);
  } else if (word == Keyword::kElseIf) {
    if (conditions_.empty()) {
      Report(pos, "#ElseIf without #If");
      return false;
    }
    ConditionFrame& f = conditions_.back();
    bool value = false;
    if (f.parent_active && !f.taken) condition(&value);
    if (f.kept && f.parent_active && condition_tree == nullptr) {
      // A branch after the taken one is not evaluated, but its Pascal
      // condition needs the tree.
      size_t end = tokens.size();
      if (end > 1 && tokens[end - 1].kind == TokenKind::kKeyword &&
          tokens[end - 1].keyword == Keyword::kThen)
        --end;
      condition_tree = expression(1, end);
      if (condition_tree == nullptr && f.block >= 0) broken_[f.block] = 1;
    }
    bool branch_value = f.parent_active && !f.taken && value;
    if (!f.kept) f.active = branch_value;
    if (branch_value) f.taken = true;
    f.vb_active = f.vb_parent && branch_value;
    if (f.block >= 0 && !f.kept) comment_directive(f);
    int index = f.block >= 0
                    ? static_cast<int>(conditionals_[f.block].branches.size())
                    : 0;
    add_branch(f, f.vb_active);
    start_skipping(f);
    return pass(f, index);
  } else if (word == Keyword::kElse) {
    if (conditions_.empty()) {
      Report(pos, "#Else without #If");
      return false;
    }
    ConditionFrame& f = conditions_.back();
    bool branch_value = f.parent_active && !f.taken;
    if (!f.kept) f.active = branch_value;
    f.taken = true;
    f.vb_active = f.vb_parent && branch_value;
    if (f.block >= 0 && !f.kept) comment_directive(f);
    int index = f.block >= 0
                    ? static_cast<int>(conditionals_[f.block].branches.size())
                    : 0;
    add_branch(f, f.vb_active);
    f.after_else = true;
    start_skipping(f);
    return pass(f, index);
  } else if (word == Keyword::kEnd) {
    if (conditions_.empty()) {
      Report(pos, "#End If without #If");
      return false;
    }
    ConditionFrame f = std::move(conditions_.back());
    conditions_.pop_back();
    if (f.kept) --kept_open_;
    if (f.block < 0) return false;
    ConditionalBlock& b = conditionals_[f.block];
    if (!b.branches.empty()) b.branches.back().end_line = pos.line;
    b.end_line = pos.line;
    if (!f.kept) comment_directive(f);
    return pass(f, kEndIfBranch);
  } else if (word == Keyword::kConst) {
    if (!Active()) return false;
    if (tokens.size() < 4 || tokens[1].kind != TokenKind::kIdentifier ||
        tokens[2].kind != TokenKind::kEq) {
      Report(pos, "expected #Const name = value");
      return false;
    }
    if (keep) {
      compile_constants_.push_back(CompileConstantDecl{
          pos, std::string(tokens[1].text), expression(3, tokens.size())});
    }
    // A #Const in a branch VB6 does not compile has no effect.
    if (!VbActive()) return false;
    std::vector<Token> expr(std::make_move_iterator(tokens.begin() + 3),
                            std::make_move_iterator(tokens.end()));
    DirectiveEvaluator evaluator(expr, constants_);
    int64_t v = 0;
    if (!evaluator.Evaluate(&v)) {
      Report(pos, "cannot evaluate the value of #Const");
    }
    constants_.Set(tokens[1].text, v);
    if (keep) {
      compile_constants_.back().evaluated = true;
      compile_constants_.back().number = v;
    }
  }
  return false;
}

// A directive of a kept block in a block of statements or declarations:
// its #If must have been taken in the same one. False when it ends the
// inactive branch being parsed (its block was opened outside).
bool Parser::CheckDirectiveScope(const Token& t, bool inactive_branch) {
  int b = DirectiveBlock(t);
  if (b < 0 || static_cast<size_t>(b) >= conditionals_.size()) return true;
  if (DirectiveBranch(t) == 0) return true;
  if (block_scope_[b] == scope_) return true;
  if (inactive_branch) return false;
  broken_[b] = 1;
  return true;
}

bool Parser::TakeDirective(Block* block, bool inactive_branch) {
  const Token& t = Peek();
  if (!CheckDirectiveScope(t, inactive_branch)) return false;
  int b = DirectiveBlock(t);
  int branch = DirectiveBranch(t);
  Position pos = Pos(t);
  Take();
  if (b < 0 || static_cast<size_t>(b) >= conditionals_.size()) return true;
  if (branch == 0) block_scope_[b] = scope_;
  ++handled_[b];
  const std::vector<ConditionalBranch>& branches = conditionals_[b].branches;
  if (branch == kEndIfBranch) branch = static_cast<int>(branches.size());
  DirectiveStmt d{b, branch, {}};
  if (static_cast<size_t>(branch) < branches.size() &&
      !branches[branch].active) {
    int saved = scope_;
    scope_ = ++next_scope_;
    try {
      d.inactive_body = ParseBlock(Construct::kDirective);
    } catch (const SyntaxError& e) {
      Report(e);
      broken_[b] = 1;
    }
    scope_ = saved;
  }
  block->push_back(MakeStmt(pos, std::move(d)));
  return true;
}

bool Parser::TakeModuleDirective(Module* module, bool inactive_branch) {
  const Token& t = Peek();
  if (!CheckDirectiveScope(t, inactive_branch)) return false;
  int b = DirectiveBlock(t);
  int branch = DirectiveBranch(t);
  Take();
  if (b < 0 || static_cast<size_t>(b) >= conditionals_.size()) return true;
  if (branch == 0) block_scope_[b] = scope_;
  ++handled_[b];
  const std::vector<ConditionalBranch>& branches = conditionals_[b].branches;
  if (static_cast<size_t>(branch) < branches.size() &&
      !branches[branch].active) {
    // Everything in the branch is inactive, nested blocks included: it is
    // read into one scratch module, which nested branches fill directly.
    Module scratch;
    scratch.body_nodes = module->body_nodes;
    scratch.file_name = module->file_name;
    scratch.kind = module->kind;
    Module* target = inactive_branch ? module : &scratch;
    int saved = scope_;
    scope_ = ++next_scope_;
    try {
      DepthGuard guard(this, &block_depth_, "#If blocks");
      ParseModuleBody(target, true);
    } catch (const SyntaxError& e) {
      Report(e);
      broken_[b] = 1;
    }
    scope_ = saved;
    if (inactive_branch) return true;
    auto append = [](auto* to, auto* from) {
      for (auto& x : *from) to->push_back(std::move(x));
    };
    append(&module->inactive_declarations, &scratch.declarations);
    append(&module->inactive_declarations, &scratch.inactive_declarations);
    append(&module->inactive_procedures, &scratch.procedures);
    append(&module->inactive_procedures, &scratch.inactive_procedures);
  }
  return true;
}

std::vector<char> Parser::BrokenBlocks(
    const std::vector<Diagnostic>& diagnostics) {
  std::vector<char> broken = broken_;
  for (size_t b = 0; b < conditionals_.size(); ++b) {
    if (!conditionals_[b].kept) {
      broken[b] = 0;
      continue;
    }
    if (handled_[b] != static_cast<int>(conditionals_[b].branches.size()) + 1)
      broken[b] = 1;
  }
  // An error inside a kept block breaks the innermost one around it.
  // Blocks nest, so the innermost is the one starting last.
  if (diagnostics.size() * conditionals_.size() > 4000000) {
    for (size_t b = 0; b < conditionals_.size(); ++b)
      if (conditionals_[b].kept) broken[b] = 1;
    return broken;
  }
  for (const Diagnostic& d : diagnostics) {
    if (d.severity != Severity::kError) continue;
    int innermost = -1;
    for (size_t b = 0; b < conditionals_.size(); ++b) {
      const ConditionalBlock& c = conditionals_[b];
      if (!c.kept || d.line < c.pos.line ||
          (c.end_line != 0 && d.line > c.end_line))
        continue;
      if (innermost < 0 || c.pos.line >= conditionals_[innermost].pos.line)
        innermost = static_cast<int>(b);
    }
    if (innermost >= 0) broken[innermost] = 1;
  }
  return broken;
}

// ---------------------------------------------------------------------------
// Expressions

ExprPtr Parser::ParseExpr() {
  DepthGuard guard(this, &expression_depth_, "expression");
  return ParseBinary(1);
}

// VB's binary operators, loosest first: Imp, Eqv, Xor, Or, And, (Not),
// comparisons (= <> < > <= >= Like Is, one level), &, + -, Mod, \, * /,
// (unary minus), ^. All are left-associative, ^ included: 2 ^ 3 ^ 2 = 64.
int BinaryPrecedence(const Token& t, BinaryOp* op) {
  switch (t.kind) {
    case TokenKind::kKeyword:
      if (t.suffix != TypeSuffix::kNone) return 0;
      switch (t.keyword) {
        case Keyword::kImp:
          *op = BinaryOp::kImp;
          return 1;
        case Keyword::kEqv:
          *op = BinaryOp::kEqv;
          return 2;
        case Keyword::kXor:
          *op = BinaryOp::kXor;
          return 3;
        case Keyword::kOr:
          *op = BinaryOp::kOr;
          return 4;
        case Keyword::kAnd:
          *op = BinaryOp::kAnd;
          return 5;
        case Keyword::kLike:
          *op = BinaryOp::kLike;
          return 7;
        case Keyword::kIs:
          *op = BinaryOp::kIs;
          return 7;
        case Keyword::kMod:
          *op = BinaryOp::kMod;
          return 10;
        default:
          return 0;
      }
    case TokenKind::kEq:
      *op = BinaryOp::kEq;
      return 7;
    case TokenKind::kNe:
      *op = BinaryOp::kNe;
      return 7;
    case TokenKind::kLt:
      *op = BinaryOp::kLt;
      return 7;
    case TokenKind::kGt:
      *op = BinaryOp::kGt;
      return 7;
    case TokenKind::kLe:
      *op = BinaryOp::kLe;
      return 7;
    case TokenKind::kGe:
      *op = BinaryOp::kGe;
      return 7;
    case TokenKind::kAmp:
      *op = BinaryOp::kConcat;
      return 8;
    case TokenKind::kPlus:
      *op = BinaryOp::kAdd;
      return 9;
    case TokenKind::kMinus:
      *op = BinaryOp::kSub;
      return 9;
    case TokenKind::kBackslash:
      *op = BinaryOp::kIntDiv;
      return 11;
    case TokenKind::kStar:
      *op = BinaryOp::kMul;
      return 12;
    case TokenKind::kSlash:
      *op = BinaryOp::kDiv;
      return 12;
    default:
      return 0;
  }
}

constexpr int kComparisonPrecedence = 7;

ExprPtr Parser::ParseBinary(int min_precedence) {
  Position pos = HerePos();
  ExprPtr left = ParseUnary();
  while (true) {
    BinaryOp op = BinaryOp::kAdd;
    int precedence = BinaryPrecedence(Peek(), &op);
    if (precedence == 0 || precedence < min_precedence) break;
    Position op_pos = Pos(Take());
    ExprPtr right = ParseBinary(precedence + 1);
    left = Make(pos, BinaryExpr{op, std::move(left), std::move(right), op_pos});
  }
  return left;
}

// Unary minus binds looser than ^: -2 ^ 2 is -(2 ^ 2) = -4.
ExprPtr Parser::ParseUnary() {
  if (Is(TokenKind::kMinus) || Is(TokenKind::kPlus)) {
    DepthGuard guard(this, &expression_depth_, "expression");
    Position pos = HerePos();
    UnaryOp op =
        Take().kind == TokenKind::kMinus ? UnaryOp::kNegate : UnaryOp::kPlus;
    ExprPtr operand = ParseUnary();
    return Make(pos, UnaryExpr{op, std::move(operand)});
  }
  return ParsePower();
}

ExprPtr Parser::ParsePower() {
  Position pos = HerePos();
  ExprPtr left = ParsePostfix(false);
  while (Is(TokenKind::kCaret)) {
    Position op_pos = Pos(Take());
    ExprPtr right = ParsePowerOperand();
    left = Make(pos, BinaryExpr{BinaryOp::kPow, std::move(left),
                                std::move(right), op_pos});
  }
  return left;
}

// The right operand of ^ may carry its own sign: 2 ^ -1.
ExprPtr Parser::ParsePowerOperand() {
  if (Is(TokenKind::kMinus) || Is(TokenKind::kPlus)) {
    DepthGuard guard(this, &expression_depth_, "expression");
    Position pos = HerePos();
    UnaryOp op =
        Take().kind == TokenKind::kMinus ? UnaryOp::kNegate : UnaryOp::kPlus;
    ExprPtr operand = ParsePowerOperand();
    return Make(pos, UnaryExpr{op, std::move(operand)});
  }
  return ParsePostfix(false);
}

std::string Parser::ParseDottedName(const char* what) {
  std::string name(ExpectWord(what).text);
  while (Is(TokenKind::kDot) && IsWord(Peek(1))) {
    Take();
    name += ".";
    name += Take().text;
  }
  return name;
}

ExprPtr Parser::ParsePrimary() {
  const Token& t = Peek();
  Position pos = Pos(t);
  switch (t.kind) {
    case TokenKind::kInteger: {
      Token n = Take();
      return Make(pos, IntegerLiteral{n.int_value, n.literal_type,
                                      std::string(n.text)});
    }
    case TokenKind::kFloat: {
      Token n = Take();
      return Make(pos, FloatLiteral{n.float_value, n.literal_type,
                                    std::string(n.text)});
    }
    case TokenKind::kString:
      return Make(pos, StringLiteral{StringValue(Take())});
    case TokenKind::kDate: {
      DateLiteral d;
      d.text = std::string(Take().value);
      ParseDateText(&d);
      return Make(pos, std::move(d));
    }
    case TokenKind::kLParen: {
      Take();
      ExprPtr inner = ParseExpr();
      Expect(TokenKind::kRParen, "')'");
      return Make(pos, ParenExpr{std::move(inner)});
    }
    case TokenKind::kDot: {
      Take();
      Token name = ExpectWord("a member name after '.'");
      return Make(pos,
                  MemberExpr{nullptr, std::string(name.text), name.suffix});
    }
    case TokenKind::kBang: {
      Take();
      Token name = ExpectWord("a name after '!'");
      return Make(pos, BangExpr{nullptr, std::string(name.text)});
    }
    case TokenKind::kIdentifier: {
      Token name = Take();
      return Make(pos, NameExpr{std::string(name.text), name.suffix});
    }
    case TokenKind::kKeyword:
      switch (t.keyword) {
        case Keyword::kTrue:
          Take();
          return Make(pos, BooleanLiteral{true});
        case Keyword::kFalse:
          Take();
          return Make(pos, BooleanLiteral{false});
        case Keyword::kNothing:
          Take();
          return Make(pos, NothingLiteral{});
        case Keyword::kEmpty:
          Take();
          return Make(pos, EmptyLiteral{});
        case Keyword::kNull:
          Take();
          return Make(pos, NullLiteral{});
        case Keyword::kMe:
        case Keyword::kDate:
        case Keyword::kString: {
          Token name = Take();
          return Make(pos, NameExpr{std::string(name.text), name.suffix});
        }
        case Keyword::kNew: {
          Take();
          return Make(pos, NewExpr{ParseDottedName("a class name after New")});
        }
        case Keyword::kTypeOf: {
          DepthGuard guard(this, &expression_depth_, "expression");
          Take();
          ExprPtr object = ParsePostfix(false);
          ExpectKw(Keyword::kIs, "Is");
          return Make(pos, TypeOfExpr{std::move(object),
                                      ParseDottedName("a type name after Is")});
        }
        case Keyword::kAddressOf: {
          Take();
          return Make(pos, AddressOfExpr{ParseDottedName(
                               "a procedure name after AddressOf")});
        }
        case Keyword::kNot: {
          // Not binds looser than comparisons: Not a = b is Not (a = b).
          DepthGuard guard(this, &expression_depth_, "expression");
          Take();
          ExprPtr operand = ParseBinary(kComparisonPrecedence);
          return Make(pos, UnaryExpr{UnaryOp::kNot, std::move(operand)});
        }
        default:
          break;
      }
      break;
    default:
      break;
  }
  Fail("an expression");
}

// "name (...) = value": an indexed assignment even with a blank before the
// parenthesis (at a statement's head a blank otherwise starts the
// arguments of a call: Foo (x)).
bool Parser::IndexedAssignmentAhead() {
  int depth = 0;
  for (size_t n = 0; n < kMaxLookahead; ++n) {
    const Token& t = Peek(n);
    if (t.kind == TokenKind::kNewline || t.kind == TokenKind::kEnd)
      return false;
    if (t.kind == TokenKind::kLParen) ++depth;
    if (t.kind == TokenKind::kRParen && --depth == 0) {
      return Peek(n + 1).kind == TokenKind::kEq;
    }
  }
  return false;
}

namespace {

// Line, Circle, PSet and Scale, the methods with points of their own.
std::optional<DrawMethod> DrawMethodNamed(std::string_view name) {
  if (EqualsIgnoringAsciiCase(name, "Line")) return DrawMethod::kLine;
  if (EqualsIgnoringAsciiCase(name, "Circle")) return DrawMethod::kCircle;
  if (EqualsIgnoringAsciiCase(name, "PSet")) return DrawMethod::kPSet;
  if (EqualsIgnoringAsciiCase(name, "Scale")) return DrawMethod::kScale;
  return std::nullopt;
}

// The method an `obj.Line`-like member names, when it names one.
std::optional<DrawMethod> DrawMethodMember(const Expression& e) {
  const auto* m = std::get_if<MemberExpr>(&e.node);
  if (m == nullptr || m->suffix != TypeSuffix::kNone) return std::nullopt;
  return DrawMethodNamed(m->name);
}

}  // namespace

bool Parser::DrawSyntaxAhead(DrawMethod method, size_t n) {
  if (IsKw(Keyword::kStep, n)) return method != DrawMethod::kScale;
  if (method == DrawMethod::kLine && Is(TokenKind::kMinus, n)) return true;
  if (!Is(TokenKind::kLParen, n)) return false;
  // The point's closing parenthesis, and what follows it.
  int depth = 0;
  for (size_t k = n; k < kMaxLookahead; ++k) {
    const Token& t = Peek(k);
    if (t.kind == TokenKind::kNewline || t.kind == TokenKind::kEnd)
      return false;
    if (t.kind == TokenKind::kLParen) ++depth;
    if (t.kind == TokenKind::kRParen && --depth == 0) {
      const Token& after = Peek(k + 1);
      switch (method) {
        case DrawMethod::kLine:
        case DrawMethod::kScale:
          return after.kind == TokenKind::kMinus;
        case DrawMethod::kCircle:
        case DrawMethod::kPSet:
          return after.kind == TokenKind::kComma ||
                 after.kind == TokenKind::kNewline ||
                 after.kind == TokenKind::kEnd ||
                 after.kind == TokenKind::kColon ||
                 (inline_if_ > 0 && IsKw(Keyword::kElse, k + 1));
      }
    }
  }
  return false;
}

DrawPoint Parser::ParseDrawPoint() {
  DrawPoint p;
  p.pos = HerePos();
  if (IsKw(Keyword::kStep)) {
    Take();
    p.step = true;
  }
  Expect(TokenKind::kLParen, "'(' before a point");
  p.x = ParseExpr();
  Expect(TokenKind::kComma, "',' between a point's x and y");
  p.y = ParseExpr();
  Expect(TokenKind::kRParen, "')' after a point");
  return p;
}

StatementPtr Parser::ParseDrawMethod(const Position& pos, DrawMethod method,
                                     ExprPtr object, bool in_with) {
  DrawMethodStmt s;
  s.method = method;
  s.object = std::move(object);
  s.in_with = in_with;
  switch (method) {
    case DrawMethod::kLine: {
      if (!Is(TokenKind::kMinus)) s.points.push_back(ParseDrawPoint());
      Expect(TokenKind::kMinus, "'-' between Line's points");
      s.points.push_back(ParseDrawPoint());
      if (!Is(TokenKind::kComma)) break;
      Take();
      // [color][, B|BF]: the colour may be omitted before B.
      Argument color;
      color.pos = HerePos();
      if (!Is(TokenKind::kComma) && !AtStatementEnd())
        color.value = ParseExpr();
      s.arguments.push_back(std::move(color));
      if (!Is(TokenKind::kComma)) break;
      Take();
      const Token& flag = Peek();
      if (IsWord(flag) && flag.suffix == TypeSuffix::kNone &&
          (EqualsIgnoringAsciiCase(flag.text, "B") ||
           EqualsIgnoringAsciiCase(flag.text, "BF"))) {
        s.box = flag.text.size() == 1 ? LineBox::kBox : LineBox::kFilled;
        Take();
      } else {
        Fail("B or BF");
      }
      break;
    }
    case DrawMethod::kCircle:
    case DrawMethod::kPSet: {
      s.points.push_back(ParseDrawPoint());
      if (!Is(TokenKind::kComma)) {
        if (method == DrawMethod::kCircle) Fail("',' and Circle's radius");
        break;
      }
      Take();
      s.arguments = ParseArguments(false);
      size_t most = method == DrawMethod::kCircle ? 5 : 1;
      for (const Argument& a : s.arguments) {
        if (!a.name.empty() || a.by_val || a.file_number)
          throw SyntaxError{a.pos, "expected a value"};
      }
      if (s.arguments.size() > most) {
        throw SyntaxError{s.arguments[most].pos,
                          method == DrawMethod::kCircle
                              ? "Circle takes at most radius, color, start, "
                                "end and aspect"
                              : "PSet takes only a color after its point"};
      }
      if (method == DrawMethod::kCircle && !s.arguments[0].value)
        throw SyntaxError{s.arguments[0].pos, "expected Circle's radius"};
      break;
    }
    case DrawMethod::kScale:
      if (AtStatementEnd()) break;
      s.points.push_back(ParseDrawPoint());
      Expect(TokenKind::kMinus, "'-' between Scale's corners");
      s.points.push_back(ParseDrawPoint());
      if (s.points[0].step || s.points[1].step)
        throw SyntaxError{s.points[0].step ? s.points[0].pos : s.points[1].pos,
                          "Scale's corners take no Step"};
      break;
  }
  return MakeStmt(pos, std::move(s));
}

ExprPtr Parser::ParsePostfix(bool statement_head) {
  Position pos = HerePos();
  ExprPtr e = ParsePrimary();
  while (true) {
    if (statement_head && DrawMethodMember(*e) &&
        DrawSyntaxAhead(*DrawMethodMember(*e), 0)) {
      // pic.Line (0, 0)-(1, 1): the points are no call's arguments.
      break;
    }
    if (Is(TokenKind::kDot) && IsWord(Peek(1))) {
      // "Move .Pos, 1" inside a With: a blank before the dot starts the
      // first argument, a member of the With object.
      if (statement_head && Peek().space_before) break;
      Take();
      Token name = Take();
      e = Make(pos,
               MemberExpr{std::move(e), std::string(name.text), name.suffix});
    } else if (Is(TokenKind::kBang) && IsWord(Peek(1))) {
      Take();
      Token name = Take();
      e = Make(pos, BangExpr{std::move(e), std::string(name.text)});
    } else if (Is(TokenKind::kLParen)) {
      if (statement_head && Peek().space_before && !IndexedAssignmentAhead())
        break;
      DepthGuard guard(this, &expression_depth_, "expression");
      Take();
      std::vector<Argument> args = ParseArguments(true);
      Expect(TokenKind::kRParen, "')'");
      e = Make(pos, CallExpr{std::move(e), std::move(args)});
    } else {
      break;
    }
  }
  return e;
}

std::vector<Argument> Parser::ParseArguments(bool in_parens) {
  std::vector<Argument> args;
  auto at_close = [&] {
    return in_parens ? Is(TokenKind::kRParen) : AtStatementEnd();
  };
  if (at_close()) return args;
  while (true) {
    Argument arg;
    arg.pos = HerePos();
    if (!Is(TokenKind::kComma) && !at_close()) {
      if (IsWord(Peek()) && Is(TokenKind::kColonEq, 1)) {
        arg.name = std::string(Take().text);
        Take();
      }
      if (IsKw(Keyword::kByVal)) {
        Take();
        arg.by_val = true;
      }
      if (Is(TokenKind::kHash)) {
        Take();
        arg.file_number = true;
      }
      arg.value = ParseExpr();
    }
    args.push_back(std::move(arg));
    if (!Is(TokenKind::kComma)) break;
    Take();
  }
  return args;
}

// ---------------------------------------------------------------------------
// Statements

Closer Parser::PeekCloser() {
  const Token& t = Peek();
  if (!IsWord(t) || t.suffix != TypeSuffix::kNone ||
      t.keyword == Keyword::kNone) {
    return Closer::kNone;
  }
  switch (t.keyword) {
    case Keyword::kElse:
      return Closer::kElse;
    case Keyword::kElseIf:
      return Closer::kElseIf;
    case Keyword::kCase:
      return Closer::kCase;
    case Keyword::kNext:
      return Closer::kNext;
    case Keyword::kLoop:
      return Closer::kLoop;
    case Keyword::kWend:
      return Closer::kWend;
    case Keyword::kEnd:
      if (IsKw(Keyword::kIf, 1)) return Closer::kEndIf;
      if (IsKw(Keyword::kSelect, 1)) return Closer::kEndSelect;
      if (IsKw(Keyword::kWith, 1)) return Closer::kEndWith;
      if (IsKw(Keyword::kSub, 1) || IsKw(Keyword::kFunction, 1) ||
          IsKw(Keyword::kProperty, 1)) {
        return Closer::kEndProcedure;
      }
      return Closer::kNone;
    default:
      break;
  }
  size_t n = 0;
  if (IsKw(Keyword::kPublic) || IsKw(Keyword::kPrivate) ||
      IsKw(Keyword::kFriend) || IsKw(Keyword::kGlobal)) {
    ++n;
  }
  if (IsKw(Keyword::kStatic, n)) ++n;
  if (IsKw(Keyword::kSub, n) || IsKw(Keyword::kFunction, n) ||
      (IsKw(Keyword::kProperty, n) &&
       (IsKw(Keyword::kGet, n + 1) || IsKw(Keyword::kLet, n + 1) ||
        IsKw(Keyword::kSet, n + 1)))) {
    return Closer::kProcedureHeader;
  }
  return Closer::kNone;
}

Block Parser::ParseBlock(Construct construct) {
  DepthGuard guard(this, &block_depth_, "blocks");
  constructs_.push_back(construct);
  int saved_inline = inline_if_;
  inline_if_ = 0;
  // Each block is a scope of its own for the #If blocks it holds, except
  // the body of an inactive branch, which TakeDirective opened.
  int saved_scope = scope_;
  if (construct != Construct::kDirective) scope_ = ++next_scope_;
  Block block;
  while (true) {
    if (pending_next_) {
      bool open_for = false;
      for (Construct c : constructs_)
        open_for = open_for || c == Construct::kFor;
      if (open_for) break;
      Report(HerePos(), "Next without For");
      pending_next_ = false;
      size_t start = Peek().offset;
      Position pos = HerePos();
      SkipToStatementEnd();
      block.push_back(MakeStmt(pos, InvalidStmt{TextFrom(start)}));
      continue;
    }
    SkipSeparators();
    if (Is(TokenKind::kEnd)) break;
    if (Is(TokenKind::kDirective)) {
      if (!TakeDirective(&block, construct == Construct::kDirective)) break;
      continue;
    }
    Closer closer = PeekCloser();
    if (closer != Closer::kNone) {
      bool accepted = false;
      for (Construct c : constructs_) accepted = accepted || Accepts(c, closer);
      if (accepted) break;
      Position pos = HerePos();
      size_t start = Peek().offset;
      Report(pos, StrayCloserMessage(closer));
      Take();
      SkipToStatementEnd();
      block.push_back(MakeStmt(pos, InvalidStmt{TextFrom(start)}));
      continue;
    }
    StatementPtr s = ParseStatement();
    if (s != nullptr) block.push_back(std::move(s));
  }
  scope_ = saved_scope;
  inline_if_ = saved_inline;
  constructs_.pop_back();
  return block;
}

StatementPtr Parser::ParseStatement() {
  const Token& first = Peek();
  size_t start = first.offset;
  Position pos = Pos(first);
  expression_nodes_ = 0;
  unclosed_block_ = false;
  try {
    StatementPtr s = ParseStatementInner();
    bool label = s != nullptr && std::holds_alternative<LabelStmt>(s->node);
    if (!label && !pending_next_ && !unclosed_block_ && !AtStatementEnd()) {
      Fail("end of statement");
    }
    unclosed_block_ = false;
    return s;
  } catch (const SyntaxError& e) {
    Report(e);
    SkipToStatementEnd();
    return MakeStmt(pos, InvalidStmt{TextFrom(start)});
  }
}

// A contextual word starts its statement unless it is used as a name:
// "Name = x", "Open.x", "Close(1)" without a blank.
bool Parser::StatementWord(Keyword keyword) {
  if (!IsKw(keyword)) return false;
  const Token& next = Peek(1);
  switch (next.kind) {
    case TokenKind::kEq:
    case TokenKind::kDot:
    case TokenKind::kBang:
    case TokenKind::kColonEq:
      return false;
    case TokenKind::kLParen:
      return next.space_before;
    default:
      return true;
  }
}

// A contextual word followed by operands: Name a As b, Error 5, and Put
// and Seek, whose file number may come with or without #: Put 1, , x.
bool Parser::StatementWordWithOperands(Keyword keyword) {
  if (!StatementWord(keyword)) return false;
  const Token& next = Peek(1);
  return next.kind != TokenKind::kNewline && next.kind != TokenKind::kEnd &&
         next.kind != TokenKind::kColon;
}

StatementPtr Parser::ParseStatementInner() {
  const Token& t = Peek();
  Position pos = Pos(t);
  size_t start = t.offset;
  if (t.kind == TokenKind::kLabel || t.kind == TokenKind::kLineNumber) {
    Token label = Take();
    return MakeStmt(pos, LabelStmt{std::string(label.text),
                                   label.kind == TokenKind::kLineNumber});
  }
  if (t.kind == TokenKind::kKeyword) {
    switch (t.keyword) {
      case Keyword::kDim: {
        Take();
        VariableDecl decl{Visibility::kDefault, false, ParseVariableList()};
        return MakeStmt(pos, LocalDeclStmt{std::make_unique<Declaration>(
                                 Declaration{pos, std::move(decl)})});
      }
      case Keyword::kStatic: {
        Take();
        VariableDecl decl{Visibility::kDefault, true, ParseVariableList()};
        return MakeStmt(pos, LocalDeclStmt{std::make_unique<Declaration>(
                                 Declaration{pos, std::move(decl)})});
      }
      case Keyword::kConst: {
        Take();
        return MakeStmt(
            pos, LocalDeclStmt{std::make_unique<Declaration>(
                     Declaration{pos, ParseConst(Visibility::kDefault)})});
      }
      case Keyword::kReDim:
        return ParseReDim(pos);
      case Keyword::kIf:
        return ParseIf(pos, start);
      case Keyword::kSelect:
        return ParseSelect(pos);
      case Keyword::kFor:
        return ParseFor(pos);
      case Keyword::kDo:
        return ParseDo(pos);
      case Keyword::kWhile: {
        Take();
        WhileStmt s;
        try {
          s.condition = ParseExpr();
          if (!AtStatementEnd()) Fail("end of statement");
        } catch (const SyntaxError& e) {
          Report(e);
          SkipToStatementEnd();
          if (s.condition == nullptr)
            s.condition = Make(pos, InvalidExpr{TextFrom(start)});
        }
        s.body = ParseBlock(Construct::kWhile);
        if (IsKw(Keyword::kWend)) {
          Take();
        } else {
          Report(pos, "While without Wend");
          unclosed_block_ = true;
        }
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kWith: {
        Take();
        WithStmt s;
        try {
          s.object = ParseExpr();
          if (!AtStatementEnd()) Fail("end of statement");
        } catch (const SyntaxError& e) {
          Report(e);
          SkipToStatementEnd();
          if (s.object == nullptr)
            s.object = Make(pos, InvalidExpr{TextFrom(start)});
        }
        s.body = ParseBlock(Construct::kWith);
        ExpectEnd(Keyword::kWith, pos, "With without End With");
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kExit: {
        Take();
        ExitKind kind;
        if (IsKw(Keyword::kSub)) {
          kind = ExitKind::kSub;
        } else if (IsKw(Keyword::kFunction)) {
          kind = ExitKind::kFunction;
        } else if (IsKw(Keyword::kProperty)) {
          kind = ExitKind::kProperty;
        } else if (IsKw(Keyword::kFor)) {
          kind = ExitKind::kFor;
        } else if (IsKw(Keyword::kDo)) {
          kind = ExitKind::kDo;
        } else {
          Fail("Sub, Function, Property, For or Do after Exit");
        }
        Take();
        return MakeStmt(pos, ExitStmt{kind});
      }
      case Keyword::kGoTo:
        Take();
        return MakeStmt(pos, GoToStmt{ParseLabelName()});
      case Keyword::kGoSub:
        Take();
        return MakeStmt(pos, GoSubStmt{ParseLabelName()});
      case Keyword::kReturn:
        Take();
        return MakeStmt(pos, ReturnStmt{});
      case Keyword::kOn:
        return ParseOn(pos);
      case Keyword::kResume: {
        Take();
        ResumeStmt s;
        if (AtStatementEnd()) {
          s.kind = ResumeKind::kResume;
        } else if (IsKw(Keyword::kNext)) {
          Take();
          s.kind = ResumeKind::kNext;
        } else if (Is(TokenKind::kInteger) && Peek().int_value == 0) {
          Take();
          s.kind = ResumeKind::kResume;
        } else {
          s.kind = ResumeKind::kLabel;
          s.label = ParseLabelName();
        }
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kErase: {
        Take();
        EraseStmt s;
        do {
          if (!s.arrays.empty()) Take();
          s.arrays.push_back(ParsePostfix(false));
        } while (Is(TokenKind::kComma));
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kSet: {
        Take();
        SetStmt s;
        s.target = ParsePostfix(false);
        Expect(TokenKind::kEq, "'='");
        s.value = ParseExpr();
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kLet: {
        Take();
        AssignStmt s;
        s.has_let = true;
        s.target = ParsePostfix(false);
        Expect(TokenKind::kEq, "'='");
        s.value = ParseExpr();
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kCall: {
        Take();
        CallStmt s;
        s.call_keyword = true;
        ExprPtr e = ParsePostfix(false);
        if (auto* call = std::get_if<CallExpr>(&e->node)) {
          s.parenthesized = true;
          s.callee = std::move(call->callee);
          s.arguments = std::move(call->arguments);
        } else {
          s.callee = std::move(e);
        }
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kEnd:
        Take();
        return MakeStmt(pos, EndStmt{});
      case Keyword::kStop:
        Take();
        return MakeStmt(pos, StopStmt{});
      case Keyword::kLSet:
      case Keyword::kRSet: {
        LSetStmt s;
        s.is_rset = Take().keyword == Keyword::kRSet;
        s.target = ParsePostfix(false);
        Expect(TokenKind::kEq, "'='");
        s.value = ParseExpr();
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kRaiseEvent: {
        Take();
        RaiseEventStmt s;
        s.name = std::string(ExpectIdentifier("an event name").text);
        if (Is(TokenKind::kLParen)) {
          Take();
          s.arguments = ParseArguments(true);
          Expect(TokenKind::kRParen, "')'");
        }
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kGet: {
        Take();
        GetStmt s;
        s.file_number = ParseFileNumber();
        Expect(TokenKind::kComma, "','");
        if (!Is(TokenKind::kComma)) s.record = ParseExpr();
        Expect(TokenKind::kComma, "','");
        s.variable = ParseExpr();
        return MakeStmt(pos, std::move(s));
      }
      case Keyword::kMe:
      case Keyword::kDate:
      case Keyword::kString:
        return ParseAssignOrCall(pos);
      default:
        Fail("a statement");
    }
  }
  // Line (0, 0)-(1, 1) inside a form: the form's own drawing method.
  if (t.kind == TokenKind::kIdentifier && t.suffix == TypeSuffix::kNone) {
    if (std::optional<DrawMethod> method = DrawMethodNamed(t.text);
        method && DrawSyntaxAhead(*method, 1)) {
      Take();
      return ParseDrawMethod(pos, *method, nullptr, false);
    }
  }
  // Most statements start with a plain name: an assignment or a call.
  if (t.kind == TokenKind::kIdentifier && t.keyword == Keyword::kNone) {
    return ParseAssignOrCall(pos);
  }
  if (t.kind == TokenKind::kIdentifier) {
    if (IsKw(Keyword::kAttribute) && procedure_attributes_ != nullptr &&
        IsWord(Peek(1))) {
      // Kept with the procedure's header, not with its body.
      NodeArenaScope scope(module_nodes_);
      procedure_attributes_->push_back(ParseAttribute());
      return nullptr;
    }
    if (IsKw(Keyword::kDebug) && Is(TokenKind::kDot, 1)) {
      if (IsKw(Keyword::kPrint, 2)) {
        Take();
        Take();
        Take();
        return MakeStmt(pos, DebugPrintStmt{ParseOutputList()});
      }
      if (IsWord(Peek(2)) && EqualsIgnoringAsciiCase(Peek(2).text, "Assert") &&
          Peek(2).suffix == TypeSuffix::kNone) {
        Take();
        Take();
        Take();
        return MakeStmt(pos, DebugAssertStmt{ParseExpr()});
      }
    }
    if (StatementWord(Keyword::kOpen)) return ParseOpen(pos);
    if (StatementWord(Keyword::kClose)) {
      Take();
      CloseStmt s;
      while (!AtStatementEnd()) {
        s.file_numbers.push_back(ParseFileNumber());
        if (!Is(TokenKind::kComma)) break;
        Take();
      }
      return MakeStmt(pos, std::move(s));
    }
    if (IsKw(Keyword::kPrint) && Is(TokenKind::kHash, 1)) {
      Take();
      PrintFileStmt s;
      s.file_number = ParseFileNumber();
      if (Is(TokenKind::kComma)) {
        Take();
        s.items = ParseOutputList();
      }
      return MakeStmt(pos, std::move(s));
    }
    if (StatementWord(Keyword::kPrint) && !Is(TokenKind::kHash, 1)) {
      Take();
      return MakeStmt(pos, PrintMethodStmt{nullptr, ParseOutputList()});
    }
    if (IsKw(Keyword::kWrite) && Is(TokenKind::kHash, 1)) {
      Take();
      WriteFileStmt s;
      s.file_number = ParseFileNumber();
      if (Is(TokenKind::kComma)) {
        Take();
        s.items = ParseOutputList();
      }
      return MakeStmt(pos, std::move(s));
    }
    if (IsKw(Keyword::kInput) && Is(TokenKind::kHash, 1)) {
      Take();
      InputFileStmt s;
      s.file_number = ParseFileNumber();
      Expect(TokenKind::kComma, "','");
      do {
        if (!s.targets.empty()) Take();
        s.targets.push_back(ParseExpr());
      } while (Is(TokenKind::kComma));
      return MakeStmt(pos, std::move(s));
    }
    if (IsKw(Keyword::kLine) && IsKw(Keyword::kInput, 1) &&
        Is(TokenKind::kHash, 2)) {
      Take();
      Take();
      LineInputStmt s;
      s.file_number = ParseFileNumber();
      Expect(TokenKind::kComma, "','");
      s.target = ParseExpr();
      return MakeStmt(pos, std::move(s));
    }
    if (StatementWordWithOperands(Keyword::kPut)) {
      Take();
      PutStmt s;
      s.file_number = ParseFileNumber();
      Expect(TokenKind::kComma, "','");
      if (!Is(TokenKind::kComma)) s.record = ParseExpr();
      Expect(TokenKind::kComma, "','");
      s.variable = ParseExpr();
      return MakeStmt(pos, std::move(s));
    }
    if (StatementWordWithOperands(Keyword::kSeek)) {
      Take();
      SeekStmt s;
      s.file_number = ParseFileNumber();
      Expect(TokenKind::kComma, "','");
      s.position = ParseExpr();
      return MakeStmt(pos, std::move(s));
    }
    if (StatementWordWithOperands(Keyword::kName)) {
      Take();
      NameStmt s;
      s.old_path = ParseExpr();
      ExpectKw(Keyword::kAs, "As");
      s.new_path = ParseExpr();
      return MakeStmt(pos, std::move(s));
    }
    if (StatementWordWithOperands(Keyword::kError)) {
      Take();
      return MakeStmt(pos, ErrorStmt{ParseExpr()});
    }
    return ParseAssignOrCall(pos);
  }
  if (t.kind == TokenKind::kDot || t.kind == TokenKind::kBang) {
    return ParseAssignOrCall(pos);
  }
  Fail("a statement");
}

StatementPtr Parser::ParseAssignOrCall(const Position& pos) {
  ExprPtr head = ParsePostfix(true);
  bool callable = std::holds_alternative<NameExpr>(head->node) ||
                  std::holds_alternative<MemberExpr>(head->node) ||
                  std::holds_alternative<BangExpr>(head->node) ||
                  std::holds_alternative<CallExpr>(head->node);
  if (!callable)
    throw SyntaxError{pos, "expected a statement, found an expression"};
  if (std::optional<DrawMethod> method = DrawMethodMember(*head);
      method && DrawSyntaxAhead(*method, 0)) {
    auto& member = std::get<MemberExpr>(head->node);
    bool in_with = member.object == nullptr;
    return ParseDrawMethod(pos, *method, std::move(member.object), in_with);
  }
  if (auto* member = std::get_if<MemberExpr>(&head->node);
      member != nullptr && member->object != nullptr &&
      member->suffix == TypeSuffix::kNone &&
      EqualsIgnoringAsciiCase(member->name, "Print") && !Is(TokenKind::kEq)) {
    return MakeStmt(
        pos, PrintMethodStmt{std::move(member->object), ParseOutputList()});
  }
  if (Is(TokenKind::kEq)) {
    Take();
    ExprPtr value = ParseExpr();
    if (auto* call = std::get_if<CallExpr>(&head->node)) {
      auto* name = std::get_if<NameExpr>(&call->callee->node);
      if (name != nullptr && EqualsIgnoringAsciiCase(name->name, "Mid") &&
          (name->suffix == TypeSuffix::kNone ||
           name->suffix == TypeSuffix::kString)) {
        size_t n = call->arguments.size();
        bool named = false;
        for (const Argument& a : call->arguments) {
          named = named || !a.name.empty() || a.value == nullptr;
        }
        if (n < 2 || n > 3 || named) {
          throw SyntaxError{pos, "Mid statement needs 2 or 3 arguments"};
        }
        MidAssignStmt s;
        s.dollar = name->suffix == TypeSuffix::kString;
        s.target = std::move(call->arguments[0].value);
        s.start = std::move(call->arguments[1].value);
        if (n == 3) s.length = std::move(call->arguments[2].value);
        s.value = std::move(value);
        return MakeStmt(pos, std::move(s));
      }
    }
    return MakeStmt(pos, AssignStmt{std::move(head), std::move(value), false});
  }
  CallStmt s;
  if (AtStatementEnd()) {
    if (auto* call = std::get_if<CallExpr>(&head->node)) {
      s.callee = std::move(call->callee);
      s.arguments = std::move(call->arguments);
      if (s.arguments.size() == 1 && s.arguments[0].name.empty() &&
          s.arguments[0].value != nullptr && !s.arguments[0].by_val &&
          !s.arguments[0].file_number) {
        // Foo(x) as a statement: the parentheses belong to the argument.
        Position arg_pos = s.arguments[0].value->pos;
        s.arguments[0].value =
            Make(arg_pos, ParenExpr{std::move(s.arguments[0].value)});
      } else {
        s.parenthesized = true;
      }
    } else {
      s.callee = std::move(head);
    }
    return MakeStmt(pos, std::move(s));
  }
  if (std::holds_alternative<CallExpr>(head->node)) Fail("end of statement");
  s.callee = std::move(head);
  s.arguments = ParseArguments(false);
  return MakeStmt(pos, std::move(s));
}

StatementPtr Parser::ParseIf(const Position& pos, size_t start) {
  Take();  // If
  IfStmt s;
  IfBranch first;
  first.pos = pos;
  try {
    first.condition = ParseExpr();
    ExpectKw(Keyword::kThen, "Then");
  } catch (const SyntaxError& e) {
    // A bad condition: keep the block structure when the line is a block
    // If ("If ... Then" alone), else drop the whole single-line If.
    bool then_seen = false;
    bool after_then = false;
    while (!AtLineEnd()) {
      Token t = Take();
      if (then_seen) after_then = true;
      if (t.kind == TokenKind::kKeyword && t.keyword == Keyword::kThen)
        then_seen = true;
    }
    Report(e);
    if (after_then || !then_seen) {
      return MakeStmt(pos, InvalidStmt{TextFrom(start)});
    }
    first.condition = Make(pos, InvalidExpr{TextFrom(start)});
  }
  if (!AtLineEnd()) {
    DepthGuard guard(this, &block_depth_, "blocks");
    s.single_line = true;
    ++inline_if_;
    first.body = ParseInlineBody();
    s.branches.push_back(std::move(first));
    if (IsKw(Keyword::kElse)) {
      Take();
      s.has_else = true;
      s.else_body = ParseInlineBody();
    }
    --inline_if_;
    return MakeStmt(pos, std::move(s));
  }
  first.body = ParseBlock(Construct::kIf);
  s.branches.push_back(std::move(first));
  while (true) {
    if (IsKw(Keyword::kElseIf) && !s.has_else) {
      IfBranch branch;
      branch.pos = HerePos();
      size_t branch_start = Peek().offset;
      Take();
      try {
        branch.condition = ParseExpr();
        ExpectKw(Keyword::kThen, "Then");
        if (!AtStatementEnd()) Fail("end of statement");
      } catch (const SyntaxError& e) {
        Report(e);
        SkipToStatementEnd();
        if (branch.condition == nullptr) {
          branch.condition =
              Make(branch.pos, InvalidExpr{TextFrom(branch_start)});
        }
      }
      branch.body = ParseBlock(Construct::kIf);
      s.branches.push_back(std::move(branch));
    } else if (IsKw(Keyword::kElse) && !s.has_else) {
      Take();
      s.has_else = true;
      s.else_body = ParseBlock(Construct::kIf);
    } else {
      ExpectEnd(Keyword::kIf, pos, "If without End If");
      break;
    }
  }
  return MakeStmt(pos, std::move(s));
}

// The statements of a single-line If after Then or Else, up to Else or the
// line end. A bare line number stands for GoTo it: If x Then 100.
Block Parser::ParseInlineBody() {
  Block block;
  if (Is(TokenKind::kInteger)) {
    Position pos = HerePos();
    Token n = Take();
    block.push_back(MakeStmt(pos, GoToStmt{std::string(n.text)}));
    return block;
  }
  while (true) {
    while (Is(TokenKind::kColon)) Take();
    if (AtLineEnd() || IsKw(Keyword::kElse)) break;
    StatementPtr s = ParseStatement();
    if (s != nullptr) block.push_back(std::move(s));
  }
  return block;
}

bool Parser::ExpectEnd(Keyword second, const Position& opener,
                       const char* message) {
  if (IsKw(Keyword::kEnd) && IsKw(second, 1)) {
    Take();
    Take();
    return true;
  }
  Report(opener, message);
  unclosed_block_ = true;
  return false;
}

StatementPtr Parser::ParseSelect(const Position& pos) {
  size_t start = Peek().offset;
  Take();  // Select
  SelectCaseStmt s;
  try {
    ExpectKw(Keyword::kCase, "Case");
    s.subject = ParseExpr();
    if (!AtStatementEnd()) Fail("end of statement");
  } catch (const SyntaxError& e) {
    Report(e);
    SkipToStatementEnd();
    if (s.subject == nullptr)
      s.subject = Make(pos, InvalidExpr{TextFrom(start)});
  }
  while (true) {
    SkipSeparators();
    if (IsKw(Keyword::kCase)) {
      CaseClause clause;
      clause.pos = HerePos();
      Take();
      if (IsKw(Keyword::kElse)) {
        Take();
        clause.is_else = true;
      } else {
        try {
          while (true) {
            CaseTest test;
            test.pos = HerePos();
            BinaryOp op = BinaryOp::kEq;
            bool is = IsKw(Keyword::kIs);
            if (is) Take();
            if (BinaryPrecedence(Peek(), &op) == kComparisonPrecedence &&
                !IsWord(Peek())) {
              // Case Is > 3 (VB also takes Case > 3)
              Take();
              test.kind = CaseTestKind::kIs;
              test.op = op;
              test.value = ParseExpr();
            } else if (is) {
              Fail("a comparison operator after Is");
            } else {
              test.value = ParseExpr();
              if (IsKw(Keyword::kTo)) {
                Take();
                test.kind = CaseTestKind::kRange;
                test.upper = ParseExpr();
              }
            }
            clause.tests.push_back(std::move(test));
            if (!Is(TokenKind::kComma)) break;
            Take();
          }
          if (!AtStatementEnd()) Fail("end of statement");
        } catch (const SyntaxError& e) {
          Report(e);
          SkipToStatementEnd();
        }
      }
      clause.body = ParseBlock(Construct::kSelect);
      s.clauses.push_back(std::move(clause));
      continue;
    }
    if (IsKw(Keyword::kEnd) && IsKw(Keyword::kSelect, 1)) {
      Take();
      Take();
      break;
    }
    Closer closer = PeekCloser();
    if (Is(TokenKind::kEnd) || closer != Closer::kNone) {
      Report(pos, "Select Case without End Select");
      unclosed_block_ = true;
      break;
    }
    Report(HerePos(), "expected Case, found " + Describe(Peek()));
    SkipToStatementEnd();
  }
  return MakeStmt(pos, std::move(s));
}

StatementPtr Parser::ParseFor(const Position& pos) {
  size_t start = Peek().offset;
  Take();  // For
  if (IsKw(Keyword::kEach)) {
    Take();
    ForEachStmt s;
    try {
      s.element = ParsePostfix(false);
      ExpectKw(Keyword::kIn, "In");
      s.collection = ParseExpr();
      if (!AtStatementEnd()) Fail("end of statement");
    } catch (const SyntaxError& e) {
      Report(e);
      SkipToStatementEnd();
      if (s.element == nullptr)
        s.element = Make(pos, InvalidExpr{TextFrom(start)});
      if (s.collection == nullptr)
        s.collection = Make(pos, InvalidExpr{TextFrom(start)});
    }
    s.body = ParseBlock(Construct::kFor);
    ParseNextClause(pos);
    return MakeStmt(pos, std::move(s));
  }
  ForStmt s;
  try {
    s.counter = ParsePostfix(false);
    Expect(TokenKind::kEq, "'='");
    s.start = ParseExpr();
    ExpectKw(Keyword::kTo, "To");
    s.end = ParseExpr();
    if (IsKw(Keyword::kStep)) {
      Take();
      s.step = ParseExpr();
    }
    if (!AtStatementEnd()) Fail("end of statement");
  } catch (const SyntaxError& e) {
    Report(e);
    SkipToStatementEnd();
    if (s.counter == nullptr)
      s.counter = Make(pos, InvalidExpr{TextFrom(start)});
    if (s.start == nullptr) s.start = Make(pos, InvalidExpr{TextFrom(start)});
    if (s.end == nullptr) s.end = Make(pos, InvalidExpr{TextFrom(start)});
  }
  s.body = ParseBlock(Construct::kFor);
  ParseNextClause(pos);
  return MakeStmt(pos, std::move(s));
}

// Next, Next i, or Next j, i (which also closes the enclosing For).
void Parser::ParseNextClause(const Position& for_pos) {
  bool variable;
  if (pending_next_) {
    pending_next_ = false;
    variable = true;
  } else if (IsKw(Keyword::kNext)) {
    Take();
    variable = !AtStatementEnd();
  } else {
    Report(for_pos, "For without Next");
    unclosed_block_ = true;
    return;
  }
  if (!variable) return;
  try {
    ParsePostfix(false);
    if (Is(TokenKind::kComma)) {
      Take();
      pending_next_ = true;
    } else if (!AtStatementEnd()) {
      Fail("end of statement");
    }
  } catch (const SyntaxError& e) {
    Report(e);
    SkipToStatementEnd();
  }
}

StatementPtr Parser::ParseDo(const Position& pos) {
  size_t start = Peek().offset;
  Take();  // Do
  DoLoopStmt s;
  try {
    if (IsKw(Keyword::kWhile) || IsKw(Keyword::kUntil)) {
      s.condition_kind = Take().keyword == Keyword::kWhile
                             ? LoopCondition::kWhile
                             : LoopCondition::kUntil;
      s.condition = ParseExpr();
    }
    if (!AtStatementEnd()) Fail("end of statement");
  } catch (const SyntaxError& e) {
    Report(e);
    SkipToStatementEnd();
    if (s.condition_kind != LoopCondition::kNone && s.condition == nullptr) {
      s.condition = Make(pos, InvalidExpr{TextFrom(start)});
    }
  }
  s.body = ParseBlock(Construct::kDo);
  if (!IsKw(Keyword::kLoop)) {
    Report(pos, "Do without Loop");
    unclosed_block_ = true;
    return MakeStmt(pos, std::move(s));
  }
  Take();
  if (IsKw(Keyword::kWhile) || IsKw(Keyword::kUntil)) {
    Position cond_pos = HerePos();
    LoopCondition kind = Take().keyword == Keyword::kWhile
                             ? LoopCondition::kWhile
                             : LoopCondition::kUntil;
    try {
      ExprPtr condition = ParseExpr();
      if (s.condition_kind != LoopCondition::kNone) {
        Report(cond_pos, "a loop condition after both Do and Loop");
      } else {
        s.condition_kind = kind;
        s.condition = std::move(condition);
        s.test_at_end = true;
      }
      if (!AtStatementEnd()) Fail("end of statement");
    } catch (const SyntaxError& e) {
      Report(e);
      SkipToStatementEnd();
    }
  }
  return MakeStmt(pos, std::move(s));
}

std::string Parser::ParseLabelName() {
  if (Is(TokenKind::kIdentifier) && Peek().suffix == TypeSuffix::kNone) {
    return std::string(Take().text);
  }
  if (Is(TokenKind::kInteger) && Peek().suffix == TypeSuffix::kNone) {
    return std::string(Take().text);
  }
  Fail("a label or line number");
}

StatementPtr Parser::ParseOn(const Position& pos) {
  Take();  // On
  if (IsKw(Keyword::kLocal) && IsKw(Keyword::kError, 1)) Take();
  if (IsKw(Keyword::kError)) {
    Take();
    OnErrorStmt s;
    if (IsKw(Keyword::kResume)) {
      Take();
      ExpectKw(Keyword::kNext, "Next");
      s.kind = OnErrorKind::kResumeNext;
    } else {
      ExpectKw(Keyword::kGoTo, "GoTo or Resume Next");
      if (Is(TokenKind::kInteger) && Peek().int_value == 0) {
        Take();
        s.kind = OnErrorKind::kGoToZero;
      } else if (Is(TokenKind::kMinus) && Is(TokenKind::kInteger, 1) &&
                 Peek(1).int_value == 1) {
        Take();
        Take();
        s.kind = OnErrorKind::kGoToMinusOne;
      } else {
        s.kind = OnErrorKind::kGoToLabel;
        s.label = ParseLabelName();
      }
    }
    return MakeStmt(pos, std::move(s));
  }
  OnGoToStmt s;
  s.selector = ParseExpr();
  if (IsKw(Keyword::kGoSub)) {
    s.is_gosub = true;
  } else if (!IsKw(Keyword::kGoTo)) {
    Fail("GoTo or GoSub");
  }
  Take();
  do {
    if (!s.labels.empty()) Take();
    s.labels.push_back(ParseLabelName());
  } while (Is(TokenKind::kComma));
  return MakeStmt(pos, std::move(s));
}

StatementPtr Parser::ParseReDim(const Position& pos) {
  Take();  // ReDim
  ReDimStmt s;
  if (IsKw(Keyword::kPreserve)) {
    Take();
    s.preserve = true;
  }
  do {
    if (!s.items.empty()) Take();
    ReDimItem item;
    item.pos = HerePos();
    Position target_pos = item.pos;
    if (Is(TokenKind::kDot)) {
      Take();
      Token name = ExpectWord("an array name");
      item.target = Make(
          target_pos, MemberExpr{nullptr, std::string(name.text), name.suffix});
    } else {
      Token name = ExpectIdentifier("an array name");
      item.target =
          Make(target_pos, NameExpr{std::string(name.text), name.suffix});
    }
    for (;;) {
      if (Is(TokenKind::kDot) && IsWord(Peek(1))) {
        Take();
        Token name = Take();
        item.target =
            Make(target_pos, MemberExpr{std::move(item.target),
                                        std::string(name.text), name.suffix});
        continue;
      }
      Expect(TokenKind::kLParen, "'('");
      item.bounds = ParseBounds();
      Expect(TokenKind::kRParen, "')'");
      if (!Is(TokenKind::kDot)) break;
      // Players(i).Items(n): the parentheses were an element's index.
      item.target = ReDimElement(target_pos, std::move(item.target),
                                 std::move(item.bounds));
      item.bounds.clear();
    }
    if (IsKw(Keyword::kAs)) item.type = ParseAsType();
    s.items.push_back(std::move(item));
  } while (Is(TokenKind::kComma));
  return MakeStmt(pos, std::move(s));
}

ExprPtr Parser::ReDimElement(const Position& pos, ExprPtr array,
                             std::vector<ArrayBound> bounds) {
  CallExpr call;
  call.callee = std::move(array);
  for (ArrayBound& b : bounds) {
    if (b.lower) throw SyntaxError{pos, "an index cannot hold To"};
    Argument a;
    a.pos = pos;
    a.value = std::move(b.upper);
    call.arguments.push_back(std::move(a));
  }
  return Make(pos, std::move(call));
}

ExprPtr Parser::ParseFileNumber() {
  if (Is(TokenKind::kHash)) Take();
  return ParseExpr();
}

StatementPtr Parser::ParseOpen(const Position& pos) {
  Take();  // Open
  OpenStmt s;
  s.path = ParseExpr();
  if (IsKw(Keyword::kFor)) {
    Take();
    s.mode_given = true;
    if (IsKw(Keyword::kInput)) {
      s.mode = OpenMode::kInput;
    } else if (IsKw(Keyword::kOutput)) {
      s.mode = OpenMode::kOutput;
    } else if (IsKw(Keyword::kAppend)) {
      s.mode = OpenMode::kAppend;
    } else if (IsKw(Keyword::kBinary)) {
      s.mode = OpenMode::kBinary;
    } else if (IsKw(Keyword::kRandom)) {
      s.mode = OpenMode::kRandom;
    } else {
      Fail("Input, Output, Append, Binary or Random");
    }
    Take();
  }
  if (IsKw(Keyword::kAccess)) {
    Take();
    if (IsKw(Keyword::kRead)) {
      Take();
      s.access = OpenAccess::kRead;
      if (IsKw(Keyword::kWrite)) {
        Take();
        s.access = OpenAccess::kReadWrite;
      }
    } else if (IsKw(Keyword::kWrite)) {
      Take();
      s.access = OpenAccess::kWrite;
    } else {
      Fail("Read or Write after Access");
    }
  }
  if (IsKw(Keyword::kShared)) {
    Take();
    s.lock = OpenLock::kShared;
  } else if (IsKw(Keyword::kLock)) {
    Take();
    if (IsKw(Keyword::kRead)) {
      Take();
      s.lock = OpenLock::kLockRead;
      if (IsKw(Keyword::kWrite)) {
        Take();
        s.lock = OpenLock::kLockReadWrite;
      }
    } else if (IsKw(Keyword::kWrite)) {
      Take();
      s.lock = OpenLock::kLockWrite;
    } else {
      Fail("Read or Write after Lock");
    }
  }
  ExpectKw(Keyword::kAs, "As");
  s.file_number = ParseFileNumber();
  if (IsKw(Keyword::kLen)) {
    Take();
    Expect(TokenKind::kEq, "'='");
    s.record_length = ParseExpr();
  }
  return MakeStmt(pos, std::move(s));
}

// Items of Print/Write: expressions, Spc(n), Tab(n), Tab, each followed by
// ";", "," or nothing. Two items with nothing between them are taken as
// separated by ";", as VB does.
std::vector<OutputItem> Parser::ParseOutputList() {
  std::vector<OutputItem> items;
  while (!AtStatementEnd()) {
    if (Is(TokenKind::kSemicolon) || Is(TokenKind::kComma)) {
      if (items.empty() || items.back().separator != OutputSeparator::kNone) {
        OutputItem empty;
        empty.pos = HerePos();
        items.push_back(std::move(empty));
      }
      items.back().separator = Take().kind == TokenKind::kSemicolon
                                   ? OutputSeparator::kSemicolon
                                   : OutputSeparator::kComma;
      continue;
    }
    if (!items.empty() && items.back().separator == OutputSeparator::kNone) {
      items.back().separator = OutputSeparator::kSemicolon;
    }
    OutputItem item;
    item.pos = HerePos();
    if ((IsKw(Keyword::kSpc) || IsKw(Keyword::kTab)) &&
        Is(TokenKind::kLParen, 1)) {
      item.kind = Take().keyword == Keyword::kSpc ? OutputItemKind::kSpc
                                                  : OutputItemKind::kTab;
      Take();
      item.value = ParseExpr();
      Expect(TokenKind::kRParen, "')'");
    } else if (IsKw(Keyword::kTab)) {
      Take();
      item.kind = OutputItemKind::kTab;
    } else {
      item.value = ParseExpr();
    }
    items.push_back(std::move(item));
  }
  return items;
}

// ---------------------------------------------------------------------------
// Declarations

std::vector<Variable> Parser::ParseVariableList() {
  std::vector<Variable> variables;
  do {
    if (!variables.empty()) Take();
    variables.push_back(ParseVariable());
  } while (Is(TokenKind::kComma));
  return variables;
}

Variable Parser::ParseVariable(bool field) {
  Variable v;
  v.pos = HerePos();
  if (!field && IsKw(Keyword::kWithEvents)) {
    Take();
    v.with_events = true;
  }
  Token name = field ? ExpectWord("a member name")
                     : ExpectIdentifier("a variable name");
  v.name = std::string(name.text);
  v.suffix = name.suffix;
  if (Is(TokenKind::kLParen)) {
    Take();
    v.is_array = true;
    v.bounds = ParseBounds();
    Expect(TokenKind::kRParen, "')'");
  }
  if (IsKw(Keyword::kAs)) v.type = ParseAsType();
  return v;
}

std::vector<ArrayBound> Parser::ParseBounds() {
  std::vector<ArrayBound> bounds;
  if (Is(TokenKind::kRParen)) return bounds;
  do {
    if (!bounds.empty()) Take();
    ArrayBound b;
    b.upper = ParseExpr();
    if (IsKw(Keyword::kTo)) {
      Take();
      b.lower = std::move(b.upper);
      b.upper = ParseExpr();
    }
    bounds.push_back(std::move(b));
  } while (Is(TokenKind::kComma));
  return bounds;
}

TypeRef Parser::ParseAsType() {
  Take();  // As
  TypeRef type;
  type.pos = HerePos();
  if (IsKw(Keyword::kNew)) {
    Take();
    type.is_new = true;
  }
  type.name = ParseDottedName("a type name");
  type.type = TypeFromName(type.name);
  if (type.type == VbType::kString && Is(TokenKind::kStar)) {
    Take();
    type.fixed_length = ParsePostfix(false);
  }
  return type;
}

std::vector<Parameter> Parser::ParseParameterList() {
  std::vector<Parameter> params;
  Expect(TokenKind::kLParen, "'('");
  if (!Is(TokenKind::kRParen)) {
    do {
      if (!params.empty()) Take();
      params.push_back(ParseParameter());
    } while (Is(TokenKind::kComma));
  }
  Expect(TokenKind::kRParen, "')'");
  return params;
}

Parameter Parser::ParseParameter() {
  Parameter p;
  p.pos = HerePos();
  while (true) {
    if (IsKw(Keyword::kOptional)) {
      p.optional = true;
    } else if (IsKw(Keyword::kByVal)) {
      p.passing = PassingMode::kByVal;
    } else if (IsKw(Keyword::kByRef)) {
      p.passing = PassingMode::kByRef;
    } else if (IsKw(Keyword::kParamArray)) {
      p.param_array = true;
    } else {
      break;
    }
    Take();
  }
  Token name = ExpectIdentifier("a parameter name");
  p.name = std::string(name.text);
  p.suffix = name.suffix;
  if (Is(TokenKind::kLParen)) {
    Take();
    Expect(TokenKind::kRParen, "')'");
    p.is_array = true;
  }
  if (IsKw(Keyword::kAs)) p.type = ParseAsType();
  if (Is(TokenKind::kEq)) {
    Take();
    p.default_value = ParseExpr();
  }
  return p;
}

ConstDecl Parser::ParseConst(Visibility visibility) {
  ConstDecl decl;
  decl.visibility = visibility;
  do {
    if (!decl.items.empty()) Take();
    ConstItem item;
    item.pos = HerePos();
    Token name = ExpectIdentifier("a constant name");
    item.name = std::string(name.text);
    item.suffix = name.suffix;
    if (IsKw(Keyword::kAs)) item.type = ParseAsType();
    Expect(TokenKind::kEq, "'='");
    item.value = ParseExpr();
    decl.items.push_back(std::move(item));
  } while (Is(TokenKind::kComma));
  return decl;
}

AttributeLine Parser::ParseAttribute() {
  AttributeLine a;
  a.pos = HerePos();
  Take();  // Attribute
  a.name = ParseDottedName("an attribute name");
  Expect(TokenKind::kEq, "'='");
  size_t start = Peek().offset;
  try {
    a.value = ParseExpr();
  } catch (const SyntaxError&) {
    a.value = nullptr;
  }
  // Attribute values may be lists ("a", "b"): the rest is kept as text.
  SkipToStatementEnd();
  std::string text = TextFrom(start);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.pop_back();
  a.value_text = std::move(text);
  return a;
}

void Parser::EndDeclarationLine() {
  if (!AtStatementEnd()) Fail("end of statement");
}

void Parser::ParseOption(Module* module) {
  Take();  // Option
  if (IsKw(Keyword::kExplicit)) {
    Take();
    module->options.explicit_ = true;
  } else if (IsKw(Keyword::kBase)) {
    Take();
    if (!Is(TokenKind::kInteger) ||
        (Peek().int_value != 0 && Peek().int_value != 1)) {
      Fail("0 or 1 after Option Base");
    }
    module->options.base = static_cast<int>(Take().int_value);
  } else if (IsKw(Keyword::kCompare)) {
    Take();
    if (IsKw(Keyword::kBinary)) {
      module->options.compare = CompareMode::kBinary;
    } else if (IsKw(Keyword::kText)) {
      module->options.compare = CompareMode::kText;
    } else if (IsKw(Keyword::kDatabase)) {
      module->options.compare = CompareMode::kDatabase;
    } else {
      Fail("Binary, Text or Database");
    }
    Take();
  } else if (IsKw(Keyword::kPrivate) && IsKw(Keyword::kModule, 1)) {
    Take();
    Take();
    module->options.private_module = true;
  } else {
    Fail("Explicit, Base, Compare or Private Module");
  }
}

void Parser::ParseDefType(Module* module, const Position& pos) {
  Keyword k = Take().keyword;
  DefTypeDecl decl;
  switch (k) {
    case Keyword::kDefBool:
      decl.type = VbType::kBoolean;
      break;
    case Keyword::kDefByte:
      decl.type = VbType::kByte;
      break;
    case Keyword::kDefCur:
      decl.type = VbType::kCurrency;
      break;
    case Keyword::kDefDate:
      decl.type = VbType::kDate;
      break;
    case Keyword::kDefDbl:
      decl.type = VbType::kDouble;
      break;
    case Keyword::kDefDec:
      decl.type = VbType::kDecimal;
      break;
    case Keyword::kDefInt:
      decl.type = VbType::kInteger;
      break;
    case Keyword::kDefLng:
      decl.type = VbType::kLong;
      break;
    case Keyword::kDefObj:
      decl.type = VbType::kObject;
      break;
    case Keyword::kDefSng:
      decl.type = VbType::kSingle;
      break;
    case Keyword::kDefStr:
      decl.type = VbType::kString;
      break;
    default:
      decl.type = VbType::kVariant;
      break;
  }
  auto letter = [&]() -> char {
    const Token& t = Peek();
    if (!IsWord(t) || t.text.size() != 1 || t.suffix != TypeSuffix::kNone) {
      Fail("a letter");
    }
    char c = t.text[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') Fail("a letter");
    Take();
    return c;
  };
  do {
    if (!decl.ranges.empty()) Take();
    LetterRange range;
    range.first = range.last = letter();
    if (Is(TokenKind::kMinus)) {
      Take();
      range.last = letter();
    }
    if (range.last < range.first) std::swap(range.first, range.last);
    decl.ranges.push_back(range);
  } while (Is(TokenKind::kComma));
  EndDeclarationLine();
  for (const LetterRange& r : decl.ranges) {
    for (char c = r.first; c <= r.last; ++c)
      module->default_types[c - 'A'] = decl.type;
  }
  module->declarations.push_back(Declaration{pos, std::move(decl)});
}

void Parser::ParseProcedure(Module* module, Visibility visibility,
                            bool is_static, const Position& pos) {
  Procedure proc;
  proc.pos = pos;
  proc.visibility = visibility;
  proc.is_static = is_static;
  Keyword end_word = Keyword::kSub;
  const char* missing_end = "Sub without End Sub";
  if (IsKw(Keyword::kSub)) {
    proc.kind = ProcedureKind::kSub;
    Take();
  } else if (IsKw(Keyword::kFunction)) {
    proc.kind = ProcedureKind::kFunction;
    end_word = Keyword::kFunction;
    missing_end = "Function without End Function";
    Take();
  } else {
    Take();  // Property
    end_word = Keyword::kProperty;
    missing_end = "Property without End Property";
    if (IsKw(Keyword::kGet)) {
      proc.kind = ProcedureKind::kPropertyGet;
    } else if (IsKw(Keyword::kLet)) {
      proc.kind = ProcedureKind::kPropertyLet;
    } else if (IsKw(Keyword::kSet)) {
      proc.kind = ProcedureKind::kPropertySet;
    } else {
      Fail("Get, Let or Set after Property");
    }
    Take();
  }
  // A bad header still gets its body parsed, so one mistake costs one
  // diagnostic.
  try {
    Token name = ExpectIdentifier("a procedure name");
    proc.name = std::string(name.text);
    proc.suffix = name.suffix;
    if (Is(TokenKind::kLParen)) proc.parameters = ParseParameterList();
    if (IsKw(Keyword::kAs)) {
      proc.return_type = ParseAsType();
      if (Is(TokenKind::kLParen) && Is(TokenKind::kRParen, 1)) {
        Take();
        Take();
        proc.returns_array = true;
      }
    }
    EndDeclarationLine();
  } catch (const SyntaxError& e) {
    Report(e);
    SkipToStatementEnd();
  }
  procedure_attributes_ = &proc.attributes;
  {
    // The bodies' nodes in an arena of their own, so that they can be
    // dropped before the rest of the tree.
    NodeArenaScope scope(module->body_nodes != nullptr
                             ? module->body_nodes.get()
                             : CurrentNodeArena());
    proc.body = ParseBlock(Construct::kProcedure);
  }
  procedure_attributes_ = nullptr;
  if (IsKw(Keyword::kEnd) &&
      (IsKw(Keyword::kSub, 1) || IsKw(Keyword::kFunction, 1) ||
       IsKw(Keyword::kProperty, 1))) {
    proc.end_pos = HerePos();
    Take();
    Token word = Take();
    if (word.keyword != end_word) {
      Report(proc.end_pos, std::string("expected End ") +
                               (end_word == Keyword::kSub        ? "Sub"
                                : end_word == Keyword::kFunction ? "Function"
                                                                 : "Property") +
                               ", found End " + std::string(word.text));
    }
    if (!AtStatementEnd()) {
      Report(HerePos(), "expected end of statement, found " + Describe(Peek()));
      SkipToStatementEnd();
    }
  } else {
    Report(pos, missing_end);
  }
  module->procedures.push_back(std::move(proc));
}

void Parser::ParseTypeDecl(Module* module, Visibility visibility,
                           const Position& pos) {
  Take();  // Type
  TypeDecl decl;
  decl.visibility = visibility;
  decl.name = std::string(ExpectIdentifier("a type name").text);
  EndDeclarationLine();
  while (true) {
    SkipSeparators();
    if (IsKw(Keyword::kEnd) && IsKw(Keyword::kType, 1)) {
      Take();
      Take();
      break;
    }
    // A member may take a keyword's name (Next As Long, Type As Long).
    bool member = IsWord(Peek()) &&
                  (IsKw(Keyword::kAs, 1) || Is(TokenKind::kLParen, 1));
    if (Is(TokenKind::kEnd) ||
        (!member && (PeekCloser() != Closer::kNone || IsKw(Keyword::kEnd)))) {
      Report(pos, "Type without End Type");
      break;
    }
    try {
      decl.fields.push_back(ParseVariable(true));
      EndDeclarationLine();
    } catch (const SyntaxError& e) {
      Report(e);
      SkipToStatementEnd();
    }
  }
  module->declarations.push_back(Declaration{pos, std::move(decl)});
}

void Parser::ParseEnumDecl(Module* module, Visibility visibility,
                           const Position& pos) {
  Take();  // Enum
  EnumDecl decl;
  decl.visibility = visibility;
  decl.name = std::string(ExpectIdentifier("an enum name").text);
  EndDeclarationLine();
  while (true) {
    SkipSeparators();
    if (IsKw(Keyword::kEnd) && IsKw(Keyword::kEnum, 1)) {
      Take();
      Take();
      break;
    }
    if (Is(TokenKind::kEnd) || PeekCloser() != Closer::kNone ||
        IsKw(Keyword::kEnd)) {
      Report(pos, "Enum without End Enum");
      break;
    }
    try {
      EnumMember member;
      member.pos = HerePos();
      member.name = std::string(ExpectWord("an enum member").text);
      if (Is(TokenKind::kEq)) {
        Take();
        member.value = ParseExpr();
      }
      EndDeclarationLine();
      decl.members.push_back(std::move(member));
    } catch (const SyntaxError& e) {
      Report(e);
      SkipToStatementEnd();
    }
  }
  module->declarations.push_back(Declaration{pos, std::move(decl)});
}

void Parser::ParseDeclare(Module* module, Visibility visibility,
                          const Position& pos) {
  Take();  // Declare
  DeclareDecl decl;
  decl.visibility = visibility;
  // VBA7's PtrSafe: VB6 never reads it, but it stands in the #If VBA7
  // branches of code shared with VBA, which are kept.
  if (Is(TokenKind::kIdentifier) &&
      EqualsIgnoringAsciiCase(Peek().text, "PtrSafe") &&
      Peek().suffix == TypeSuffix::kNone && IsWord(Peek(1)))
    Take();
  if (IsKw(Keyword::kFunction)) {
    decl.is_function = true;
  } else if (!IsKw(Keyword::kSub)) {
    Fail("Sub or Function");
  }
  Take();
  Token name = ExpectIdentifier("a procedure name");
  decl.name = std::string(name.text);
  decl.suffix = name.suffix;
  ExpectKw(Keyword::kLib, "Lib");
  decl.lib = StringValue(Expect(TokenKind::kString, "a library name"));
  if (IsKw(Keyword::kAlias)) {
    Take();
    decl.alias = StringValue(Expect(TokenKind::kString, "an alias name"));
  }
  if (Is(TokenKind::kLParen)) decl.parameters = ParseParameterList();
  if (IsKw(Keyword::kAs)) decl.return_type = ParseAsType();
  EndDeclarationLine();
  module->declarations.push_back(Declaration{pos, std::move(decl)});
}

void Parser::ParseModuleItem(Module* module) {
  Position pos = HerePos();
  if (IsKw(Keyword::kAttribute) && IsWord(Peek(1))) {
    AttributeLine a = ParseAttribute();
    if (EqualsIgnoringAsciiCase(a.name, "VB_Name") && a.value != nullptr) {
      if (auto* s = std::get_if<StringLiteral>(&a.value->node))
        module->name = s->value;
    }
    module->attributes.push_back(std::move(a));
    return;
  }
  if (IsKw(Keyword::kOption)) {
    ParseOption(module);
    EndDeclarationLine();
    return;
  }
  const Token& t = Peek();
  if (t.kind == TokenKind::kIdentifier && t.keyword >= Keyword::kDefBool &&
      t.keyword <= Keyword::kDefVar && t.suffix == TypeSuffix::kNone) {
    ParseDefType(module, pos);
    return;
  }
  Visibility visibility = Visibility::kDefault;
  bool modifier = false;
  if (IsKw(Keyword::kPublic)) {
    visibility = Visibility::kPublic;
  } else if (IsKw(Keyword::kPrivate)) {
    visibility = Visibility::kPrivate;
  } else if (IsKw(Keyword::kGlobal)) {
    visibility = Visibility::kGlobal;
  } else if (IsKw(Keyword::kFriend)) {
    visibility = Visibility::kFriend;
  }
  if (visibility != Visibility::kDefault) {
    Take();
    modifier = true;
  }
  bool is_static = false;
  if (IsKw(Keyword::kStatic)) {
    Take();
    is_static = true;
    modifier = true;
  }
  if (IsKw(Keyword::kSub) || IsKw(Keyword::kFunction) ||
      (IsKw(Keyword::kProperty) &&
       (IsKw(Keyword::kGet, 1) || IsKw(Keyword::kLet, 1) ||
        IsKw(Keyword::kSet, 1)))) {
    ParseProcedure(module, visibility, is_static, pos);
    return;
  }
  if (IsKw(Keyword::kDeclare)) {
    ParseDeclare(module, visibility, pos);
    return;
  }
  if (IsKw(Keyword::kConst)) {
    Take();
    ConstDecl decl = ParseConst(visibility);
    EndDeclarationLine();
    module->declarations.push_back(Declaration{pos, std::move(decl)});
    return;
  }
  if (IsKw(Keyword::kType)) {
    ParseTypeDecl(module, visibility, pos);
    return;
  }
  if (IsKw(Keyword::kEnum)) {
    ParseEnumDecl(module, visibility, pos);
    return;
  }
  if (IsKw(Keyword::kEvent)) {
    Take();
    EventDecl decl;
    decl.visibility = visibility;
    decl.name = std::string(ExpectIdentifier("an event name").text);
    if (Is(TokenKind::kLParen)) decl.parameters = ParseParameterList();
    EndDeclarationLine();
    module->declarations.push_back(Declaration{pos, std::move(decl)});
    return;
  }
  if (IsKw(Keyword::kImplements) && !modifier) {
    Take();
    ImplementsDecl decl{ParseDottedName("an interface name")};
    EndDeclarationLine();
    module->declarations.push_back(Declaration{pos, std::move(decl)});
    return;
  }
  if (IsKw(Keyword::kDim) || modifier) {
    if (IsKw(Keyword::kDim)) Take();
    VariableDecl decl{visibility, is_static, ParseVariableList()};
    EndDeclarationLine();
    module->declarations.push_back(Declaration{pos, std::move(decl)});
    return;
  }
  Closer closer = PeekCloser();
  if (closer == Closer::kEndProcedure) {
    throw SyntaxError{pos, std::string("End ") + std::string(Peek(1).text) +
                               " without " + std::string(Peek(1).text)};
  }
  Fail("a declaration or a procedure");
}

void Parser::ParseModuleBody(Module* module, bool inactive_branch) {
  while (true) {
    SkipSeparators();
    if (Is(TokenKind::kEnd)) break;
    if (Is(TokenKind::kDirective)) {
      if (!TakeModuleDirective(module, inactive_branch)) break;
      continue;
    }
    size_t start = Peek().offset;
    Position pos = HerePos();
    expression_nodes_ = 0;
    try {
      ParseModuleItem(module);
    } catch (const SyntaxError& e) {
      Report(e);
      SkipToStatementEnd();
      module->declarations.push_back(
          Declaration{pos, InvalidDecl{TextFrom(start)}});
    }
  }
}

ExprPtr Parser::ParseWholeExpression() {
  size_t start = Peek().offset;
  Position pos = HerePos();
  try {
    ExprPtr e = ParseExpr();
    if (!Is(TokenKind::kEnd)) Fail("end of the expression");
    return e;
  } catch (const SyntaxError& e) {
    Report(e);
    while (!Is(TokenKind::kEnd)) Take();
    expression_nodes_ = 0;
    return Make(pos, InvalidExpr{TextFrom(start)});
  }
}

Block Parser::ParseWholeBlock() {
  Block block = ParseBlock(Construct::kProcedure);
  if (!Is(TokenKind::kEnd)) {
    Report(HerePos(), "expected end of input, found " + Describe(Peek()));
  }
  return block;
}

ModuleKind KindFromFileName(std::string_view name) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return ModuleKind::kBas;
  std::string_view ext = name.substr(dot + 1);
  if (EqualsIgnoringAsciiCase(ext, "cls")) return ModuleKind::kCls;
  if (EqualsIgnoringAsciiCase(ext, "frm")) return ModuleKind::kFrm;
  return ModuleKind::kBas;
}

}  // namespace

VbType TypeFromName(std::string_view name) {
  struct Entry {
    std::string_view name;
    VbType type;
  };
  static constexpr Entry kTypes[] = {
      {"Integer", VbType::kInteger},   {"Long", VbType::kLong},
      {"Single", VbType::kSingle},     {"Double", VbType::kDouble},
      {"Currency", VbType::kCurrency}, {"Decimal", VbType::kDecimal},
      {"String", VbType::kString},     {"Byte", VbType::kByte},
      {"Boolean", VbType::kBoolean},   {"Date", VbType::kDate},
      {"Variant", VbType::kVariant},   {"Object", VbType::kObject},
      {"Any", VbType::kAny},
  };
  if (name.empty()) return VbType::kNone;
  for (const Entry& e : kTypes) {
    if (EqualsIgnoringAsciiCase(e.name, name)) return e.type;
  }
  return VbType::kUserDefined;
}

Module ParseModule(std::string_view source, std::string_view file_name,
                   const ParseOptions& options,
                   std::vector<Diagnostic>* diagnostics) {
  // Every node of the tree, and of the trees of the passes below, comes
  // from two arenas that the returned module holds: one for the
  // procedures' bodies (ReleaseBodies), one for the rest.
  auto nodes = std::make_shared<NodeArena>();
  auto body_nodes = std::make_shared<NodeArena>();
  NodeArenaScope scope(nodes.get());
  Module module;
  module.nodes = nodes;
  module.body_nodes = body_nodes;
  module.file_name = std::make_shared<const std::string>(file_name);
  module.kind =
      options.kind.has_value() ? *options.kind : KindFromFileName(file_name);
  CodeStart start =
      options.skip_description ? FindCodeStart(source) : CodeStart{};
  if (start.offset == 0 && source.starts_with("\xEF\xBB\xBF")) start.offset = 3;
  module.code_start_line = start.line;
  if (!options.keep_conditionals) {
    Parser parser(source, module.file_name, options, diagnostics, start,
                  &module.comments);
    parser.ParseModuleBody(&module);
    return module;
  }
  // Every #If block is kept at first; the blocks that turn out not to
  // split the code at whole statements or declarations keep only their
  // active branch in a second parse, and should that break another, all
  // blocks do in a third (which is how the parser reads them without
  // keep_conditionals, so it always succeeds).
  std::vector<char> filtered;
  for (int pass = 0;; ++pass) {
    Module m;
    m.nodes = nodes;
    m.body_nodes = body_nodes;
    m.file_name = module.file_name;
    m.kind = module.kind;
    m.code_start_line = module.code_start_line;
    std::vector<Diagnostic> found;
    Parser parser(source, m.file_name, options, &found, start, &m.comments,
                  pass == 0 ? nullptr : &filtered);
    parser.ParseModuleBody(&m);
    std::vector<char> broken = parser.BrokenBlocks(found);
    bool any = false;
    for (char b : broken) any = any || b;
    if (!any || pass == 2) {
      parser.MoveConditionals(&m);
      if (diagnostics != nullptr)
        diagnostics->insert(diagnostics->end(),
                            std::make_move_iterator(found.begin()),
                            std::make_move_iterator(found.end()));
      return m;
    }
    if (pass == 0) {
      filtered = std::move(broken);
    } else {
      filtered.assign(broken.size(), 1);
    }
  }
}

ExprPtr ParseExpressionText(std::string_view text,
                            std::vector<Diagnostic>* diagnostics) {
  ParseOptions options;
  auto file = std::make_shared<const std::string>();
  Parser parser(text, file, options, diagnostics, CodeStart{}, nullptr);
  parser.StartMidLine();
  return parser.ParseWholeExpression();
}

Block ParseStatementsText(std::string_view text,
                          std::vector<Diagnostic>* diagnostics) {
  ParseOptions options;
  auto file = std::make_shared<const std::string>();
  Parser parser(text, file, options, diagnostics, CodeStart{}, nullptr);
  return parser.ParseWholeBlock();
}

}  // namespace quorlan::vb6
