// For, Next, If, Select Case, Case and End lines.
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using ControlFlowTest = RuleTest;

TEST_F(ControlFlowTest, ForAndNext) {
  ExpectFailures({
      {"For i = 1 To 10", {"for i:=1 to 10 do", "begin"}, 0, false},
      {"for i = 1 to n - 1", {"for i:=1 to n - 1 do", "begin"}, 0, false},
      {"for i = a + 1 to b", {"for i:=a + 1 to b do", "begin"}, 0, false},
      {"for i = 10 to 1 step -1", {"for i:=10 downto 1 do", "begin"}, 0, false},
      {"for i = 0 to 10 step 2",
       {"for i:=0 to 10 do //step 2", "begin"},
       0,
       false},
      {"for i = 1 to 10 step 1", {"for i:=1 to 10 do", "begin"}, 0, false},
      // Whole words only: "total" and "top" hold no "to".
      {"for total = 1 to top", {"for total:=1 to top do", "begin"}, 0, false},
      {"for i = 1 to 10 ' loop", {"for i:=1 to 10 do", "begin"}, 0, false},
      {"next i", {"end;//Current For/Next"}, 0, false},
      {"next i, j", {"end;//Current For/Next"}, 0, false},
  });
}

TEST_F(ControlFlowTest, IfStatement) {
  ExpectFailures({
      {"If x > 0 Then", {"if  x > 0  then", "begin"}, 0, false},
      {"if x > 0 then y = 1", {"if  x > 0  then y = 1;"}, 0, false},
      {"if not done then exit", {"if  not done  then exit;"}, 0, false},
      {"if x then y = 1 else y = 2",
       {"if  x  then y = 1 else y = 2;"},
       0,
       false},
      // The first whole word "then" outside string literals.
      {"if authenticated then", {"if  authenticated  then", "begin"}, 0, false},
      {"if a = \"then\" then", {"if  a = 'then'  then", "begin"}, 0, false},
      {"if x is nothing then", {"if  x is nil;  then", "begin"}, 0, false},
      // One character after "then" still makes a block.
      {"if x then y", {"if  x  then", "begin"}, 0, false},
      {"if x then yy", {"if  x  then yy;"}, 0, false},
      {"if x then ' c", {"if  x  then", "begin"}, 0, false},
  });
}

TEST_F(ControlFlowTest, SelectCaseAndBlockEnd) {
  ExpectFailures({
      {"Select Case x", {"case x of ", ""}, 0, false},
      {"select case a + b", {"case a + b of ", ""}, 0, false},
      {"select case ucase(s)", {"case ucase(s) of ", ""}, 0, false},
      {"end if", {"end; //Main if block"}, 0, true},
      {"End Select", {"end;"}, 0, true},
      {"end sub", {"end;"}, 0, true},
      {"end function", {"end;"}, 0, true},
      {"end type", {"end;"}, 0, true},
      {"end enum", {"end;"}, 0, true},
      {"end with", {"end with"}, 0, true},
      {"end  if", {"end  if"}, 0, true},
      {"end if ' done", {"end; //Main if block"}, 0, true},
      {"End ' stop", {"end "}, 0, true},
  });
}

TEST_F(ControlFlowTest, CaseLabel) {
  ExpectFailures({
      // The next source line joins the label.
      {"case 1 to 5\r\ny = 1", {"1 .. 5 : y = 1", ""}, 0, false},
      {"case else\r\ny = 1", {"else : y = 1", ""}, 0, false},
      {"case is > 5\r\ny = 1", {"is > 5 : y = 1", ""}, 0, false},
      {"case \"to\"\r\ny = 1", {"'to' : y = 1", ""}, 0, false},
  });
  // The joined line is the source text as it stands, comment and all.
  EXPECT_EQ(Translate("case 1, 2\r\n  Y = \"A\" ' c\r\nx = 1"),
            Joined({"1, 2 :   Y = \"A\" ' c", "", "x := 1;"}));
  // Nothing to join: another label, End Select, or no next line.
  EXPECT_EQ(Translate("case 1\r\n  Case 2\r\n    x = 2\r\nEnd Select ' e"),
            Joined({"1 : ;", "2 :     x = 2", "", "end;// e"}));
  EXPECT_EQ(Translate("x = 0\r\ncase 1"), Joined({"x := 0;", "1 : ;"}));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
}

TEST_F(ControlFlowTest, Failures) {
  ExpectFailures({
      {"for each x in col", {"for each x in col"}, 1, false},
      {"for each x in col ' c", {"for each x in col "}, 1, false},
      {"for i=1 to 10", {"for i=1 to 10"}, 1, false},
      {"for i = 1 till 10 x", {"for i = 1 till 10 x"}, 1, false},
      {"select case", {"select case"}, 1, false},
      {"case", {"case"}, 1, false},
      // No "then" and no earlier condition.
      {"if x", {"if  then", "begin"}, 1, false},
      {"if a > 1 and _", {"if  then  > 1 and _;"}, 1, false},
  });
}

TEST_F(ControlFlowTest, IfWithoutThenTakesTheLastCondition) {
  EXPECT_EQ(Translate("if b then\r\nif a > 1 and _\r\nif c"),
            Joined({"if  b  then", "begin", "if  b  then  > 1 and _;",
                    "if  b  then", "begin"}));
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{Report(1, "if a > 1 and _"),
                                          Report(2, "if c")}));
}

TEST_F(ControlFlowTest, SelectBlockAsSourceText) {
  EXPECT_EQ(Translate("Select Case n\r\n"
                      "  Case 1\r\n"
                      "    X = 1\r\n"
                      "  Case 2 To 5, 7\r\n"
                      "  Case Else\r\n"
                      "    X = 0\r\n"
                      "End Select\r\n"),
            Joined({"case n of ", "", "1 :     X = 1", "", "2 .. 5, 7 : ;",
                    "else :     X = 0", "", "end;", ""}));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
}

}  // namespace
}  // namespace quorlan
