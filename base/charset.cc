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

namespace {

// Converts the UTF-8 `utf8` through `cd`, appending to `*bytes`: a
// character the set lacks becomes one `?`. False when the text is cut off
// or is not UTF-8.
bool AppendConverted(iconv_t cd, std::string_view utf8, std::string* bytes) {
  char* in = const_cast<char*>(utf8.data());
  size_t in_left = utf8.size();
  char buffer[1024];
  while (in_left > 0) {
    char* out = buffer;
    size_t out_left = sizeof buffer;
    size_t rc = ::iconv(cd, &in, &in_left, &out, &out_left);
    bytes->append(buffer, static_cast<size_t>(out - buffer));
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    if (errno != EILSEQ) return false;  // cut off by the end
    // A character the set lacks, or bytes that are not UTF-8: only the
    // first is a `?`.
    size_t n = 1;
    unsigned char lead = static_cast<unsigned char>(*in);
    if (lead >= 0xC2 && lead <= 0xF4) n = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    bool whole = n <= in_left;
    for (size_t k = 1; whole && k < n; ++k) {
      whole = (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80;
    }
    if (!whole || n == 1) return false;
    *bytes += '?';
    in += n;
    in_left -= n;
  }
  return true;
}

}  // namespace

bool ConvertFromUtf8(std::string_view utf8, const std::string& to,
                     std::string* bytes) {
  iconv_t cd = ::iconv_open(to.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  bytes->clear();
  bytes->reserve(utf8.size());
  bool ok = true;
  // Source text is mostly ASCII, which the Windows code pages keep as it
  // is: only the runs outside it go through iconv, one call each. The
  // Hebrew and Vietnamese converters join a letter with the accent after
  // it, so there the whole text goes.
  if (to == "CP1255" || to == "CP1258") {
    ok = AppendConverted(cd, utf8, bytes);
  } else {
    size_t i = 0;
    while (ok && i < utf8.size()) {
      size_t ascii = i;
      while (ascii < utf8.size() &&
             static_cast<unsigned char>(utf8[ascii]) < 0x80)
        ++ascii;
      bytes->append(utf8.substr(i, ascii - i));
      size_t other = ascii;
      while (other < utf8.size() &&
             static_cast<unsigned char>(utf8[other]) >= 0x80)
        ++other;
      if (other > ascii)
        ok = AppendConverted(cd, utf8.substr(ascii, other - ascii), bytes);
      i = other;
    }
  }
  ::iconv_close(cd);
  return ok;
}

}  // namespace quorlan
