// VB's low-level idioms: addresses (VarPtr, StrPtr, ObjPtr, AddressOf and
// the Long variables that hold them), the CopyMemory Declare, and the memory
// and file sizes VB gives user-defined types (LenB and Len).
#ifndef QUORLAN_PASCAL_POINTERS_H_
#define QUORLAN_PASCAL_POINTERS_H_

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "pascal/symbols.h"
#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// A Long that holds an address: NativeInt in Pascal, so that an address
/// of a 64-bit target is kept whole (VB's Long is 32 bits, as were its
/// addresses). Its TypeInfo is a Long with a name no VB type can have.
TypeInfo PointerSizedType();
/// True for PointerSizedType() and for the project's own Enum LongPtr (VB6
/// code's stand-in for VBA7's LongPtr).
bool IsPointerSized(const TypeInfo& type);

/// The memory routine a Declare of kernel32 or ntdll names (by its Alias,
/// or its name when it has none), whatever the program calls it:
/// RtlMoveMemory (CopyMemory), RtlZeroMemory, RtlFillMemory.
MemoryRoutine MemoryRoutineOf(const vb6::DeclareDecl& declare);

/// True when `e` gives an address: VarPtr, StrPtr, ObjPtr or AddressOf, a
/// variable or Function in `pointer_names` (lower case), or a sum,
/// difference or bit mask (And, Or, Xor) with one of them.
bool HoldsAddress(const vb6::Expression& e,
                  const std::set<std::string>& pointer_names);
/// HoldsAddress with the names asked of `is_pointer` (lower case).
bool HoldsAddress(const vb6::Expression& e,
                  const std::function<bool(const std::string&)>& is_pointer);

/// Of the lower-case `candidates` (a procedure's Long scalars), those that
/// `body` assigns an address, also through other candidates (`q = p + 4`);
/// `known` tells the names (lower case) already known to hold addresses.
std::set<std::string> PointerLocals(
    const vb6::Block& body, const std::set<std::string>& candidates,
    const std::function<bool(const std::string&)>& known);

/// Sets `makes_address` when `body` calls VarPtr, StrPtr or ObjPtr or takes
/// an AddressOf, and adds to `address_of` the lower-case names AddressOf
/// takes (the part after a module's name). Reads nothing but the tree.
void AddressFactsOf(const vb6::Block& body, bool* makes_address,
                    std::set<std::string>* address_of);

/// Called by SymbolTable::AddModule once a module's symbols are in `ms`:
/// makes pointer-sized the Long variables its procedures assign addresses
/// (its own, and public ones of other modules), its Functions As Long whose
/// result is an address, and the ByVal Long parameters its calls pass an
/// address; marks its memory-routine Declares; adds to `facts` the
/// procedures AddressOf names. `find_public` gives the public symbol of an
/// earlier module by lower-case name (or null); what names a module not
/// added yet waits in `facts` and is applied when it comes.
/// `procedures` are the facts of the module's procedures (ProcedureFactsOf).
void MarkPointerFacts(
    const vb6::Module& module, const std::vector<ProcedureFacts>& procedures,
    ModuleSymbols* ms,
    const std::function<Symbol*(const std::string&)>& find_public,
    PointerFacts* facts);

/// True when Pascal lays `type` out as VB does under {$A4}: numbers,
/// dates, enums, and fixed arrays and records of them (a Boolean is 1 byte
/// in Pascal, 2 in VB; strings, Variants and dynamic arrays are pointers of
/// the target's size, and Pascal manages them).
bool SameLayoutAsVb(const TypeInfo& type, const SymbolTable& symbols,
                    std::string_view module);

/// The sizes VB gives a value of type `type` (a record, a fixed array or a
/// scalar): `memory` is LenB (VB6 lays a user-defined type out with
/// alignment factor 4: each member at a multiple of its alignment, which
/// is its size up to 4 - Byte and String * n 1, Integer and Boolean 2,
/// others 4 - and the whole padded to its largest alignment); `file` is Len
/// (the bytes Put writes: the members without padding, a String * n as n
/// ANSI bytes). A variable-length String, an Object and a dynamic array
/// count 4 (the pointer), a Variant 16. `ok` is false for a record the
/// project does not declare (or nested too deep).
struct VbSizes {
  int64_t memory = 0;
  int64_t file = 0;
  int alignment = 1;
  bool ok = true;
};
VbSizes VbSizesOf(const TypeInfo& type, const SymbolTable& symbols,
                  std::string_view module);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_POINTERS_H_
