// Conversion of text in another character set to UTF-8, with the system's
// iconv.
#ifndef QUORLAN_BASE_CHARSET_H_
#define QUORLAN_BASE_CHARSET_H_

#include <string>
#include <string_view>

namespace quorlan {

/// Converts `bytes` from the iconv character set `from` ("CP1252", "GBK")
/// to UTF-8 in `*utf8`. With `replace_invalid` a byte that does not decode
/// becomes U+FFFD and the conversion goes on; without, it fails the
/// conversion. False when iconv cannot convert from `from`, or (strictly)
/// on a byte that does not decode; `*utf8` is unspecified then.
bool ConvertToUtf8(std::string_view bytes, const std::string& from,
                   bool replace_invalid, std::string* utf8);

/// Converts UTF-8 `utf8` to the iconv character set `to` in `*bytes`. A
/// character that set lacks becomes `?`, as Windows writes it; false when
/// iconv cannot convert to `to` or `utf8` is not valid UTF-8.
bool ConvertFromUtf8(std::string_view utf8, const std::string& to,
                     std::string* bytes);

}  // namespace quorlan

#endif  // QUORLAN_BASE_CHARSET_H_
