// The parser with keep_conditionals: which #If blocks are kept whole, where
// their branches go in the tree, and what a block that splits statements
// leaves (its active branch, the rest as comments, a warning).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vb6/parser.h"
#include "vb6/tree_printer.h"

namespace quorlan::vb6 {
namespace {

Module ParseKept(const std::string& source,
                 std::vector<Diagnostic>* diagnostics) {
  ParseOptions options;
  options.keep_conditionals = true;
  return ParseModule(source, "m.bas", options, diagnostics);
}

std::string Kept(const Module& m) {
  std::string out;
  for (const ConditionalBlock& b : m.conditionals) out += b.kept ? 'K' : '-';
  return out;
}

std::string Comments(const Module& m) {
  std::string out;
  for (const Comment& c : m.comments)
    out += std::to_string(c.pos.line) + ":" + c.text + "\n";
  return out;
}

struct Row {
  const char* name;
  const char* source;
  const char* kept;     // K or - per block, in source order
  const char* printed;  // PrintModule of the result
  const char* comments = "";
  bool warned = false;  // the "not translated whole" warning
};

class ConditionalTest : public ::testing::TestWithParam<Row> {};

TEST_P(ConditionalTest, KeepsWholeBranchesAndCommentsOutTheRest) {
  const Row& row = GetParam();
  std::vector<Diagnostic> diagnostics;
  Module m = ParseKept(row.source, &diagnostics);
  EXPECT_EQ(Kept(m), row.kept) << row.name;
  EXPECT_EQ(PrintModule(m), row.printed) << row.name;
  EXPECT_EQ(Comments(m), row.comments) << row.name;
  bool warned = false;
  for (const Diagnostic& d : diagnostics) {
    EXPECT_NE(d.severity, Severity::kError) << row.name << ": " << d.text;
    warned = warned || d.text.starts_with("#If block not translated whole");
  }
  EXPECT_EQ(warned, row.warned) << row.name;
}

const Row kRows[] = {
    {.name = "statements: the active branch in place, the others in markers",
     .source = "Sub Main()\n#If Win16 Then\nDebug.Print 1\n#ElseIf Win32 "
               "Then\nDebug.Print 2\n#Else\nDebug.Print 3\n#End If\nEnd Sub\n",
     .kept = "K",
     .printed = "(Module  bas)\n(Sub Main () [(#0.0 [(DebugPrint 1)]) (#0.1) "
                "(DebugPrint 2) (#0.2 [(DebugPrint 3)]) (#0.3)])\n"},
    {.name = "inside an If block and a loop",
     .source = "Sub Main()\nDo\nIf x Then\n#If Win32 Then\ny = 1\n#End If\n"
               "End If\nLoop\nEnd Sub\n",
     .kept = "K",
     .printed = "(Module  bas)\n(Sub Main () [(Do [(If x [(#0.0) (Assign y 1) "
                "(#0.1)])])])\n"},
    {.name = "nested: in an inactive branch no branch is active",
     .source = "Sub Main()\n#If Win16 Then\n#If Win32 Then\na = 1\n#Else\n"
               "a = 2\n#End If\n#End If\nEnd Sub\n",
     .kept = "KK",
     .printed = "(Module  bas)\n(Sub Main () [(#0.0 [(#1.0 [(Assign a 1)]) "
                "(#1.1 [(Assign a 2)]) (#1.2)]) (#0.1)])\n"},
    {.name = "module level: the inactive Declare is kept aside",
     .source = "#If Win32 Then\nDeclare Function A Lib \"k32\" () As Long\n"
               "#Else\nDeclare Function A Lib \"k16\" () As Integer\n#End "
               "If\n",
     .kept = "K",
     .printed = "(Module  bas)\n(Declare Function A Lib \"k32\" () As "
                "Long)\n"},
    {.name = "an If statement split by #If keeps its active branch",
     .source = "Sub Main()\n#If Win32 Then\nIf a Then\n#Else\nIf b Then\n"
               "#End If\nc = 1\nEnd If\nEnd Sub\n",
     .kept = "-",
     .printed = "(Module  bas)\n(Sub Main () [(If a [(Assign c 1)])])\n",
     .comments = "2:#If Win32 Then\n4:#Else\n5:If b Then\n6:#End If\n",
     .warned = true},
    {.name = "a branch that does not parse; the next block is still kept",
     .source = "#If Win32 Then\nDim a As Long\n#Else\nthis is not VB\n"
               "#End If\nSub Main()\n#If Win32 Then\nb = 1\n#End If\n"
               "End Sub\n",
     .kept = "-K",
     .printed =
         "(Module  bas)\n(Dim (a As Long))\n(Sub Main () [(#1.0) (Assign "
         "b 1) (#1.1)])\n",
     .comments = "1:#If Win32 Then\n3:#Else\n4:this is not VB\n5:#End If\n",
     .warned = true},
    {.name = "Case clauses inside a block",
     .source = "Sub Main()\nSelect Case x\nCase 1\na = 1\n#If Win16 Then\n"
               "Case 2\na = 2\n#End If\nEnd Select\nEnd Sub\n",
     .kept = "-",
     .printed = "(Module  bas)\n(Sub Main () [(Select x (Case 1 [(Assign a "
                "1)]))])\n",
     .comments = "5:#If Win16 Then\n6:Case 2\n7:a = 2\n8:#End If\n",
     .warned = true},
    {.name = "fields of a Type",
     .source = "Type T\n#If Win32 Then\na As Long\n#Else\na As Integer\n"
               "#End If\nEnd Type\n",
     .kept = "-",
     .printed = "(Module  bas)\n(Type T (a As Long))\n",
     .comments = "2:#If Win32 Then\n4:#Else\n5:a As Integer\n6:#End If\n",
     .warned = true},
    {.name = "a procedure's header in a branch, its end outside",
     .source = "#If Win32 Then\nSub A()\n#Else\nSub A(x)\n#End If\n"
               "End Sub\n",
     .kept = "-",
     .printed = "(Module  bas)\n(Sub A () [])\n",
     .comments = "1:#If Win32 Then\n3:#Else\n4:Sub A(x)\n5:#End If\n",
     .warned = true},
    {.name = "#ElseIf after #Else",
     .source = "Sub Main()\n#If Win16 Then\na = 1\n#Else\na = 2\n#ElseIf "
               "Win32 Then\na = 3\n#End If\nEnd Sub\n",
     .kept = "-",
     .printed = "(Module  bas)\n(Sub Main () [(Assign a 2)])\n",
     .comments = "2:#If Win16 Then\n3:a = 1\n4:#Else\n6:#ElseIf Win32 Then\n"
                 "7:a = 3\n8:#End If\n",
     .warned = true},
};

INSTANTIATE_TEST_SUITE_P(Rows, ConditionalTest, ::testing::ValuesIn(kRows));

TEST(ConditionalTest, InactiveItemsConstantsAndConditionsAreKept) {
  std::vector<Diagnostic> diagnostics;
  Module m = ParseKept(
      "#Const A = 1 + 1\n"
      "#If A = 2 Then\n"
      "Sub Two()\nEnd Sub\n"
      "#Else\n"
      "#Const B = 5\n"
      "Private Const C = 3\n"
      "Sub Other()\nEnd Sub\n"
      "#End If\n"
      "#If B Then\n"  // B is Empty in VB6: the #Const above is not compiled
      "Dim d\n"
      "#End If\n",
      &diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics[0].text;
  ASSERT_EQ(m.conditionals.size(), 2u);
  const ConditionalBlock& first = m.conditionals[0];
  ASSERT_EQ(first.branches.size(), 2u);
  ASSERT_NE(first.branches[0].condition, nullptr);
  EXPECT_EQ(PrintExpression(*first.branches[0].condition), "(Eq A 2)");
  EXPECT_TRUE(first.branches[0].active);
  EXPECT_EQ(first.branches[0].end_line, 5);
  EXPECT_EQ(first.branches[1].condition, nullptr);
  EXPECT_FALSE(first.branches[1].active);
  EXPECT_EQ(first.end_line, 10);
  EXPECT_FALSE(m.conditionals[1].branches[0].active);

  ASSERT_EQ(m.compile_constants.size(), 2u);
  EXPECT_EQ(m.compile_constants[0].name, "A");
  EXPECT_TRUE(m.compile_constants[0].evaluated);
  EXPECT_EQ(m.compile_constants[0].number, 2);
  EXPECT_EQ(m.compile_constants[1].name, "B");
  EXPECT_FALSE(m.compile_constants[1].evaluated);

  ASSERT_EQ(m.procedures.size(), 1u);
  EXPECT_EQ(m.procedures[0].name, "Two");
  ASSERT_EQ(m.inactive_procedures.size(), 1u);
  EXPECT_EQ(m.inactive_procedures[0].name, "Other");
  ASSERT_EQ(m.inactive_declarations.size(), 2u);
  EXPECT_EQ(PrintDeclaration(m.inactive_declarations[0]),
            "(Private Const (C = 3))");
  EXPECT_EQ(PrintDeclaration(m.inactive_declarations[1]), "(Dim (d))");
  EXPECT_TRUE(m.declarations.empty());
}

TEST(ConditionalTest, WithoutTheOptionOnlyTheActiveBranchIsRead) {
  std::vector<Diagnostic> diagnostics;
  Module m = ParseModule(
      "Sub Main()\n#If Win16 Then\nthis is not VB\n#Else\n"
      "a = 1\n#End If\nEnd Sub\n",
      "m.bas", ParseOptions{}, &diagnostics);
  EXPECT_TRUE(diagnostics.empty());
  EXPECT_TRUE(m.conditionals.empty());
  EXPECT_TRUE(m.comments.empty());
  EXPECT_EQ(PrintModule(m), "(Module  bas)\n(Sub Main () [(Assign a 1)])\n");
}

TEST(ConditionalTest, DeepOrUnclosedBlocksCostDiagnosticsNotStack) {
  for (const char* body : {"", "Sub Main()\n"}) {
    std::string source = body;
    for (int i = 0; i < 5000; ++i) source += "#If 0 Then\nx = 1\n";
    source += "y = 2\n";
    std::vector<Diagnostic> diagnostics;
    Module m = ParseKept(source, &diagnostics);
    EXPECT_FALSE(diagnostics.empty());
    // The outer block is false, so VB6 reads none of the others.
    ASSERT_EQ(m.conditionals.size(), 1u);
    EXPECT_FALSE(m.conditionals[0].kept);
  }
}

TEST(ConditionalTest, BlocksNestedDeeperThanSixteenKeepTheirActiveBranch) {
  std::string source = "Sub Main()\n";
  for (int i = 0; i < 20; ++i) source += "#If 1 Then\nx = 1\n";
  for (int i = 0; i < 20; ++i) source += "#Else\ny = 1\n#End If\n";
  source += "End Sub\n";
  std::vector<Diagnostic> diagnostics;
  Module m = ParseKept(source, &diagnostics);
  EXPECT_EQ(Kept(m), "KKKKKKKKKKKKKKKK----");
  // Each kept level: its three directives and x = 1; the others: x = 1.
  EXPECT_EQ(m.procedures[0].body.size(), 16u * 4 + 4);
}

}  // namespace
}  // namespace quorlan::vb6
