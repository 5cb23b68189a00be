// Names and literals of the Pascal that the structured translator writes:
// reserved words, VB's type suffixes, string literals and the decoding of
// the source's code page.
#ifndef QUORLAN_PASCAL_PASCAL_NAMES_H_
#define QUORLAN_PASCAL_PASCAL_NAMES_H_

#include <string>
#include <string_view>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// True when `name` (any case) is a reserved word of FPC (Delphi mode) or
/// Delphi, or a directive that cannot name a variable everywhere.
bool IsReservedWord(std::string_view name);

/// `name` as a Pascal identifier: reserved words get the & prefix (`&Type`),
/// which FPC 3.2 and Delphi both accept. Other names are unchanged.
std::string EscapeIdentifier(std::string_view name);

/// The Pascal identifier the translation writes for a VB name: reserved
/// words get &, names Pascal or the translation itself gives a meaning in
/// every scope (Result, Exit, Ord, High, the units...) an underscore.
std::string PascalIdentifier(std::string_view name);

/// The Pascal name of VB's record type `name` (Type Effect is TEffect):
/// Pascal has one name space, VB lets a variable take its type's name.
std::string RecordPascalName(std::string_view name);

/// Pascal text with every byte of a non-ASCII VB name (VB takes the
/// letters of the code page in names: Traço) outside string literals and
/// comments written as _XX, its hex code (Tra_E7o): Pascal's names are
/// ASCII. The same bytes give the same name in every unit. A leading
/// byte-order mark is kept.
std::string AsciiNames(std::string_view pascal);

/// The VB type a suffix gives (% Integer, & Long, ...); kNone for none.
vb6::VbType TypeOfSuffix(vb6::TypeSuffix suffix);

/// Lower-case ASCII copy, for case-insensitive lookups (VB names are).
std::string Lower(std::string_view text);

/// A Pascal string literal for UTF-8 `text`: printable runs in quotes with
/// apostrophes doubled, control characters as #13#10 etc. An empty string
/// is ''. Non-ASCII characters stay as UTF-8 text.
std::string PascalStringLiteral(std::string_view utf8);

/// The iconv name of a Windows code page number (1252 -> "WINDOWS-1252").
std::string CodePageIconvName(int code_page);

/// Decodes bytes of Windows code page `code_page` (1252, 936, 932, 65001...)
/// to UTF-8 with iconv. Bytes that do not decode become U+FFFD; an unknown
/// code page falls back to Windows-1252. ASCII input is returned as it is.
std::string DecodeCodePage(std::string_view bytes, int code_page);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_PASCAL_NAMES_H_
