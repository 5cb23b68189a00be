// The eight-bytes-at-a-time helpers against the byte-by-byte rules they
// stand for, for every byte value at every position.
#include "base/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace quorlan {
namespace {

TEST(ByteScanTest, MatchesTheByteByByteRules) {
  for (int value = 0; value < 256; ++value) {
    for (size_t at = 0; at < 8; ++at) {
      // The byte among neighbours that are and are not letters.
      std::string bytes = "aZ_\x80 \"Q@";
      bytes[at] = static_cast<char>(value);
      uint64_t x = LoadEight(bytes.data());
      for (char c : {'"', '\'', '&', ' ', 'Q', '\x80', '\xff', '\0'}) {
        uint64_t mask = BytesEqual(x, c);
        for (size_t k = 0; k < 8; ++k) {
          bool marked = (mask >> (8 * k + 7)) & 1;
          EXPECT_EQ(marked, bytes[k] == c) << value << " at " << k;
        }
        EXPECT_EQ(mask & ~kHighBits, 0u);
        EXPECT_EQ(HasByte(x, c), bytes.find(c) != std::string::npos);
        if (mask != 0) {
          EXPECT_EQ(FirstMarkedByte(mask), bytes.find(c));
        }
      }
      std::string lower = bytes;
      for (char& b : lower) {
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b + 32);
      }
      std::string out(8, '?');
      StoreEight(out.data(), LowerAsciiLetters(x));
      EXPECT_EQ(out, lower) << value << " at " << at;
      std::string in_place = bytes + bytes.substr(0, 5);  // and a tail
      LowerAsciiLetters(in_place.data(), in_place.size());
      EXPECT_EQ(in_place, lower + lower.substr(0, 5));
    }
  }
}

}  // namespace
}  // namespace quorlan
