// For, Next, If, Select Case, Case and End lines.
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using ControlFlowTest = RuleTest;

TEST_F(ControlFlowTest, ForAndNext) {
  ExpectFailures({
      {.vb = "For i = 1 To 10",
       .delphi = {"for i:=1 to 10 do", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "for i = 1 to n - 1",
       .delphi = {"for i:=1 to n - 1 do", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "for i = a + 1 to b",
       .delphi = {"for i:=a + 1 to b do", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "for i = 10 to 1 step -1",
       .delphi = {"for i:=10 downto 1 do", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "for i = 0 to 10 step 2",
       .delphi = {"for i:=0 to 10 do //step 2", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "for i = 1 to 10 step 1",
       .delphi = {"for i:=1 to 10 do", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      // Whole words only: "total" and "top" hold no "to".
      {.vb = "for total = 1 to top",
       .delphi = {"for total:=1 to top do", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "for i = 1 to 10 ' loop",
       .delphi = {"for i:=1 to 10 do", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "next i",
       .delphi = {"end;//Current For/Next"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "next i, j",
       .delphi = {"end;//Current For/Next"},
       .reports = 0,
       .takes_held_comment = false},
  });
}

TEST_F(ControlFlowTest, IfStatement) {
  ExpectFailures({
      {.vb = "If x > 0 Then",
       .delphi = {"if  x > 0  then", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "if x > 0 then y = 1",
       .delphi = {"if  x > 0  then y = 1;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "if not done then exit",
       .delphi = {"if  not done  then exit;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "if x then y = 1 else y = 2",
       .delphi = {"if  x  then y = 1 else y = 2;"},
       .reports = 0,
       .takes_held_comment = false},
      // The first whole word "then" outside string literals.
      {.vb = "if authenticated then",
       .delphi = {"if  authenticated  then", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "if a = \"then\" then",
       .delphi = {"if  a = 'then'  then", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "if x is nothing then",
       .delphi = {"if  x is nil;  then", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      // One character after "then" still makes a block.
      {.vb = "if x then y",
       .delphi = {"if  x  then", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "if x then yy",
       .delphi = {"if  x  then yy;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "if x then ' c",
       .delphi = {"if  x  then", "begin"},
       .reports = 0,
       .takes_held_comment = false},
  });
}

TEST_F(ControlFlowTest, SelectCaseAndBlockEnd) {
  ExpectFailures({
      {.vb = "Select Case x",
       .delphi = {"case x of ", ""},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "select case a + b",
       .delphi = {"case a + b of ", ""},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "select case ucase(s)",
       .delphi = {"case ucase(s) of ", ""},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "end if",
       .delphi = {"end; //Main if block"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "End Select",
       .delphi = {"end;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "end sub",
       .delphi = {"end;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "end function",
       .delphi = {"end;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "end type",
       .delphi = {"end;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "end enum",
       .delphi = {"end;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "end with",
       .delphi = {"end with"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "end  if",
       .delphi = {"end  if"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "end if ' done",
       .delphi = {"end; //Main if block"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "End ' stop",
       .delphi = {"end "},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(ControlFlowTest, CaseLabel) {
  ExpectFailures({
      // The next source line joins the label.
      {.vb = "case 1 to 5\r\ny = 1",
       .delphi = {"1 .. 5 : y = 1", ""},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "case else\r\ny = 1",
       .delphi = {"else : y = 1", ""},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "case is > 5\r\ny = 1",
       .delphi = {"is > 5 : y = 1", ""},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "case \"to\"\r\ny = 1",
       .delphi = {"'to' : y = 1", ""},
       .reports = 0,
       .takes_held_comment = false},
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
      {.vb = "for each x in col",
       .delphi = {"for each x in col"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "for each x in col ' c",
       .delphi = {"for each x in col "},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "for i=1 to 10",
       .delphi = {"for i=1 to 10"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "for i = 1 till 10 x",
       .delphi = {"for i = 1 till 10 x"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "select case",
       .delphi = {"select case"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "case",
       .delphi = {"case"},
       .reports = 1,
       .takes_held_comment = false},
      // No "then" and no earlier condition.
      {.vb = "if x",
       .delphi = {"if  then", "begin"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "if a > 1 and",
       .delphi = {"if  then  > 1 and;"},
       .reports = 1,
       .takes_held_comment = false},
  });
}

TEST_F(ControlFlowTest, IfWithoutThenTakesTheLastCondition) {
  EXPECT_EQ(Translate("if b then\r\nif a > 1 and\r\nif c"),
            Joined({"if  b  then", "begin", "if  b  then  > 1 and;",
                    "if  b  then", "begin"}));
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{Report(1, "if a > 1 and"),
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
