#include "base/charset.h"

#include <iconv.h>

#include <cerrno>

namespace quorlan {

bool ConvertToUtf8(std::string_view bytes, const std::string& from,
                   bool replace_invalid, std::string* utf8) {
  iconv_t cd = ::iconv_open("UTF-8", from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  utf8->clear();
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  char buffer[1024];
  while (in_left > 0) {
    char* out = buffer;
    size_t out_left = sizeof buffer;
    size_t rc = ::iconv(cd, &in, &in_left, &out, &out_left);
    utf8->append(buffer, static_cast<size_t>(out - buffer));
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a sequence cut off by the end.
    if (!replace_invalid) {
      ::iconv_close(cd);
      return false;
    }
    utf8->append("\xEF\xBF\xBD");
    ++in;
    --in_left;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  // What a stateful character set still holds.
  char* out = buffer;
  size_t out_left = sizeof buffer;
  ::iconv(cd, nullptr, nullptr, &out, &out_left);
  utf8->append(buffer, static_cast<size_t>(out - buffer));
  ::iconv_close(cd);
  return true;
}

}  // namespace quorlan
