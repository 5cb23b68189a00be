// The character-level work that every line receives before its rule: letter
// case, string literals, comments, "&" and the keyword replacements, on
// lines long enough to take the word-at-a-time scans and with the marks at
// every position of them.
#include <gtest/gtest.h>

#include <string>

#include "testing/line_translation_test.h"

namespace quorlan {
namespace {

class LineScanTest : public LineTranslationTest {
 protected:
  // The single output line of `vb`.
  std::string Translate(const std::string& vb) {
    std::string out = TranslateWhole(vb, "/p/M.bas");
    EXPECT_TRUE(out.ends_with("\r\nend.\r\n")) << out;
    return out.substr(0, out.size() - 8);
  }
};

TEST_F(LineScanTest, PreparesLongLinesByTheSameRules) {
  struct Case {
    std::string vb;
    std::string delphi;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ = \"ABCDEFGHIJKLMNOP\" & ABCDEFGHIJ",
       "abcdefghijklmnopqrstuvwxyz := 'ABCDEFGHIJKLMNOP' + abcdefghij;"},
      // Code-page letters whose low seven bits are "A" to "Z" stay as
      // they are.
      {"VAR\xc1\xc9\xda"
       "ABCDEF\xe0 = 1",
       "var\xc1\xc9\xda"
       "abcdef\xe0 := 1;"},
      {"x = 1 ' ABCDEFGHIJKLMNOP \xc1 \"Q\" & R",
       "x := 1 ;// abcdefghijklmnop \xc1 \"q\" & r"},
      // A literal without its closing quote runs to the end of the line.
      {"S = \"ABC DEF GHI ' JKL & MNO", "s := 'ABC DEF GHI '' JKL & MNO;"},
      {"LongName1 = LongName2 & \"A\" & LongName3 & \"B\" & LongName4",
       "longname1 := longname2 + 'A' + longname3 + 'B' + longname4;"},
      {"LongName1 = \"It's \"\"QUOTED\"\"\" & LongName2",
       "longname1 := 'It''s \"QUOTED\"' + longname2;"},
      {"       ", ""},
      // The keywords, near the start, the middle and the end of long
      // lines, inside literals and inside longer words.
      {"If Done Then Set Target = Nothing", "if  done  then  target = nil;;"},
      {"Value = Offset & \"Set Nothing\" & vbCrLf & NothingElse & vbCrLfX",
       "value := offset + 'Set Nothing' + #13#10 + nothingelse + vbcrlfx;"},
      {"abcdefg exit sub do", "abcdefg exit"},
      {"Result = Reset(Asset, Settle) ' Set Nothing",
       "result := reset(asset, settle) ;// set nothing"},
      // Dropping the "h" of "&h" makes the rest a word of its own.
      {"Flags = &HNothing Or &hset", "flags := $nil; or $;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(c.vb), c.delphi) << c.vb;
  }
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
}

TEST_F(LineScanTest, MarksAtEveryPositionOfALine) {
  // "&", an apostrophe and a double quote at each position of a line of
  // plain code, past the first and second run of eight bytes.
  for (size_t at = 0; at < 20; ++at) {
    SCOPED_TRACE(at);
    std::string name = "ABCDEFGHIJKLMNOPQRST";
    std::string line = "Z = " + name.substr(0, at) + " & " + name.substr(at);
    std::string lower = "abcdefghijklmnopqrst";
    EXPECT_EQ(Translate(line),
              "z := " + lower.substr(0, at) + " + " + lower.substr(at) + ";");
    line = "Z = " + name.substr(0, at) + " ' " + name.substr(at);
    EXPECT_EQ(Translate(line),
              "z := " + lower.substr(0, at) + " ;// " + lower.substr(at));
    line = "Z = " + name.substr(0, at) + "\"" + name.substr(at) + "\" & A";
    EXPECT_EQ(Translate(line),
              "z := " + lower.substr(0, at) + "'" + name.substr(at) + "' + a;");
  }
}

}  // namespace
}  // namespace quorlan
