#include "pascal/generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/structured_front_end.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Translates a module made of `declarations` and a Sub Main with `body`.
GeneratedUnit Translate(const std::string& declarations,
                        const std::string& body) {
  return TranslateModuleText("Attribute VB_Name = \"M\"\nOption Explicit\n" +
                             declarations + "\nSub Main()\n" + body +
                             "\nEnd Sub\n");
}

struct Row {
  const char* name;
  const char* declarations;
  const char* body;
  std::vector<const char*> expected = {};    // parts that must appear
  std::vector<const char*> unexpected = {};  // parts that must not
};

class GeneratorTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(GeneratorTableTest, WritesThePascalThatKeepsVbsMeaning) {
  const Row& row = GetParam();
  GeneratedUnit unit = Translate(row.declarations, row.body);
  for (const char* part : row.expected)
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << row.name;
  for (const char* part : row.unexpected)
    EXPECT_THAT(unit.pascal, Not(HasSubstr(part))) << row.name;
  EXPECT_EQ(unit.untranslated, 0) << row.name << "\n" << unit.pascal;
}

const Row kRows[] = {
    {.name = "comparisons bind tighter than And in VB",
     .declarations = "",
     .body = "Dim a As Long, b As Long\nIf a = 1 And b = 2 Or a > b Then a = 0",
     .expected = {"if (a = 1) and (b = 2) or (a > b) then"}},
    {.name = "And on integers is bitwise, on a Boolean and an integer too",
     .declarations = "",
     .body = "Dim a As Integer, f As Boolean\na = a And 3\na = f Or a",
     .expected = {"a := a and 3;", "a := (-Ord(f)) or a;"}},
    {.name = "True is -1 as a number; a number as a condition is <> 0",
     .declarations = "",
     .body = "Dim i As Integer\ni = True\nIf i Then i = 2\nDo While i\nLoop",
     .expected = {"i := -Ord(True);", "if i <> 0 then", "while i <> 0 do"}},
    {.name = "floating values stored in integers round half to even",
     .declarations = "",
     .body = "Dim i As Integer, l As Long, d As Double\ni = d\nl = d * 2\n"
             "i = l\ni = i + 1",
     .expected = {"i := VBCInt(d);", "l := VBCLng(d * 2);", "i := VBCInt(l);",
                  "i := VBCInt(i + 1);"}},
    {.name = "backslash and Mod: div/mod on integers, runtime otherwise",
     .declarations = "",
     .body = "Dim i As Long, d As Double\ni = i \\ 2 + i Mod -3\n"
             "i = d \\ 2\ni = 7.5 Mod i\nd = 2 ^ i",
     .expected = {"i := i div 2 + i mod -3;", "i := VBIntDiv(d, 2);",
                  "i := VBMod(7.5, i);", "d := VBPow(2, i);"}},
    {.name = "& converts numbers with CStr; / is always a real division",
     .declarations = "",
     .body = "Dim s As String, i As Integer, d As Double\n"
             "s = \"n=\" & i & s\nd = i / 2",
     .expected = {"s := 'n=' + VBCStr(i) + s;", "d := i / 2;"}},
    {.name = "Variants use VB's rules for arithmetic and comparison",
     .declarations = "",
     .body = "Dim v As Variant, i As Integer\nv = v + 1\nIf v = i Then v = -v",
     .expected = {"v := VBVarAdd(v, SmallInt(1));",
                  "if VBVarCompare(v, i) = 0 then", "v := VBVarNeg(v);"}},
    {.name = "a comparison with Null is never true, <> included",
     .declarations = "",
     .body = "Dim v As Variant\nIf v <> 1 Then v = 2",
     .expected = {"if VBVarCompare(v, SmallInt(1)) + 1 in [0, 2] then"}},
    {.name = "reserved words are escaped, VB's spelling is kept",
     .declarations = "Dim Label As Long",
     .body = "LABEL = 1",
     .expected = {"&Label: LongInt;", "&Label := 1;"}},
    {.name = "a constant step of 1 or -1 and an unused counter: Pascal for",
     .declarations = "",
     .body = "Dim i As Integer, s As String\nFor i = 10 To 1 Step -1\n"
             "s = s & i\nNext i",
     .expected = {"for i := 10 downto 1 do"}},
    {.name = "a counter read after the loop keeps VB's final value",
     .declarations = "",
     .body = "Dim i As Integer, n As Long\nFor i = 1 To n Step 2\nNext\n"
             "Debug.Print i",
     .expected = {"_t1 := VBCInt(n);", "i := 1;", "while i <= _t1 do",
                  "i := VBCInt(i + 2);"},
     .unexpected = {"for i :="}},
    {.name = "a step of unknown sign tests both directions",
     .declarations = "",
     .body = "Dim i As Long, s As Long\nFor i = 1 To 9 Step s\nNext",
     .expected = {"((_t1 >= 0) and (i <= 9)) or ((_t1 < 0) and (i >= 9))"}},
    {.name = "Select Case on an integer with constant labels is a case",
     .declarations = "Const Big = 100",
     .body = "Dim i As Long\nSelect Case i\nCase 1, 3 To 5: i = 0\n"
             "Case Big: i = 1\nCase Else: i = 2\nEnd Select",
     .expected = {"case i of", "1, 3..5:", "100:", "else"}},
    {.name = "Select Case with overlapping labels is an if chain",
     .declarations = "",
     .body = "Dim i As Long\nSelect Case i + 1\nCase 1 To 5: i = 0\n"
             "Case 3, Is > 10: i = 1\nEnd Select",
     .expected = {"_t1 := i + 1;", "if ((_t1 >= 1) and (_t1 <= 5)) then",
                  "else if (_t1 = 3) or (_t1 > 10) then"},
     .unexpected = {"case "}},
    {.name = "Exit For inside a Do leaves the For",
     .declarations = "",
     .body = "Dim i As Long\nFor i = 1 To 3\nDo\nExit For\nLoop\nNext",
     .expected = {"goto _L", "_L"}},
    {.name = "Debug.Print separators",
     .declarations = "",
     .body = "Debug.Print 1; \"a\", 2;\nDebug.Print",
     .expected = {"VBDebugPrint([SmallInt(1), 'a', SmallInt(2)], ';,;');",
                  "VBDebugPrint([], '');"}},
    {.name = "fixed-length strings start as Chr(0)s, are padded on assignment",
     .declarations = "Dim code As String * 4",
     .body = "code = \"ab\"",
     .expected = {"code := VBFixStr('ab', 4);",
                  "code := StringOfChar(#0, 4);"}},
    {.name = "fixed arrays keep VB's bounds, Option Base applies",
     .declarations = "Dim a(1 To 3) As Long, b(2, -1 To 1) As String",
     .body = "a(1) = UBound(b, 2)",
     .expected = {"a: array[1..3] of LongInt;",
                  "b: array[0..2, -1..1] of string;", "a[1] := 1;"}},
    {.name = "a dynamic array with a lower bound gets a companion",
     .declarations = "Dim d() As Double",
     .body = "ReDim d(1 To 5)\nd(2) = LBound(d) + UBound(d)",
     .expected = {"d: TVBDoubleArray;", "d__lo: LongInt;", "d := nil;",
                  "d__lo := 1;", "System.SetLength(d, 5);",
                  "d[2 - d__lo] := VBDynLBound(System.High(d), d__lo) + "
                  "VBDynUBound(System.High(d), d__lo);"}},
    {.name = "Static locals live in the unit under a mangled name",
     .declarations = "",
     .body = "Static n As Long\nn = n + 1",
     .expected = {"Main_n: LongInt;", "Main_n := Main_n + 1;"}},
};

