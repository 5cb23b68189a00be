// The Pascal shapes of VB's error handling: which procedures keep the
// plain try/except forms, and what the error scope writes for each
// statement of the others.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Row {
  const char* name;
  const char* procedure;                     // VB text of one procedure
  std::vector<const char*> expected = {};    // parts that must appear
  std::vector<const char*> unexpected = {};  // parts that must not
};

class ErrorSchemeTest : public ::testing::TestWithParam<Row> {};

TEST_P(ErrorSchemeTest, WritesTheShapeThatKeepsVbsErrorHandling) {
  const Row& row = GetParam();
  GeneratedUnit unit = TranslateModuleText(
      std::string("Attribute VB_Name = \"M\"\nOption Explicit\n") +
      row.procedure);
  for (const char* part : row.expected)
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << row.name << "\n"
                                              << unit.pascal;
  for (const char* part : row.unexpected)
    EXPECT_THAT(unit.pascal, Not(HasSubstr(part))) << row.name << "\n"
                                                   << unit.pascal;
  EXPECT_EQ(unit.untranslated, 0) << row.name << "\n" << unit.pascal;
}

const Row kRows[] = {
    {.name = "a handler at the top behind Exit Sub stays a try/except",
     .procedure = "Sub P()\n  Dim a As Long\n  On Error GoTo H\n  a = 1 \\ a\n"
                  "  Exit Sub\nH:\n  a = 2\nEnd Sub\n",
     .expected = {"  try\n    a := 1 div a;\n  except\n"},
     .unexpected = {"_eh", "goto"}},
    {.name = "plain On Error Resume Next stores each error and goes on",
     .procedure = "Sub P()\n  Dim a As Long\n  On Error Resume Next\n"
                  "  a = 1 \\ a\n  If a \\ 0 = 1 Then a = 3\nEnd Sub\n",
     .expected = {"on E: Exception do VBSetErr(E);",
                  // The If's condition fails into Err too, and VB then
                  // goes on inside the If.
                  "_t1 := a div 0 = 1;",
                  "      VBSetErr(E);\n"
                  "      _t1 := True;\n",
                  "if _t1 then"},
     .unexpected = {"_eh"}},
    {.name = "On Error Resume Next inside a loop goes through the scope",
     .procedure = "Sub P()\n  Dim i As Long, a As Long\n  For i = 1 To 2\n"
                  "    a = 1 \\ a\n    On Error Resume Next\n  Next\nEnd Sub\n",
     // The second pass's division is trapped, the first one's is not.
     .expected = {"    VBOnError(_eh, -1);\n",
                  "on E: Exception do if not VBTrap(E, _eh, 1) then raise;"}},
    {.name = "assignments that cannot fail need no guard",
     .procedure = "Sub P()\n  Dim i As Integer, l As Long, s As String\n"
                  "  Dim b As Boolean\n  On Error Resume Next\n  i = 5\n"
                  "  s = \"x\"\n  b = i > 2\n  i = l\nEnd Sub\n",
     .expected = {"  i := 5;\n  s := 'x';\n  b := i > 2;\n  try\n"
                  "    i := VBCInt(l);\n"}},
    {.name = "a handler turned on inside an If goes through the scope",
     .procedure = "Sub P(ByVal t As Boolean)\n  Dim a As Long\n"
                  "  If t Then\n    On Error GoTo H\n  End If\n"
                  "  a = 1 \\ a\n  Exit Sub\nH:\n  a = 2\nEnd Sub\n",
     .expected = {"  _eh: TVBErrScope;\n", "VBErrInit(_eh);",
                  "    VBOnError(_eh, 1);\n",
                  "  try\n    a := 1 div a;\n  except\n"
                  "    on E: Exception do if not VBTrap(E, _eh, 1) then "
                  "raise;\n  end;\n  if _eh.Jump then goto _D;\n",
                  "_D:\n  _eh.Jump := False;\n  case _eh.Mode of\n"
                  "    1: goto L_H;\n  end;\n",
                  // Exit Sub clears Err, and so does End Sub in a handler.
                  "  Err.Clear;\n  Exit;\n", "_X:\n  VBErrLeave(_eh);\n"},
     .unexpected = {"_S1", "_N1", "goto _R"}},
    {.name = "handlers are numbered in order of first use",
     .procedure = "Sub P()\n  On Error GoTo One\n  On Error GoTo Two\n"
                  "  On Error GoTo One\nOne:\nTwo:\nEnd Sub\n",
     .expected = {"VBOnError(_eh, 1);\n  VBOnError(_eh, 2);\n"
                  "  VBOnError(_eh, 1);\n"}},
    {.name = "Resume goes back to the label before the failed statement",
     .procedure = "Sub P()\n  Dim a As Long\n  On Error GoTo H\n"
                  "  a = 1 \\ a\n  Exit Sub\nH:\n  a = 1\n  Resume\nEnd Sub\n",
     .expected =
         {"_S1:\n  try\n",  // Resume with no error to resume from is error 20,
                            // trapped like any other: a guarded statement,
                            // which jumps only when it worked.
          "  _t1 := False;\n  _S2:\n  try\n    VBResume(_eh);\n"
          "    _t1 := True;\n  except\n"
          "    on E: Exception do if not VBTrap(E, _eh, 2) then raise;\n"
          "  end;\n  if _eh.Jump then goto _D;\n  if _t1 then goto _R;\n",
          "_R:\n  case _eh.At of\n    1: goto _S1;\n    2: goto _S2;\n"},
     .unexpected = {"_N1"}},
    {.name = "Resume Next goes on after the failed statement, in its loop",
     .procedure = "Sub P()\n  Dim i As Integer\n  On Error GoTo H\n"
                  "  For i = 1 To 3\n    i = i \\ 0\n  Next\n  Exit Sub\n"
                  "H:\n  Resume Next\nEnd Sub\n",
     // Pascal's for loop may not be entered by a goto: a while loop.
     .expected = {"  while i <= 3 do\n", "  _N1: ;\n", "    VBResume(_eh);\n",
                  "  if _t1 then goto _RN;\n  _N2: ;\n",
                  "_RN:\n  case _eh.At of\n    1: goto _N1;\n"},
     .unexpected = {"for i :=", "_S1"}},
    {.name = "Resume Label and a line number as the label",
     .procedure = "Sub P()\n  On Error GoTo H\n10 Exit Sub\nH:\n"
                  "  Resume 10\nEnd Sub\n",
     .expected = {"L_10: ;\n  _eh.Line := 10;\n",
                  "  if _t1 then goto L_10;\n"}},
    {.name = "On Error GoTo 0 and -1, and Resume Next as a mode",
     .procedure = "Sub P()\n  On Error Resume Next\n  On Error GoTo 0\n"
                  "  On Error GoTo -1\n  Debug.Print Erl\nEnd Sub\n",
     .expected = {"VBOnError(_eh, -1);\n  VBOnError(_eh, 0);\n"
                  "  VBOnErrorReset(_eh);\n",
                  "VBErl"},
     // No handler label: nothing ever jumps to _D.
     .unexpected = {"_D", "_eh.Line"}},
    {.name = "a numbered line under On Error Resume Next is recorded for Erl",
     .procedure = "Sub P()\n  On Error Resume Next\n20 Debug.Print Erl\n"
                  "End Sub\n",
     .expected = {"L_20: ;\n  _eh.Line := 20;\n", "VBOnError(_eh, -1);"}},
    {.name = "GoSub without error handling needs no error scope",
     .procedure = "Sub P()\n  GoSub S\n  On 2 GoSub S, S\n  Exit Sub\nS:\n"
                  "  Return\nEnd Sub\n",
     .expected = {"  VBGoSub(_gs, 1);\n  goto L_S;\n_G1: ;\n",
                  "    2: begin VBGoSub(_gs, 2); goto L_S; end;\n", "_G2: ;\n",
                  "  _rp := VBReturn(_gs);\n  goto _RG;\n",
                  "_RG:\n  case _rp of\n    1: goto _G1;\n"
                  "    2: goto _G2;\n  end;\n",
                  "  _gs: TVBGoSubStack;\n", "  Exit;\n"},
     .unexpected = {"_eh", "Err.Clear"}},
    {.name = "the heads of For, With and Select Case are guarded too",
     .procedure = "Sub P()\n  Dim i As Long, n As Long\n  On Error GoTo H\n"
                  "  For i = 1 To 10 \\ n\n  Next\n"
                  "  Select Case 5 \\ n\n  Case 1\n  End Select\n"
                  "  Exit Sub\nH:\n  Resume Next\nEnd Sub\n",
     // A trapped error there skips the block.
     .expected = {"    _t1 := 10 div n;\n    i := 1;\n    _t2 := True;\n"
                  "  except\n    on E: Exception do\n    begin\n"
                  "      if not VBTrap(E, _eh, 1) then raise;\n"
                  "      _t2 := False;\n",
                  "  while _t2 and (i <= _t1) do\n",
                  "    _t3 := 5 div n;\n    _t4 := True;\n  except\n",
                  "  if _t4 then\n  begin\n    case _t3 of\n"}},
    {.name = "a #If branch Pascal skips gets no labels for the jump tables",
     .procedure = "#Const T = 0\nSub P()\n  Dim z As Long\n  On Error GoTo H\n"
                  "#If T Then\n  z = 2 \\ z\n#End If\n  z = 1 \\ z\n"
                  "  Exit Sub\nH:\n  Resume Next\nEnd Sub\n",
     .expected = {"_N2: ;\n", "    2: goto _N2;\n"},
     .unexpected = {"_N1"}},
    {.name = "a jump spelled in another letter case declares one label",
     .procedure = "Sub P()\n  GoTo exithere\n  On 1 GoTo EXITHERE\n"
                  "ExitHere:\nEnd Sub\n",
     .expected = {"label\n  L_ExitHere;\n", "goto L_ExitHere;",
                  "1: goto L_ExitHere;"},
     .unexpected = {"L_exithere", "L_EXITHERE"}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, ErrorSchemeTest, ::testing::ValuesIn(kRows));

TEST(ErrorSchemeTest, JumpsToMissingLabelsStayUntranslated) {
  GeneratedUnit unit = TranslateModuleText(
      "Attribute VB_Name = \"M\"\n"
      "Sub P()\n"
      "  On Error GoTo Nowhere\n"
      "  Resume Gone\n"
      "  GoSub Away\n"
      "End Sub\n");
  EXPECT_EQ(unit.untranslated, 3) << unit.pascal;
  EXPECT_THAT(unit.pascal, HasSubstr("// untranslated: On Error GoTo Nowhere"));
  EXPECT_THAT(unit.pascal, Not(HasSubstr("L_Nowhere")));
  ASSERT_GE(unit.diagnostics.size(), 3u);
  EXPECT_EQ(unit.diagnostics[0].line, 3);
  EXPECT_THAT(unit.diagnostics[0].text, HasSubstr("no such label"));
}

// A statement that cannot be translated takes its labels with it: the
// jump tables must not name them.
TEST(ErrorSchemeTest, TablesNameOnlyTheLabelsWritten) {
  GeneratedUnit unit = TranslateModuleText(
      "Attribute VB_Name = \"M\"\n"
      "Sub P()\n"
      "  Dim o As Object, a As Long\n"
      "  On Error GoTo H\n"
      "  If o.Ready Then a = 1 \\ a\n"
      "  a = 2 \\ a\n"
      "  Exit Sub\n"
      "H:\n"
      "  Resume Next\n"
      "End Sub\n");
  EXPECT_EQ(unit.untranslated, 1) << unit.pascal;
  EXPECT_THAT(unit.pascal, Not(HasSubstr(": goto _N1;")));
  EXPECT_THAT(unit.pascal, Not(HasSubstr(" _N1")));
  EXPECT_THAT(unit.pascal, HasSubstr("_N2: ;"));
  EXPECT_THAT(unit.pascal, HasSubstr("    2: goto _N2;\n"));
}

// Every statement of a long procedure gets labels; Delphi refuses source
// lines of more than 1023 characters, so the label list is wrapped.
TEST(ErrorSchemeTest, ManyLabelsKeepLinesShort) {
  std::string vb =
      "Attribute VB_Name = \"M\"\nSub P()\n  Dim a As Long\n"
      "  On Error GoTo H\n";
  for (int i = 0; i < 300; ++i) vb += "  a = a + 1\n";
  vb += "  Exit Sub\nH:\n  Resume Next\nEnd Sub\n";
  GeneratedUnit unit = TranslateModuleText(vb);
  EXPECT_THAT(unit.pascal, HasSubstr("  300: goto _N300;\n"));
  size_t start = 0;
  while (start < unit.pascal.size()) {
    size_t end = unit.pascal.find('\n', start);
    if (end == std::string::npos) end = unit.pascal.size();
    EXPECT_LE(end - start, 1023u) << unit.pascal.substr(start, 80);
    start = end + 1;
  }
}

}  // namespace
}  // namespace quorlan::pascal
