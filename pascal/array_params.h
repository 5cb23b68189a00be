// Array parameters that must be dynamic arrays in Pascal. An array
// parameter is an open array ("array of T") unless the procedure changes
// the array itself: ReDim, Erase, an assignment of a whole array, or a call
// that does one of these to it. VB passes arrays by reference, so then the
// parameter is the caller's array variable (var, of its dynamic type).
#ifndef QUORLAN_PASCAL_ARRAY_PARAMS_H_
#define QUORLAN_PASCAL_ARRAY_PARAMS_H_

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// Adds to `resized` the lower-case names `body` Erases or assigns whole
/// (`a = b`), nested blocks included, and to `passes` every plain name it
/// gives as a positional argument of a procedure called by its name:
/// (callee, position, name), lower case. Reads nothing but the tree.
void WholeArrayFactsOf(
    const vb6::Block& body, std::set<std::string>* resized,
    std::vector<std::tuple<std::string, size_t, std::string>>* passes);

/// The most indexes `body` gives each plain name it calls or indexes with
/// two or more (`a(i, j)`), lower case: the rank of an array no ReDim
/// gives one.
void IndexCountsOf(const vb6::Block& body, std::map<std::string, int>* out);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_ARRAY_PARAMS_H_
