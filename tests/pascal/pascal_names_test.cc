#include "pascal/pascal_names.h"

#include <gtest/gtest.h>

namespace quorlan::pascal {
namespace {

TEST(PascalNamesTest, ReservedWordsGetTheAmpersand) {
  EXPECT_EQ(EscapeIdentifier("Type"), "&Type");
  EXPECT_EQ(EscapeIdentifier("begin"), "&begin");
  EXPECT_EQ(EscapeIdentifier("Counter"), "Counter");
}

TEST(PascalNamesTest, StringLiterals) {
  struct Case {
    const char* utf8;
    const char* pascal;
  } cases[] = {
      {.utf8 = "", .pascal = "''"},
      {.utf8 = "it's", .pascal = "'it''s'"},
      {.utf8 = "a\r\nb", .pascal = "'a'#13#10'b'"},
      {.utf8 = "\t", .pascal = "#9"},
      {.utf8 = "caf\xC3\xA9", .pascal = "'caf\xC3\xA9'"},
  };
  for (const Case& c : cases) EXPECT_EQ(PascalStringLiteral(c.utf8), c.pascal);
}

TEST(PascalNamesTest, NonAsciiNamesBecomeAscii) {
  struct Case {
    const char* text;
    const char* ascii;
  } cases[] = {
      {.text = "Tra\xE7o := 1;", .ascii = "Tra_E7o := 1;"},
      // Literals and comments keep their text; so do the byte-order mark
      // and a directive.
      {.text = "s := 'Tra\xC3\xA7o'; // \xC3\xA7",
       .ascii = "s := 'Tra\xC3\xA7o'; // \xC3\xA7"},
      {.text = "\xEF\xBB\xBF{\xE7} (* \xE7 *) n\xFAmero",
       .ascii = "\xEF\xBB\xBF{\xE7} (* \xE7 *) n_FAmero"},
      {.text = "a := 'it''s'; b\xE9", .ascii = "a := 'it''s'; b_E9"},
      // A literal left open (never written) does not hide what follows.
      {.text = "x\xE7 '", .ascii = "x_E7 '"},
  };
  for (const Case& c : cases) EXPECT_EQ(AsciiNames(c.text), c.ascii);
  // The keywords that open a record's sections are escaped; bracketed VB
  // names lose what Pascal's names cannot hold.
  EXPECT_EQ(PascalIdentifier("Protected"), "&Protected");
  EXPECT_EQ(PascalIdentifier("Win8.1"), "Win8_1");
  EXPECT_EQ(PascalIdentifier("2 Words"), "_2_Words");
}

TEST(PascalNamesTest, DecodesCodePages) {
  EXPECT_EQ(DecodeCodePage("caf\xE9 \x80", 1252), "caf\xC3\xA9 \xE2\x82\xAC");
  // GBK: two bytes for one character.
  EXPECT_EQ(DecodeCodePage("\xC4\xE3", 936), "\xE4\xBD\xA0");
  // A cut-off sequence becomes U+FFFD instead of failing.
  EXPECT_EQ(DecodeCodePage("a\xC4", 936), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace quorlan::pascal
