#include "lines/keyword_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quorlan {
namespace {

unsigned Bit(std::string_view vb) {
  for (size_t k = 0; k < kKeywordReplacements.size(); ++k) {
    if (kKeywordReplacements[k].vb == vb) return 1u << k;
  }
  ADD_FAILURE() << "no row " << vb;
  return 0;
}

TEST(KeywordFilterTest, FindsKeysThatBeginAWord) {
  const unsigned kExits =
      Bit("exit sub") | Bit("exit do") | Bit("exit for") | Bit("exit function");
  struct Case {
    std::string line;
    unsigned expected;
  } cases[] = {
      {.line = "", .expected = 0},
      {.line = "x = 1", .expected = 0},
      {.line = "set x = nothing", .expected = Bit("set") | Bit("nothing")},
      // "exit " stands for every "exit ..." row; "exit" alone for none.
      {.line = "if done then exit sub", .expected = kExits},
      {.line = "exit", .expected = 0},
      // Inside a longer word, only where the word begins.
      {.line = "reset(asset) settle", .expected = Bit("set")},
      {.line = "s = x & vbcrlfx", .expected = Bit("vbcrlf")},
      {.line = "a_set b1nothing", .expected = 0},
      // Keys right at the end of lines of every length around eight.
      {.line = "abcdefg set", .expected = Bit("set")},
      {.line = "abcdefgh set", .expected = Bit("set")},
      {.line = "abcdefghi nothing", .expected = Bit("nothing")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeywordCandidates(c.line), c.expected) << c.line;
    EXPECT_EQ(KeywordCandidatesPlain(c.line), c.expected) << c.line;
  }
}

TEST(KeywordFilterTest, FastScanAgreesWithThePlainOneAtEveryPosition) {
  // Every key at every position of lines up to 40 bytes, after a letter,
  // a space and a code-page byte.
  for (const KeywordReplacement& row : kKeywordReplacements) {
    std::string key(FilterKey(row.vb));
    for (size_t at = 0; at < 32; ++at) {
      for (char before : {'a', ' ', '\xe9', '('}) {
        std::string line(at, before);
        line += key;
        line += std::string(at % 9, 'z');
        ASSERT_EQ(KeywordCandidates(line), KeywordCandidatesPlain(line))
            << line;
      }
    }
  }
  // Random lines over the letters the keys are made of.
  std::mt19937 random(7);
  const std::string alphabet = "exitsubdofrncvbhglE_ 1(\xc3";
  for (int n = 0; n < 20000; ++n) {
    std::string line(random() % 40, ' ');
    for (char& c : line) c = alphabet[random() % alphabet.size()];
    ASSERT_EQ(KeywordCandidates(line), KeywordCandidatesPlain(line)) << line;
  }
}

}  // namespace
}  // namespace quorlan
