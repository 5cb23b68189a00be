// The line translator's pipeline: preparation of every line, held comments,
// the log line, the output and the error report.
#include "lines/ccode.h"

#include <gtest/gtest.h>

#include "testing/line_translation_test.h"

namespace quorlan {
namespace {

class CCodeTest : public LineTranslationTest {
 protected:
  // The output lines joined by "|", without the closing "end.".
  std::string Translate(std::string_view code) { return TranslateJoined(code); }
};

TEST_F(CCodeTest, LogLineCountsLineBreaks) {
  EXPECT_EQ(TranslateWhole(""), "end.\r\n");
  EXPECT_EQ(TranslateWhole("a = 1\r\nb = 2\r\n"),
            "a := 1;\r\nb := 2;\r\n\r\nend.\r\n");
  EXPECT_EQ(TranslateWhole("a = 1\r\nb = 2"), "a := 1;\r\nb := 2;\r\nend.\r\n");
  EXPECT_EQ(feedback_.log,
            (std::vector<std::string>{"Module1.bas: -1 lines converted.",
                                      "Module1.bas: 2 lines converted.",
                                      "Module1.bas: 1 lines converted."}));
  EXPECT_TRUE(feedback_.messages.empty());
}

TEST_F(CCodeTest, PreparesEveryLine) {
  struct Case {
    const char* vb;
    const char* delphi;
  } cases[] = {
      // Attribute lines are blanked, case-sensitively.
      {"Attribute VB_Name = \"Module1\"", ""},
      {"attribute vb_name = \"x\"", "attribute vb_name = 'x'"},
      // Letters are lower-cased outside string literals only.
      {"Label1.Caption = \"Hi\"", "label1.caption := 'Hi';"},
      {"  X = 5  ", "x := 5;"},
      // Comments are cut, lower-cased and appended by the event-name rewrite
      // that ends most rules.
      {"x = 1 ' Note", "x := 1 ;// note"},
      {"s = \"it's\"", "s := 'it''s';"},
      {"s = \"say \"\"hi\"\"\"", "s := 'say \"hi\"';"},
      // Every "&" outside a literal is rewritten.
      {"s = \"a\" & b & \"c\"", "s := 'a' + b + 'c';"},
      {"s = \"a&b\" & c", "s := 'a&b' + c;"},
      {"x = &hff", "x := $ff;"},
      {"x = &HFFFF&", "x := $ffff;"},
      {"x = 100&", "x := 100;"},
      {"y = n& + 1", "y := n& + 1;"},
      {"m = \"n: \" & n ' show", "m := 'n: ' + n ;// show"},
      // Keywords are replaced as whole words outside literals.
      {"offset = 1", "offset := 1;"},
      {"Set x = Nothing", " x = nil;"},
      {"Exit Sub", "// left unchanged ==> exit;"},
      {"exit  sub", "exit  sub"},
      {"s = \"set nothing\" & vbCrLf", "s := 'set nothing' + #13#10;"},
      {"MsgBox \"please set it\"", "showmessage 'please set it'"},
      // Bytes of the code page pass through unchanged.
      {"s = \"Caf\xe9 \xc4\" ' \xc4rger", "s := 'Caf\xe9 \xc4' ;// \xc4rger"},
      // A tab is not a space: the first word is the tab and "dim".
      {"\tdim x as integer", "\tdim x as integer"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.vb), c.delphi) << c.vb;
  EXPECT_TRUE(feedback_.messages.empty());
}

TEST_F(CCodeTest, HeldCommentWaitsForTheNextLineThroughTheCommonTail) {
  EXPECT_EQ(Translate("' header\r\nx = 1"), "|x := 1;// header");
  EXPECT_EQ(Translate("' first\r\n' second\r\nx = 1"), "||x := 1;// second");
  EXPECT_EQ(Translate("dim n as integer ' count\r\nn = 0"),
            "n : integer;|n := 0;// count");
  // A comment held at the end of the text is dropped.
  EXPECT_EQ(Translate("x = 1\r\n' trailing"), "x := 1;|");
  // A label does not take a held comment.
  EXPECT_EQ(Translate("' note\r\nErrHandler:\r\ny = 2"),
            "|errhandler:|y := 2;// note");
}

TEST_F(CCodeTest, StrayQuoteDoesNotSpillIntoTheNextLine) {
  EXPECT_EQ(Translate("rem don\"t\r\nx = 1 ' c & d"),
            "rem don't|x := 1 ;// c & d");
}

TEST_F(CCodeTest, ShowsEachLineOnTheStatusLine) {
  Translate("  A = 1\r\nB = 2 ' c");
  EXPECT_EQ(feedback_.pump_calls, 2);
  EXPECT_EQ(feedback_.status_calls, 2);
  EXPECT_EQ(feedback_.status, "Analyzing...b = 2 ' c");
}

TEST_F(CCodeTest, ErrorReportNamesFileLineAndTextAndTranslationGoesOn) {
  EXPECT_EQ(Translate("x = 1\r\ndim v() ' list\r\ny = 2"),
            "x := 1;|dim v() |y := 2;// list");
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {"Error Occured in [/p/Module1.bas]\rLine [1]\rdim v() \r"
                 "Subscript out of range",
                 Icon::kWarning}}));
}

