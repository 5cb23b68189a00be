// The VB 5/6 parser: hand-written recursive descent over the lexer's tokens.
#ifndef QUORLAN_VB6_PARSER_H_
#define QUORLAN_VB6_PARSER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vb6/syntax_tree.h"

namespace quorlan::vb6 {

struct ParseOptions {
  /// The module kind. Unset: taken from the file name's extension (.cls,
  /// .frm; anything else is a .bas).
  std::optional<ModuleKind> kind;
  /// Skip a VERSION ... BEGIN ... END description at the start of the
  /// source (only acts when the source starts with VERSION); the tree's
  /// line numbers stay those of the whole file.
  bool skip_description = true;
  /// Conditional-compilation constants for #If (names compare without
  /// case). Win32 = True, Win16 = False and VBA6 = False are added unless
  /// given here; #Const lines add more.
  std::vector<std::pair<std::string, int64_t>> compile_constants;
  /// Keep every branch of #If blocks (Module::conditionals) instead of
  /// only the one VB6 compiles. A block is kept when each of its branches
  /// is whole statements (inside a procedure) or whole declarations and
  /// procedures (at module level) and parses without error; any other
  /// block keeps its active branch only, its other lines become comments
  /// and it gets a warning.
  bool keep_conditionals = false;
  /// Deepest nesting of parentheses/operators and of blocks; deeper input
  /// costs one diagnostic instead of stack.
  int max_nesting = 100;
};

/// Parses a whole module. Never fails: what cannot be read becomes
/// InvalidStmt / InvalidDecl / InvalidExpr nodes, each with one diagnostic
/// appended to `diagnostics` (which may be null).
Module ParseModule(std::string_view source, std::string_view file_name,
                   const ParseOptions& options,
                   std::vector<Diagnostic>* diagnostics);

/// Parses `text` as one expression (for tests and tools). Positions have
/// an empty file name. Trailing tokens are an error.
ExprPtr ParseExpressionText(std::string_view text,
                            std::vector<Diagnostic>* diagnostics);

/// Parses `text` as the statements of a procedure body (for tests and
/// tools). Positions have an empty file name.
Block ParseStatementsText(std::string_view text,
                          std::vector<Diagnostic>* diagnostics);

/// The type an As clause names: Integer -> kInteger ... (any case);
/// other names are kUserDefined, an empty name kNone.
VbType TypeFromName(std::string_view name);

}  // namespace quorlan::vb6

#endif  // QUORLAN_VB6_PARSER_H_
