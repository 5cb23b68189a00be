// Names a project takes from a type library that has no counterpart here.
// With Option Explicit VB compiles only declared names, so a name declared
// nowhere in the project comes from a referenced library: used as a value
// it is one of the library's constants, whose value is not known here;
// used as an object (Assert.That, With Iz) it is one of the library's
// global objects, late-bound.
#ifndef QUORLAN_PASCAL_LIBRARY_CONSTANTS_H_
#define QUORLAN_PASCAL_LIBRARY_CONSTANTS_H_

#include <set>
#include <string>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// The plain names (lower case) `module` uses as objects: before a dot or
/// a bang, or as the object of a With.
std::set<std::string> ObjectBaseNames(const vb6::Module& module);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_LIBRARY_CONSTANTS_H_
