// The Windows API functions that run off Windows: one row a function, the
// VBRuntime or VBForms routine that a Declare of it calls on Linux, in
// place of the body that raises error 453.
#ifndef QUORLAN_PASCAL_WINAPI_TABLE_H_
#define QUORLAN_PASCAL_WINAPI_TABLE_H_

#include <string_view>

#include "pascal/symbols.h"

namespace quorlan::pascal {

/// The unit that holds a routine: console programs have VBRuntime only.
enum class ApiUnit : uint8_t { kRuntime, kForms };

/// One mapped function. `params` has one letter per parameter, saying what
/// the routine takes, as the API does:
///   P an address (Pointer): a ByRef parameter's variable, a String's C
///     string copy, or a ByVal Long that holds one;
///   N a value (NativeInt): a ByVal number, or a ByRef one's address;
///   Q a 64-bit value (Int64): a ByVal Currency's bits.
/// The routine is a function giving a NativeInt, converted to what the
/// Declare returns. The memory routines have no routine: their calls are
/// Pascal's Move and FillChar (pointers.h).
struct ApiRow {
  std::string_view library;  // lower case, without ".dll"
  std::string_view entry;    // lower case: the Alias, else the VB name
  std::string_view routine;
  ApiUnit unit;
  std::string_view params;
  MemoryRoutine memory = MemoryRoutine::kNone;
};

/// The row of the entry point `entry` of library `lib` (as the Declare
/// writes them, any case, "user32", "USER32.DLL" or a path), or null.
const ApiRow* FindApiRow(std::string_view lib, std::string_view entry);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_WINAPI_TABLE_H_
