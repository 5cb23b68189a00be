// The declarations every unit sees: the public records, enums and
// constants of the project, written once in the class types unit (which
// every unit uses), so that no unit needs another in its interface. VB's
// modules all see each other's public names; Pascal's units cannot use
// each other in their interfaces. Also the constants Pascal does not take
// in a const section.
#ifndef QUORLAN_PASCAL_SHARED_DECLARATIONS_H_
#define QUORLAN_PASCAL_SHARED_DECLARATIONS_H_

#include <optional>
#include <string>
#include <string_view>

#include "pascal/generator.h"
#include "pascal/symbols.h"
#include "vb6/syntax_tree.h"

namespace quorlan::pascal::internal {

/// True when Pascal text `text` is a constant expression: it calls no
/// function but Pascal's own constant ones (Chr, Ord, the type casts).
bool IsConstantText(std::string_view text);

/// The Double VB works out for a constant expression with ^ (literals,
/// constants, enum members, + - * / \ ^, unary minus, parentheses) seen
/// from `module`; nullopt when it has no ^ or is not constant.
std::optional<double> EvaluatePower(const SymbolTable& symbols,
                                    std::string_view module,
                                    const vb6::Expression& expr);

/// A Double as a Pascal real literal ("8.0").
std::string PowerText(double d);

/// The shared enums and constants as const sections; "" when none.
std::string SharedConstantsText(const SymbolTable& symbols,
                                const GeneratorOptions& options);

/// The shared records (with their TVBArrayOf arrays), for a type section
/// after the interfaces' forward declarations; "" when none.
std::string SharedTypesText(const SymbolTable& symbols);

}  // namespace quorlan::pascal::internal

#endif  // QUORLAN_PASCAL_SHARED_DECLARATIONS_H_
