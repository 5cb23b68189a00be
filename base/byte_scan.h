// Scans of text eight bytes at a time, for the loops that look at every
// character of every line.
#ifndef QUORLAN_BASE_BYTE_SCAN_H_
#define QUORLAN_BASE_BYTE_SCAN_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorlan {

inline constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr uint64_t kHighBits = 0x8080808080808080ULL;

/// The eight bytes from `p` on, byte k of them in bits 8k to 8k + 7.
inline uint64_t LoadEight(const char* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  if constexpr (std::endian::native == std::endian::big) {
    x = __builtin_bswap64(x);
  }
  return x;
}

/// Stores what LoadEight loaded.
inline void StoreEight(char* p, uint64_t x) {
  if constexpr (std::endian::native == std::endian::big) {
    x = __builtin_bswap64(x);
  }
  std::memcpy(p, &x, 8);
}

/// The high bit of each byte of `x` that is `c`, every other bit clear.
constexpr uint64_t BytesEqual(uint64_t x, char c) {
  uint64_t y = x ^ (kEveryByte * static_cast<unsigned char>(c));
  return ~(((y & ~kHighBits) + ~kHighBits) | y | ~kHighBits);
}

/// True when a byte of `x` is `c`.
constexpr bool HasByte(uint64_t x, char c) { return BytesEqual(x, c) != 0; }

/// The index of the lowest byte whose high bit `mask` has set; `mask` is
/// not 0.
inline size_t FirstMarkedByte(uint64_t mask) {
  return static_cast<size_t>(std::countr_zero(mask)) / 8;
}

/// `x` with its bytes "A" to "Z" lower-cased; every other byte, those from
/// 128 up included, unchanged.
constexpr uint64_t LowerAsciiLetters(uint64_t x) {
  uint64_t low = x & ~kHighBits;
  uint64_t above_z = low + kEveryByte * (0x7f - 'Z');
  uint64_t from_a = low + kEveryByte * (0x80 - 'A');
  uint64_t upper = from_a & ~above_z & ~x & kHighBits;
  return x | (upper >> 2);
}

/// Lower-cases the bytes "A" to "Z" of `p[0, n)`.
inline void LowerAsciiLetters(char* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    StoreEight(p + i, LowerAsciiLetters(LoadEight(p + i)));
  }
  for (; i < n; ++i) {
    if (p[i] >= 'A' && p[i] <= 'Z') p[i] = static_cast<char>(p[i] + 32);
  }
}

/// True when no byte of `p[0, n)` is 128 or more.
inline bool AllAscii(const char* p, size_t n) {
  uint64_t seen = 0;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) seen |= LoadEight(p + i);
  for (; i < n; ++i) seen |= static_cast<unsigned char>(p[i]);
  return (seen & kHighBits) == 0;
}

}  // namespace quorlan

#endif  // QUORLAN_BASE_BYTE_SCAN_H_