INSTANTIATE_TEST_SUITE_P(Constructs, GeneratorTableTest,
                         ::testing::ValuesIn(kRows));

TEST(GeneratorTest, ProceduresPassByRefOnlyWhatTheyAssign) {
  GeneratedUnit unit = TranslateModuleText(
      "Attribute VB_Name = \"M\"\n"
      "Function Twice(n As Long, ByVal m As Long, s As String) As Long\n"
      "  Twice = n * 2 + Len(s)\n"
      "End Function\n"
      "Sub Bump(n As Long)\n  n = n + 1\nEnd Sub\n"
      "Sub Main()\n"
      "  Dim i As Integer, l As Long\n"
      "  l = Twice(i, 1, \"x\")\n"
      "  Bump l\n"
      "  Bump i\n"
      "  Bump (l)\n"
      "  Call Bump(l + 1)\n"
      "End Sub\n");
  EXPECT_THAT(unit.pascal,
              HasSubstr("function Twice(n: LongInt; m: LongInt; const s: "
                        "string): LongInt;"));
  EXPECT_THAT(unit.pascal, HasSubstr("Result := n * 2 + VBLen(s);"));
  EXPECT_THAT(unit.pascal, HasSubstr("procedure Bump(var n: LongInt);"));
  EXPECT_THAT(unit.pascal, HasSubstr("l := Twice(i, 1, 'x');"));
  EXPECT_THAT(unit.pascal, HasSubstr("  Bump(l);"));
  // An Integer passed to a ByRef Long, a parenthesized argument and an
  // expression are copies in VB: the callee changes a temporary.
  EXPECT_THAT(unit.pascal, HasSubstr("_t1 := i;\n  Bump(_t1);"));
  EXPECT_THAT(unit.pascal, HasSubstr("_t2 := l;\n  Bump(_t2);"));
  EXPECT_THAT(unit.pascal, HasSubstr("_t3 := l + 1;\n  Bump(_t3);"));
}

