// The VB 5/6 lexer: source bytes to tokens, one at a time.
#ifndef QUORLAN_VB6_LEXER_H_
#define QUORLAN_VB6_LEXER_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "vb6/syntax_tree.h"
#include "vb6/token.h"

namespace quorlan::vb6 {

/// Where the code part of a module starts.
struct CodeStart {
  size_t offset = 0;  // byte offset of the first code line
  int line = 1;       // its 1-based line number
};

/// Skips the description of a .frm/.cls/.ctl file (the VERSION line, the
/// BEGIN ... END blocks, Object = lines) up to the first Attribute line.
/// Source that does not start with VERSION starts at offset 0, line 1 (3
/// after a UTF-8 byte-order mark); a description without any Attribute
/// line leaves no code.
CodeStart FindCodeStart(std::string_view source);

/// Turns source bytes into tokens. Bytes >= 128 are letters in names and
/// pass through literals and comments unchanged. A line continuation
/// (" _" at a line end) is skipped like a blank; it never yields a token.
/// Problems (an unclosed string, a malformed number) become diagnostics and
/// the lexer goes on; it never fails.
class Lexer {
 public:
  /// `source` must outlive the lexer and its tokens (they view it). Lexing
  /// starts at `start.offset`, which is on line `start.line`.
  Lexer(std::string_view source, std::string_view file_name,
        std::vector<Diagnostic>* diagnostics, CodeStart start = {});

  /// The next token; kEnd at the end, and again on every later call.
  Token Next();

  /// Like Next, into `token` (which is overwritten whole).
  void Read(Token* token);

  /// Lexes the start as the middle of a line: no labels, line numbers,
  /// Rem comments or directives there (for reading a lone expression).
  void StartMidLine() { line_start_token_ = statement_start_token_ = false; }

 private:
  void SkipBlanks(bool* space);
  bool AtContinuation(size_t at) const;
  void LexWord(Token* token);
  void LexNumber(Token* token);
  void LexHexOrOctal(Token* token);
  void LexString(Token* token);
  bool TryLexDate(Token* token);
  void LexComment(Token* token, size_t text_start);
  void LexDirective(Token* token);
  void ReadSuffix(Token* token);
  void Report(int line, int column, std::string text);
  int Column(size_t at) const { return static_cast<int>(at - line_start_) + 1; }

  std::string_view source_;
  std::string_view file_name_;
  std::vector<Diagnostic>* diagnostics_;
  size_t pos_ = 0;
  size_t line_start_ = 0;
  int line_ = 1;
  bool line_start_token_ = true;       // next token is first on its line
  bool statement_start_token_ = true;  // next token starts a statement
  TokenKind previous_kind_ = TokenKind::kNewline;
  Keyword previous_keyword_ = Keyword::kNone;
  bool previous_member_ = false;  // the previous token followed a '.'
};

/// Every token of `source` up to and including kEnd (for tests and tools).
std::vector<Token> Tokenize(std::string_view source, std::string_view file_name,
                            std::vector<Diagnostic>* diagnostics);

}  // namespace quorlan::vb6

#endif  // QUORLAN_VB6_LEXER_H_
