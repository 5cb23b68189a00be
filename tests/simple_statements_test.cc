// Whole-line table, On, Option, Print and "$u" lines, the left-unchanged
// comment, assignments and the procedure-call table lookup.
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using SimpleStatementsTest = RuleTest;

TEST_F(SimpleStatementsTest, WholeLineTable) {
  ExpectFailures({
      {.vb = "Next",
       .delphi = {"end; //End for For or Do => Next/Loop"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "Loop",
       .delphi = {"end; //End for For or Do => Next/Loop"},
       .reports = 0,
       .takes_held_comment = false},
      // "End" and "Else" go on to the call lookup and the event-name rewrite.
      {.vb = "End",
       .delphi = {"close; //End Program command!"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "Else",
       .delphi = {"else "},
       .reports = 0,
       .takes_held_comment = true},
      // A line label is finished as it stands.
      {.vb = "ErrHandler:",
       .delphi = {"errhandler:"},
       .reports = 0,
       .takes_held_comment = false},
      // Any other word alone is left for the user.
      {.vb = "DoEvents",
       .delphi = {"// left unchanged ==> doevents;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "Exit Sub",
       .delphi = {"// left unchanged ==> exit;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "x=5",
       .delphi = {"// left unchanged ==> x=5;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "Print",
       .delphi = {"// left unchanged ==> print;"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(SimpleStatementsTest, OnOptionPrintAndDollarU) {
  ExpectFailures({
      {.vb = "On Error Resume Next",
       .delphi =
           {"// try-except block should come here!!! => on error resume next"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "on x goto a, b",
       .delphi = {"// try-except block should come here!!! => on x goto a, b"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "Option Explicit",
       .delphi = {""},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "$u abc",
       .delphi = {" abc"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "Print x",
       .delphi = {"writeln  x"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "print \"total: \" & n",
       .delphi = {"writeln  'total: ' + n"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(SimpleStatementsTest, Assignment) {
  ExpectLines({
      {"x = 5", {"x := 5;"}},
      {"X = 5 ' init", {"x := 5 ;// init"}},
      {"a(i,2) = b(i)", {"a[i,2] := b(i);"}},
      {"m(a(1)) = f(m(2))", {"m[a[1]] := f(m(2));"}},
      {"x = y = z", {"x := y = z;"}},
      {"a=b = c", {"a:=b = c;"}},
      {"Label1.Caption = \"Hi\"", {"label1.caption := 'Hi';"}},
      {"s = \"a = b\"", {"s := 'a = b';"}},
      // VB's editor writes a space after every comma: a target whose
      // parentheses hold spaces is still assigned to, at its first " = ".
      {"a(i, 2) = b(i)", {"a[i, 2] := b(i);"}},
      {"grid.cell(r, c).value = 0", {"grid.cell[r, c].value := 0;"}},
      {"Me.m(a(1, 2), \"x) = y\")(k, 1) = n = 1",
       {"me.m[a[1, 2], 'x] = y'][k, 1] := n = 1;"}},
      // Word 1 is not "=" and no such target: the call lookup keeps the
      // text.
      {"x =5", {"x =5"}},
      {"a (i, 2) = 1", {"a (i, 2) = 1"}},
      {"a(i, 2 = 1", {"a(i, 2 = 1"}},
      {"a(i, 2)=1", {"a(i, 2)=1"}},
      {"a(i, 2).b c = 1", {"a(i, 2).b c = 1"}},
      {"f(x, y)", {"f(x, y)"}},
  });
  ExpectFailures({
      {.vb = "x = 5",
       .delphi = {"x := 5;"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(SimpleStatementsTest, ProcedureCallLookup) {
  fs_.AddFile(kProcTablePath,
              "msgbox;showmessage\r\nshow;display\r\na;a.b\r\na;z\r\n"
              "kill;deletefile;x\r\nnoseparator\r\n");
  ExpectLines({
      {"MsgBox \"hi\"", {"showmessage 'hi'"}},
      // The match text must equal word 0: "show" is no entry's match for
      // "msgbox", and "msgbox" none for "show".
      {"show x", {"display x"}},
      {"Form1.Show", {"// left unchanged ==> form1.show;"}},
      // Whole words outside string literals only.
      {"msgbox msgboxes, msgbox, \"msgbox\"",
       {"showmessage msgboxes, showmessage, 'msgbox'"}},
      // Entries apply in file order, each to the line as the one before
      // left it, and always look for word 0 as it was.
      {"a banana", {"z.b banana"}},
      // The replacement is everything after the first ";".
      {"kill f", {"deletefile;x f"}},
      // An entry without ";" changes nothing.
      {"noseparator x", {"noseparator x"}},
      {"loop until x", {"loop until x"}},
      // An empty word 0 (the line began with "set ") changes nothing.
      {"Set x = y", {" x = y"}},
      // A tab is part of word 0.
      {"\tmsgbox x", {"\tmsgbox x"}},
  });
  fs_.AddFile(kProcTablePath, "a;b\r\n");
  ExpectLines({{"a banana", {"b banana"}}});
  ExpectFailures({
      {.vb = "msgbox x",
       .delphi = {"msgbox x"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(SimpleStatementsTest, TableThatKeepsDoublingTheLineIsCutShort) {
  // Each entry puts the word back twice, so forty of them would make the
  // line a million million times longer.
  std::string table;
  for (int i = 0; i < 40; ++i) table += "a;a a\r\n";
  fs_.AddFile(kProcTablePath, table);
  std::string out = Translate("a x");
  EXPECT_LT(out.size(), 2u * 16 * 3 + 2 * 65536 + 100);
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {"Error Occured in [/p/Module1.bas]\rLine [0]\r" +
                     out.substr(0, out.find('\r')) +
                     "\rThe proc.txt entries make this line too long; the "
                     "rest were not applied",
                 Icon::kWarning}}));
}

TEST_F(SimpleStatementsTest, EmptyTableLeavesCallsAlone) {
  fs_.AddFile(kProcTablePath, "");
  ExpectLines({{"msgbox x", {"msgbox x"}}});
}

TEST_F(SimpleStatementsTest, MissingTableIsReportedOnceAndLinesKeepText) {
  fs_.Remove(kProcTablePath);
  EXPECT_EQ(Translate("x = 1\r\nmsgbox \"a\" ' one\r\nmsgbox b"),
            Joined({"x := 1;", "msgbox 'a' // one", "msgbox b"}));
  // Translating another file in the same conversion reports nothing more.
  EXPECT_EQ(Translate("msgbox c"), Joined({"msgbox c"}));
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                Report(1, "msgbox 'a' ",
                       "/opt/quorlan/proc.txt: No such file or directory")}));
}

TEST_F(SimpleStatementsTest, EditOfTheTableTakesEffectFromTheNextLine) {
  fs_.AddFile(kProcTablePath, "msgbox;showmessage\r\n");
  int pumps = 0;
  feedback_.on_pump = [&] {
    // Before the third line.
    if (++pumps == 3) fs_.AddFile(kProcTablePath, "show;display\r\n");
  };
  EXPECT_EQ(Translate("show x\r\nmsgbox y\r\nshow x\r\nmsgbox y"),
            Joined({"show x", "showmessage y", "display x", "msgbox y"}));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
}

TEST_F(SimpleStatementsTest, TableThatAppearsLaterIsUsedFromTheNextLine) {
  fs_.Remove(kProcTablePath);
  int pumps = 0;
  feedback_.on_pump = [&] {
    if (++pumps == 2) fs_.AddFile(kProcTablePath, "msgbox;showmessage\r\n");
  };
  EXPECT_EQ(Translate("msgbox x\r\nmsgbox y"),
            Joined({"msgbox x", "showmessage y"}));
  EXPECT_EQ(feedback_.messages.size(), 1u);
}

}  // namespace
}  // namespace quorlan
