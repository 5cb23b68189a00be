#include "driver/code_page.h"

#include "base/charset.h"
#include "core/report.h"

namespace quorlan {
namespace {

constexpr int kCandidates[] = {1252, 936,  932,  949,  950,  1250, 1251,
                               1253, 1254, 1255, 1256, 1257, 1258, 874};

}  // namespace

std::span<const int> CandidateCodePages() { return kCandidates; }

bool IsKnownCodePage(int page) {
  for (int p : kCandidates) {
    if (p == page) return true;
  }
  return false;
}

bool CodePageToUtf8(std::string_view bytes, int page, std::string* utf8) {
  return IsKnownCodePage(page) &&
         ConvertToUtf8(bytes, "CP" + std::to_string(page),
                       /*replace_invalid=*/false, utf8);
}

std::string ShownName(std::string_view name, int page) {
  if (IsValidUtf8(name)) return std::string(name);
  if (page == 0) page = 1252;
  std::string whole;
  if (CodePageToUtf8(name, page, &whole)) return whole;
  // Byte by byte; a double-byte page then shows its characters as two
  // replacements each, which is still better than bytes the log cannot
  // show.
  std::string shown, piece;
  for (char c : name) {
    std::string_view one(&c, 1);
    if (static_cast<unsigned char>(c) < 0x80) {
      shown += c;
    } else if (CodePageToUtf8(one, page, &piece)) {
      shown += piece;
    } else {
      shown += "\xef\xbf\xbd";
    }
  }
  return shown;
}

}  // namespace quorlan