TEST(GeneratorTest, NamesResolveAcrossModules) {
  std::vector<SourceModule> modules = {
      {.path = "A.bas",
       .text = "Attribute VB_Name = \"A\"\nPublic Total As Long\n"
               "Public Const Tag = \"a\" & \"b\"\n"
               "Public Type Pair\n  X As Long\nEnd Type\n"
               "Public Sub Add(ByVal n As Long)\n  Total = Total + n\n"
               "End Sub\n"},
      {.path = "B.bas",
       .text = "Attribute VB_Name = \"B\"\nPublic P As Pair\n"
               "Public Const Tag2 = Tag & \"!\"\n"
               "Sub Main()\n  Add 2\n  A.Add P.X\n"
               "  Debug.Print A.Total + Total\nEnd Sub\n"}};
  std::vector<GeneratedUnit> units = TranslateModules(modules, {});
  ASSERT_EQ(units.size(), 2u);
  EXPECT_THAT(units[0].pascal, HasSubstr("procedure Add(n: LongInt);"));
  // A refers to nothing of B: only used units are listed.
  EXPECT_THAT(units[0].pascal, Not(HasSubstr("uses\n  B;")));
  // A's record and the constants are the class types unit's: B's
  // interface needs no A, and names them as A does.
  EXPECT_THAT(
      units[1].pascal,
      HasSubstr("DateUtils, VBRuntime, ProjectClasses;\n\nvar\n  P: TPair;"));
  EXPECT_THAT(units[0].pascal, Not(HasSubstr("TPair = record")));
  EXPECT_THAT(units[1].pascal, HasSubstr("  Tag2 = ProjectClasses.Tag2;\n"));
  EXPECT_THAT(units[1].pascal, HasSubstr("  Add(2);"));
  EXPECT_THAT(units[1].pascal, HasSubstr("  A.Add(P.X);"));
  EXPECT_THAT(units[1].pascal, HasSubstr("[A.Total + Total]"));
  EXPECT_EQ(units[1].untranslated, 0);
}

TEST(GeneratorTest, ErrorHandlersBecomeTryExcept) {
  GeneratedUnit unit = TranslateModuleText(
      "Attribute VB_Name = \"M\"\n"
      "Sub Main()\n"
      "  Dim a As Long\n"
      "  On Error GoTo Failed\n"
      "  a = 1 \\ a\n"
      "  Exit Sub\n"
      "Failed:\n"
      "  Debug.Print Err.Number\n"
      "End Sub\n"
      "Sub Quiet()\n"
      "  Dim a As Long\n"
      "  On Error Resume Next\n"
      "  a = 1 \\ a\n"
      "  Debug.Print Err.Number\n"
      "End Sub\n");
  EXPECT_THAT(unit.pascal, HasSubstr("  try\n    a := 1 div a;\n  except\n"
                                     "    on E: Exception do\n    begin\n"
                                     "      VBSetErr(E);\n"));
  EXPECT_THAT(unit.pascal, HasSubstr("VBDebugPrint([Err.Number], '');"));
  EXPECT_THAT(unit.pascal, HasSubstr("  try\n    a := 1 div a;\n  except\n"
                                     "    on E: Exception do VBSetErr(E);\n"
                                     "  end;\n"));
  EXPECT_EQ(unit.untranslated, 0);
}

TEST(GeneratorTest, UntranslatedStatementsStayAsCommentsWithAWarning) {
  GeneratedUnit unit = TranslateModuleText(
      "Attribute VB_Name = \"M\"\n"
      "Sub Main()\n"
      "  Dim o As Object\n"
      "  GoSub Gone\n"
      "  o.Refresh 1\n"
      "  y = 2 ' no Option Explicit\n"
      "Done:\n"
      "End Sub\n");
  EXPECT_THAT(unit.pascal, HasSubstr("// untranslated: GoSub Gone"));
  EXPECT_THAT(unit.pascal, HasSubstr("// untranslated: o.Refresh 1"));
  EXPECT_THAT(unit.pascal, HasSubstr("  y: Variant;"));
  EXPECT_THAT(unit.pascal, HasSubstr("// no Option Explicit"));
  EXPECT_EQ(unit.untranslated, 2);
  ASSERT_GE(unit.diagnostics.size(), 3u);
  EXPECT_EQ(unit.diagnostics[0].line, 4);
  EXPECT_EQ(unit.diagnostics[0].column, 3);
  EXPECT_EQ(unit.diagnostics[0].severity, vb6::Severity::kWarning);
  EXPECT_THAT(unit.diagnostics[2].text, HasSubstr("y"));
}

TEST(GeneratorTest, ProgramRunsMainThroughTheRuntime) {
  ProgramOptions options;
  options.project_name = "Shop";
  options.units = {{.name = "Module1", .path = "src\\Module1.pas"}};
  options.main_unit = "Module1";
  std::string program = GenerateProgram(options);
  EXPECT_THAT(program, HasSubstr("program Shopprj;"));
  EXPECT_THAT(program, HasSubstr("{$APPTYPE CONSOLE}"));
  EXPECT_THAT(program, HasSubstr("cwstring,"));
  EXPECT_THAT(program, HasSubstr("Module1 in 'src\\Module1.pas';"));
  EXPECT_THAT(program, HasSubstr("VBRunMain(Module1.Main);"));
}

}  // namespace
}  // namespace quorlan::pascal
