// Names in a project's Windows code page: a .vbp saved on Windows holds its
// entries in the page it was saved in, while a copy of the project on Linux
// holds the same file names in UTF-8.
#ifndef QUORLAN_DRIVER_CODE_PAGE_H_
#define QUORLAN_DRIVER_CODE_PAGE_H_

#include <span>
#include <string>
#include <string_view>

namespace quorlan {

/// The pages a project is tried in when none is given, in the order that
/// decides a tie: Western European first, then the East Asian pages, then
/// the other Windows pages.
std::span<const int> CandidateCodePages();
/// True for the pages `--codepage` accepts: 1250 to 1258, 874, 932, 936,
/// 949 and 950.
bool IsKnownCodePage(int page);

/// Converts `bytes` from Windows code page `page` to UTF-8 with the
/// system's iconv. False, with `*utf8` unspecified, when the bytes are not
/// text of that page or the system cannot convert from it.
bool CodePageToUtf8(std::string_view bytes, int page, std::string* utf8);

/// `name` as the log and messages show it: unchanged when it is UTF-8,
/// else converted from `page` (Windows-1252 for 0), each byte that page
/// cannot convert shown as U+FFFD.
std::string ShownName(std::string_view name, int page);

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_CODE_PAGE_H_
