// VB's Declare statements as Pascal external routines.
//
// Binding rules:
// - The library is named as VB's loader looks for it: "kernel32" becomes
//   'kernel32.dll'; a name with an extension ("winspool.drv",
//   "libc.so.6") stays as written. The entry point is the Alias, else the
//   VB name.
// - A DLL (every library but a Unix shared object) is bound on Windows
//   only, stdcall as VB calls it. Elsewhere the routine is a body that
//   raises VB's error 453 ("Can't find DLL entry point X in lib"), so the
//   program still builds and runs and On Error can trap the call.
// - A Unix shared object (lib*.so, *.so.N, *.dylib) is bound on every
//   target but Windows, cdecl: the C convention of those libraries (on
//   x86-64 FPC ignores stdcall and both are the one System V convention;
//   on i386 cdecl is the right one). On Windows its calls raise error 453.
// - ByVal and ByRef String: VB hands the API a C string copy of the String
//   (ANSI, or UTF-16 for an entry point whose name ends in W such as
//   MessageBoxW) and copies the buffer back into the String after the
//   call, which is how `s = Space$(255): n = GetWindowsDirectory(s, 255)`
//   gets its result. A Pascal wrapper with the VB name does both; the
//   external itself is <Name>_API. vbNullString goes as a null pointer
//   (the call passes the runtime's VBNullStringArg), "" as an empty string.
// - A String result is the API's C string, copied into a String.
// - ByRef As Any is an untyped var parameter (the variable's address).
//   ByVal As Any is a pointer-sized value: a number as it is (ByVal 0& is
//   a null pointer), a String as the address of its C string copy.
// - ByVal Long is pointer-sized (NativeInt) when the parameter's name marks a
//   handle or pointer in Windows' naming: h or lp followed by a capital
//   (hWnd, hDC, lpBuffer), or hwnd/hdc in any case. Every other Long stays
//   a 32-bit LongInt, as a Long is on Win64 too; return values stay as
//   declared.
// - A Windows function of the table (winapi_table.h) calls its runtime
//   routine off Windows, with what the API would get: a ByRef parameter's
//   address, a String's C string copy (copied back after the call, as on
//   Windows), a ByVal number's value; the routine's NativeInt result is
//   cut to the declared type.
#ifndef QUORLAN_PASCAL_DECLARES_H_
#define QUORLAN_PASCAL_DECLARES_H_

#include <string>
#include <string_view>
#include <vector>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// One parameter of a Declare with its Pascal type already chosen for the
/// VB type (`type`, e.g. "LongInt", "TPoint").
struct DeclareParam {
  std::string name;  // Pascal name
  std::string type;
  vb6::VbType base = vb6::VbType::kVariant;  // kString, kAny, kLong...
  bool by_ref = true;
};

struct DeclareSignature {
  std::string name;   // Pascal name of the routine
  std::string lib;    // the Lib string, UTF-8
  std::string entry;  // the Alias, else the VB name, UTF-8
  std::vector<DeclareParam> params;
  std::string return_type;  // Pascal type; empty for a Sub
  /// The runtime routine that stands for the API off Windows and what its
  /// parameters take (winapi_table.h: P, N, Q a parameter); none: error 453.
  std::string routine{};
  std::string routine_params{};
};

struct DeclareCode {
  std::string interface_text;  // the header other units see (public only)
  std::string implementation;
  /// Off Windows the routine is called; false when there is none, or when
  /// the Declare's parameters cannot give what it takes (their number, a
  /// Double for an address): then the body raises 453.
  bool mapped = false;
};

/// The library's file name as VB's loader looks for it: ".dll" added when
/// the last part of the name has no extension.
std::string LibraryFileName(std::string_view lib);

/// False for a Unix shared object (lib*.so, *.so.N, *.dylib), true for
/// every other library (the DLLs).
bool IsWindowsLibrary(std::string_view lib);

/// True when a ByVal Long parameter named so holds a handle or a pointer.
bool IsPointerName(std::string_view name);

/// True for a wide-character entry point: the name ends in W after a
/// lower-case letter or a digit (MessageBoxW, GetWindowTextW).
bool IsWideEntry(std::string_view entry);

/// The Pascal routines for one Declare (see the rules above).
DeclareCode WriteDeclareCode(const DeclareSignature& d, bool is_public);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_DECLARES_H_
