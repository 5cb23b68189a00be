#include "lines/keyword_filter.h"

#include <cstdint>

#include "base/byte_scan.h"
#include "base/text.h"

namespace quorlan {
namespace {

constexpr size_t kRows = kKeywordReplacements.size();
static_assert(kRows <= 32, "a candidate set is an unsigned int of bits");

// The first two letters of every filter key, each pair once: the fast scan
// looks for these pairs eight positions at a time.
struct LetterPair {
  char first;
  char second;
};
constexpr size_t CountPairs() {
  size_t n = 0;
  for (size_t k = 0; k < kRows; ++k) {
    std::string_view key = FilterKey(kKeywordReplacements[k].vb);
    bool seen = false;
    for (size_t j = 0; j < k; ++j) {
      std::string_view earlier = FilterKey(kKeywordReplacements[j].vb);
      seen = seen || (earlier[0] == key[0] && earlier[1] == key[1]);
    }
    if (!seen) ++n;
  }
  return n;
}
constexpr auto kPairs = [] {
  std::array<LetterPair, CountPairs()> pairs{};
  size_t n = 0;
  for (size_t k = 0; k < kRows; ++k) {
    std::string_view key = FilterKey(kKeywordReplacements[k].vb);
    bool seen = false;
    for (size_t j = 0; j < n; ++j) {
      seen = seen || (pairs[j].first == key[0] && pairs[j].second == key[1]);
    }
    if (!seen) pairs[n++] = {key[0], key[1]};
  }
  return pairs;
}();
static_assert(
    [] {
      for (const KeywordReplacement& r : kKeywordReplacements) {
        if (FilterKey(r.vb).size() < 2) return false;
      }
      return true;
    }(),
    "the fast scan needs two letters of every key");

// The rows whose key begins at `i`, when a word begins there.
unsigned CandidatesAt(std::string_view line, size_t i) {
  if (i > 0 && IsWordChar(line[i - 1])) return 0;
  std::string_view rest = line.substr(i);
  unsigned found = 0;
  for (size_t k = 0; k < kRows; ++k) {
    if (rest.starts_with(FilterKey(kKeywordReplacements[k].vb))) {
      found |= 1u << k;
    }
  }
  return found;
}

bool IsFirstLetter(char c) {
  for (const LetterPair& pair : kPairs) {
    if (c == pair.first) return true;
  }
  return false;
}

}  // namespace

unsigned KeywordCandidatesPlain(std::string_view line) {
  unsigned found = 0;
  for (size_t i = 0; i < line.size(); ++i) found |= CandidatesAt(line, i);
  return found;
}

unsigned KeywordCandidates(std::string_view line) {
  unsigned found = 0;
  const char* p = line.data();
  size_t i = 0;
  // Eight positions at a time: mark where a pair begins, look closer only
  // there. The second load reads one byte past the eight positions.
  for (; i + 9 <= line.size(); i += 8) {
    uint64_t first = LoadEight(p + i);
    uint64_t second = LoadEight(p + i + 1);
    uint64_t marks = 0;
    for (const LetterPair& pair : kPairs) {
      marks |= BytesEqual(first, pair.first) & BytesEqual(second, pair.second);
    }
    while (marks != 0) {
      found |= CandidatesAt(line, i + FirstMarkedByte(marks));
      marks &= marks - 1;
    }
  }
  // No key is shorter than two letters, so none begins at the last byte.
  for (; i + 1 < line.size(); ++i) {
    if (IsFirstLetter(line[i])) found |= CandidatesAt(line, i);
  }
  return found;
}

}  // namespace quorlan
