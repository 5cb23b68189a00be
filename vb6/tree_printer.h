// Prints syntax trees as compact S-expressions, e.g. (Add 1 (Mul 2 3)),
// for tests and for looking at what the parser made of a source.
#ifndef QUORLAN_VB6_TREE_PRINTER_H_
#define QUORLAN_VB6_TREE_PRINTER_H_

#include <string>

#include "vb6/syntax_tree.h"

namespace quorlan::vb6 {

/// One expression on one line. Integer literals print their value with
/// "&" when Long (&HFFFF -> -1, &HFFFF& -> 65535&); floats their value
/// with "!", "#" or "@"; strings quoted with "" doubled; names with suffix.
std::string PrintExpression(const Expression& expression);

/// One statement on one line; blocks print as [s1 s2 ...].
std::string PrintStatement(const Statement& statement);

/// The statements of a block, one per line.
std::string PrintBlock(const Block& block);

/// One declaration on one line.
std::string PrintDeclaration(const Declaration& declaration);

/// One procedure: header on one line, its body as a block.
std::string PrintProcedure(const Procedure& procedure);

/// A whole module: name, kind and options, then each declaration and
/// procedure on its own line.
std::string PrintModule(const Module& module);

}  // namespace quorlan::vb6

#endif  // QUORLAN_VB6_TREE_PRINTER_H_