TEST_F(CCodeTest, ContinuedLinesAreTranslatedAsTheirJoinedLine) {
  struct Case {
    const char* continued;
    const char* joined;  // the same statement on one line
  } cases[] = {
      {.continued = "Public Function Add(ByVal a As Long, _\r\n"
                    "    ByVal b As Long) As Long",
       .joined = "Public Function Add(ByVal a As Long, ByVal b As Long) As "
                 "Long"},
      {.continued = "Private Declare Function GetTickCount Lib \"kernel32\" _"
                    "\r\n\t() As Long",
       .joined = "Private Declare Function GetTickCount Lib \"kernel32\" () "
                 "As Long"},
      // As often as the lines go on; tabs and spaces of each next line go.
      {.continued = "s = \"Count: \" & n & _\r\n  \"Total: \" & _\r\n\t \"!\"",
       .joined = "s = \"Count: \" & n & \"Total: \" & \"!\""},
      // A comment goes on too, and a quote inside it opens no literal.
      {.continued = "x = 1 ' say \"hi _\r\n    there _\r\n  \"",
       .joined = "x = 1 ' say \"hi there \""},
      // A continuation on the last line just loses its "_".
      {.continued = "y = 2 _", .joined = "y = 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(c.continued), Translate(c.joined)) << c.continued;
  }
  EXPECT_EQ(Translate(cases[0].continued),
            "function add(a : longint;b : longint):longint;|begin");
  EXPECT_TRUE(feedback_.messages.empty());
}

TEST_F(CCodeTest, OnlyASpaceAndUnderscoreOutsideALiteralContinue) {
  struct Case {
    const char* vb;
    const char* delphi;
  } cases[] = {
      // Inside an unterminated literal " _" is text, not a continuation.
      {"s = \"wait _\r\nx = 1", "s := 'wait _;|x := 1;"},
      {"s = \"a _\" & b\r\nx = 1", "s := 'a _' + b;|x := 1;"},
      // No space before the "_", or something after it.
      {"x = a_\r\ny = 1", "x := a_;|y := 1;"},
      {"x = 1 _ \r\ny = 1", "x := 1 _;|y := 1;"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.vb), c.delphi) << c.vb;
}

TEST_F(CCodeTest, ContinuedLineReportsItsFirstLineAndTheLogCountsFileLines) {
  EXPECT_EQ(Translate("x = 1\r\ndim _\r\n  v() ' list\r\ny = 2\r\ndim"),
            "x := 1;|dim v() |y := 2;// list|dim");
  ASSERT_EQ(feedback_.messages.size(), 3u);
  EXPECT_TRUE(feedback_.messages[0].text.starts_with(
      "Error Occured in [/p/Module1.bas]\rLine [1]\rdim v() \r"))
      << feedback_.messages[0].text;
  EXPECT_TRUE(feedback_.messages[1].text.starts_with(
      "Error Occured in [/p/Module1.bas]\rLine [4]\rdim\r"))
      << feedback_.messages[1].text;
  EXPECT_EQ(feedback_.log,
            std::vector<std::string>{"Module1.bas: 4 lines converted."});
}

TEST_F(CCodeTest, LfAndCrLfGiveTheSameOutput) {
  const std::string crlf =
      "Attribute VB_Name = \"M\"\r\nPrivate Sub A()\r\n  s = \"x\" ' c\r\n"
      "End Sub\r\n";
  std::string lf = crlf;
  std::erase(lf, '\r');
  EXPECT_EQ(TranslateWhole(lf), TranslateWhole(crlf));
  // A lone CR stays inside its line.
  EXPECT_EQ(Translate("a = \"x\ry\""), "a := 'x\ry';");
}

TEST_F(CCodeTest, ConvertsMoreLinesThanASixteenBitIndexHolds) {
  std::string code;
  for (int i = 0; i < 40000; ++i) code += "x = 1\r\n";
  code += "dim";  // reported with its true line index
  std::string out = TranslateWhole(code);
  EXPECT_EQ(out.size(), 40000 * 9 + 5 + 6);  // "x := 1;" and "dim"
  ASSERT_FALSE(feedback_.messages.empty());
  EXPECT_TRUE(feedback_.messages[0].text.starts_with(
      "Error Occured in [/p/Module1.bas]\rLine [40000]\rdim\r"));
}

}  // namespace
}  // namespace quorlan
