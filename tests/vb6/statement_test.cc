#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vb6/parser.h"
#include "vb6/tree_printer.h"

namespace quorlan::vb6 {
namespace {

std::string Parse(const char* text,
                  std::vector<Diagnostic>* diagnostics = nullptr) {
  std::vector<Diagnostic> local;
  Block block = ParseStatementsText(text, diagnostics ? diagnostics : &local);
  EXPECT_TRUE(diagnostics != nullptr || local.empty())
      << text << ": " << (local.empty() ? "" : local[0].text);
  std::string out = PrintBlock(block);
  if (!out.empty()) out.pop_back();  // the last line break
  return out;
}

struct StmtCase {
  const char* vb;
  const char* tree;
};

TEST(StatementTest, AssignmentsAndCalls) {
  const StmtCase cases[] = {
      {.vb = "x = 1", .tree = "(Assign x 1)"},
      {.vb = "Let x = a = b", .tree = "(Let x (Eq a b))"},
      {.vb = "a(1, 2).b = 3", .tree = "(Assign (. (Call a 1 2) b) 3)"},
      {.vb = "Set o = New Collection", .tree = "(Set o (New Collection))"},
      {.vb = "Set o = Nothing", .tree = "(Set o Nothing)"},
      {.vb = ".Caption = \"x\"", .tree = "(Assign (. Caption) \"x\")"},
      {.vb = "Date = d", .tree = "(Assign Date d)"},
      // the forms of a call are kept apart; Foo (x) passes a copy of x
      {.vb = "Call Foo(a, b)", .tree = "(CallStmt Call () Foo a b)"},
      {.vb = "Call Foo", .tree = "(CallStmt Call Foo)"},
      {.vb = "Call Foo((x))", .tree = "(CallStmt Call () Foo (Paren x))"},
      {.vb = "Foo a, b", .tree = "(CallStmt Foo a b)"},
      {.vb = "Foo (a)", .tree = "(CallStmt Foo (Paren a))"},
      {.vb = "Foo(a)", .tree = "(CallStmt Foo (Paren a))"},
      {.vb = "Foo (a), b", .tree = "(CallStmt Foo (Paren a) b)"},
      {.vb = "Foo (a) + 1", .tree = "(CallStmt Foo (Add (Paren a) 1))"},
      {.vb = "Foo", .tree = "(CallStmt Foo)"},
      {.vb = "Foo , b", .tree = "(CallStmt Foo _ b)"},
      // inside a With, a blank before the dot starts an argument
      {.vb = "Move .Pos, 1", .tree = "(CallStmt Move (. Pos) 1)"},
      {.vb = "Move.Pos", .tree = "(CallStmt (. Move Pos))"},
      {.vb = "arr (1) = 2", .tree = "(Assign (Call arr 1) 2)"},
      {.vb = "obj.Method x:=1, y:=2",
       .tree = "(CallStmt (. obj Method) x:=1 y:=2)"},
      {.vb = "MsgBox \"Hi\", vbOKOnly",
       .tree = "(CallStmt MsgBox \"Hi\" vbOKOnly)"},
      {.vb = "CopyMemory ByVal p, x, 4",
       .tree = "(CallStmt CopyMemory ByVal p x 4)"},
      {.vb = "Mid$(s, 2, 1) = \"x\"", .tree = "(Mid$ s 2 1 \"x\")"},
      {.vb = "Mid(s, 2) = t", .tree = "(Mid s 2 _ t)"},
      {.vb = "LSet a = b: RSet c = d", .tree = "(LSet a b)\n(RSet c d)"},
      {.vb = "RaiseEvent Changed(1, x)", .tree = "(RaiseEvent Changed 1 x)"},
      {.vb = "Error 5", .tree = "(Error 5)"},
      {.vb = "Name \"a.txt\" As \"b.txt\"",
       .tree = "(Name \"a.txt\" \"b.txt\")"},
      {.vb = "Name = \"x\"", .tree = "(Assign Name \"x\")"},
      // without operands these words are calls of procedures so named
      {.vb = "y = 1: Name: Error",
       .tree = "(Assign y 1)\n(CallStmt Name)\n(CallStmt Error)"},
      {.vb = "End", .tree = "(End)"},
      {.vb = "Stop", .tree = "(Stop)"},
  };
  for (const StmtCase& c : cases) EXPECT_EQ(Parse(c.vb), c.tree) << c.vb;
}

TEST(StatementTest, ControlFlow) {
  const StmtCase cases[] = {
      {.vb =
           "If a Then\n  x = 1\nElseIf b Then\n  x = 2\nElse\n  x = 3\nEnd If",
       .tree = "(If a [(Assign x 1)] (ElseIf b [(Assign x 2)]) (Else [(Assign "
               "x 3)]))"},
      {.vb = "If a Then x = 1: y = 2 Else x = 3",
       .tree = "(IfLine a [(Assign x 1) (Assign y 2)] (Else [(Assign x 3)]))"},
      {.vb = "If a Then If b Then x Else y",
       .tree = "(IfLine a [(IfLine b [(CallStmt x)] (Else [(CallStmt y)]))])"},
      {.vb = "If a Then 100 Else 200",
       .tree = "(IfLine a [(GoTo 100)] (Else [(GoTo 200)]))"},
      {.vb = "If a Then Exit Sub", .tree = "(IfLine a [(Exit Sub)])"},
      {.vb = "Select Case x\nCase 1, 2 To 5, Is > 9\n  a\nCase Else: b\nEnd "
             "Select",
       .tree = "(Select x (Case 1 (To 2 5) (Is Gt 9) [(CallStmt a)]) (CaseElse "
               "[(CallStmt b)]))"},
      {.vb = "Select Case s\nEnd Select", .tree = "(Select s)"},
      {.vb = "For i = 1 To 10 Step -2\n  s = s + i\nNext i",
       .tree = "(For i 1 10 Step (Neg 2) [(Assign s (Add s i))])"},
      {.vb = "For i = 1 To 2\nFor j = 1 To 2\nx\nNext j, i\ny",
       .tree = "(For i 1 2 [(For j 1 2 [(CallStmt x)])])\n(CallStmt y)"},
      {.vb = "For Each c In Me.Controls\nNext",
       .tree = "(ForEach c (. Me Controls) [])"},
      {.vb = "Do While a < 3\n a = a + 1\nLoop",
       .tree = "(Do While (Lt a 3) [(Assign a (Add a 1))])"},
      {.vb = "Do\nLoop Until EOF(1)", .tree = "(Do [] Until (Call EOF 1))"},
      {.vb = "Do: Exit Do: Loop", .tree = "(Do [(Exit Do)])"},
      {.vb = "While x\nWend", .tree = "(While x [])"},
      {.vb = "With txt\n  .Text = \"\"\n  .SetFocus\nEnd With",
       .tree = "(With txt [(Assign (. Text) \"\") (CallStmt (. SetFocus))])"},
      {.vb = "GoTo Done\nDone:\n10 GoSub 20\n20 Return",
       .tree = "(GoTo Done)\n(Label Done)\n(LineNumber 10)\n(GoSub "
               "20)\n(LineNumber 20)\n(Return)"},
      {.vb = "On Error GoTo Handler", .tree = "(OnError GoTo Handler)"},
      {.vb = "On Error GoTo 0: On Error GoTo -1",
       .tree = "(OnError GoTo 0)\n(OnError GoTo -1)"},
      {.vb = "On Error Resume Next", .tree = "(OnError ResumeNext)"},
      {.vb = "On Local Error Resume Next", .tree = "(OnError ResumeNext)"},
      {.vb = "Resume: Resume Next: Resume 0: Resume Again",
       .tree = "(Resume)\n(Resume Next)\n(Resume)\n(Resume Again)"},
      {.vb = "On n GoTo a, b, 30", .tree = "(On n GoTo a b 30)"},
      {.vb = "On n + 1 GoSub x", .tree = "(On (Add n 1) GoSub x)"},
      {.vb = "Exit For: Exit Function: Exit Property",
       .tree = "(Exit For)\n(Exit Function)\n(Exit Property)"},
  };
  for (const StmtCase& c : cases) EXPECT_EQ(Parse(c.vb), c.tree) << c.vb;
}

TEST(StatementTest, DeclarationsAndArrays) {
  const StmtCase cases[] = {
      {.vb = "Dim a As Integer, b$, c(1 To 3, 5) As Long, d() As String * 10",
       .tree = "(Dim (a As Integer) (b$) (c((To 1 3) 5) As Long) (d() As "
               "String * 10))"},
      {.vb = "Static n As New Collection",
       .tree = "(Static (n As New Collection))"},
      {.vb = "Const A = 1, B As String = \"x\"",
       .tree = "(Const (A = 1) (B As String = \"x\"))"},
      {.vb = "ReDim Preserve a(n), b(1 To n, 2) As Double",
       .tree = "(ReDim Preserve (a(n)) (b((To 1 n) 2) As Double))"},
      {.vb = "ReDim m.items(0)", .tree = "(ReDim ((. m items)(0)))"},
      // an element's array field: the first parentheses are its index
      {.vb = "ReDim Preserve p(i, 2).items(1 To n)",
       .tree = "(ReDim Preserve ((. (Call p i 2) items)((To 1 n))))"},
      {.vb = "Erase a, b", .tree = "(Erase a b)"},
  };
  for (const StmtCase& c : cases) EXPECT_EQ(Parse(c.vb), c.tree) << c.vb;
}

TEST(StatementTest, FilesAndOutput) {
  const StmtCase cases[] = {
      {.vb = "Open p For Input As #1", .tree = "(Open p For Input As 1)"},
      {.vb = "Open \"f\" For Random Access Read Write Lock Write As f Len = "
             "Len(r)",
       .tree = "(Open \"f\" For Random Access Read Write Lock Write As f Len "
               "(Call Len r))"},
      {.vb = "Open p For Binary Shared As #n",
       .tree = "(Open p For Binary Shared As n)"},
      {.vb = "Open p As 2", .tree = "(Open p As 2)"},
      {.vb = "Close", .tree = "(Close)"},
      {.vb = "Close #1, #f", .tree = "(Close 1 f)"},
      {.vb = "Print #1, a; b, c", .tree = "(PrintFile 1 a ; b , c)"},
      {.vb = "Print #1,", .tree = "(PrintFile 1)"},
      {.vb = "Print #1, a;", .tree = "(PrintFile 1 a ;)"},
      {.vb = "Write #1, a, \"b\"", .tree = "(WriteFile 1 a , \"b\")"},
      {.vb = "Input #f, a, b(1)", .tree = "(InputFile f a (Call b 1))"},
      {.vb = "Line Input #1, s$", .tree = "(LineInput 1 s$)"},
      {.vb = "Get #1, , r: Put #1, n, r", .tree = "(Get 1 _ r)\n(Put 1 n r)"},
      {.vb = "Seek #1, 10: Seek f, p", .tree = "(Seek 1 10)\n(Seek f p)"},
      {.vb = "Get 1, 2, r: Put 1, , r", .tree = "(Get 1 2 r)\n(Put 1 _ r)"},
      {.vb = "Debug.Print", .tree = "(DebugPrint)"},
      {.vb = "Debug.Print a; b, c", .tree = "(DebugPrint a ; b , c)"},
      {.vb = "Debug.Print , x;", .tree = "(DebugPrint _ , x ;)"},
      {.vb = "Debug.Print a b", .tree = "(DebugPrint a ; b)"},
      {.vb = "Debug.Print Spc(3); Tab(10); x; Tab; y",
       .tree = "(DebugPrint (Spc 3) ; (Tab 10) ; x ; (Tab) ; y)"},
      {.vb = "Debug.Assert x > 0", .tree = "(DebugAssert (Gt x 0))"},
      {.vb = "Printer.Print a; Tab(3); b,",
       .tree = "(PrintMethod Printer a ; (Tab 3) ; b ,)"},
      {.vb = "Print \"x\": Me.Print",
       .tree = "(PrintMethod _ \"x\")\n(PrintMethod Me)"},
      {.vb = "Print = 1", .tree = "(Assign Print 1)"},
  };
  for (const StmtCase& c : cases) EXPECT_EQ(Parse(c.vb), c.tree) << c.vb;
}

// Line, Circle, PSet and Scale write their points in a syntax of their
// own, on any object (a form, a PictureBox, the Printer) or alone in a
// form; a member of that name not followed by a point stays a call.
TEST(StatementTest, DrawingMethods) {
  const StmtCase cases[] = {
      {.vb = "Line (0, 0)-(10, 20)", .tree = "(DrawLine _ (0 0) (10 20))"},
      {.vb = "pic.Line (x1, y1)-(x2, y2), vbRed, BF",
       .tree = "(DrawLine pic (x1 y1) (x2 y2) vbRed BF)"},
      {.vb = "Me.Line(0, 0)-Step(5, 5), , B",
       .tree = "(DrawLine Me (0 0) (Step 5 5) _ B)"},
      {.vb = "Picture1.Line -(a + 1, b)",
       .tree = "(DrawLine Picture1 ((Add a 1) b))"},
      {.vb = "Line Step(1, 1)-(2, 2), c",
       .tree = "(DrawLine _ (Step 1 1) (2 2) c)"},
      {.vb = "frm.pic(i).Line (0, 0)-(1, 1)",
       .tree = "(DrawLine (Call (. frm pic) i) (0 0) (1 1))"},
      {.vb = ".Line (0, 0)-(1, 1)", .tree = "(DrawLine . _ (0 0) (1 1))"},
      {.vb = "Circle (50, 50), 20", .tree = "(DrawCircle _ (50 50) 20)"},
      {.vb = "pic.Circle Step(0, 0), r, vbBlue, , , 0.5",
       .tree = "(DrawCircle pic (Step 0 0) r vbBlue _ _ 0.5#)"},
      {.vb = "Printer.Circle (x, y), r, , -1, -2",
       .tree = "(DrawCircle Printer (x y) r _ (Neg 1) (Neg 2))"},
      {.vb = "PSet (x, y)", .tree = "(DrawPSet _ (x y))"},
      {.vb = "pic.PSet Step(1, 0), QBColor(4): n = 1",
       .tree = "(DrawPSet pic (Step 1 0) (Call QBColor 4))\n(Assign n 1)"},
      {.vb = "If a Then PSet (1, 2) Else PSet (3, 4)",
       .tree = "(IfLine a [(DrawPSet _ (1 2))] (Else [(DrawPSet _ (3 4))]))"},
      {.vb = "pic.Scale (0, 100)-(100, 0)",
       .tree = "(DrawScale pic (0 100) (100 0))"},
      {.vb = "Scale (-1, 1)-(1, -1)",
       .tree = "(DrawScale _ ((Neg 1) 1) (1 (Neg 1)))"},
      // not the drawing syntax: an ordinary member or call
      {.vb = "obj.Line = 3", .tree = "(Assign (. obj Line) 3)"},
      {.vb = "obj.Scale 2", .tree = "(CallStmt (. obj Scale) 2)"},
      {.vb = "x = pic.Point(1, 2)",
       .tree = "(Assign x (Call (. pic Point) 1 2))"},
      {.vb = "Line Input #1, s", .tree = "(LineInput 1 s)"},
  };
  for (const StmtCase& c : cases) EXPECT_EQ(Parse(c.vb), c.tree) << c.vb;
}

// A drawing method that goes wrong halfway costs one diagnostic where it
// goes wrong; the next statement is read as usual.
TEST(StatementTest, DrawingMethodErrors) {
  const struct {
    const char* vb;
    const char* message;
    int column;
  } cases[] = {
      {.vb = "pic.Line (0, 0)-(1)\nn",
       .message = "expected ',' between a point's x and y, found ')'",
       .column = 19},
      {.vb = "pic.Line (0, 0)-(1, 1), 5, C\nn",
       .message = "expected B or BF, found 'C'",
       .column = 28},
      {.vb = "pic.Circle (0, 0)\nn",
       .message = "expected ',' and Circle's radius, found end of line",
       .column = 18},
      {.vb = "pic.Circle (0, 0), , 5\nn",
       .message = "expected Circle's radius",
       .column = 20},
      {.vb = "pic.PSet (0, 0), 1, 2\nn",
       .message = "PSet takes only a color after its point",
       .column = 21},
      {.vb = "Scale (0, 0)-Step(1, 1)\nn",
       .message = "Scale's corners take no Step",
       .column = 14},
  };
  for (const auto& c : cases) {
    std::vector<Diagnostic> diagnostics;
    std::string tree = Parse(c.vb, &diagnostics);
    EXPECT_TRUE(tree.starts_with("(Invalid ")) << c.vb << ": " << tree;
    EXPECT_TRUE(tree.ends_with("\n(CallStmt n)")) << c.vb << ": " << tree;
    ASSERT_EQ(diagnostics.size(), 1u) << c.vb;
    EXPECT_EQ(diagnostics[0].text, c.message) << c.vb;
    EXPECT_EQ(diagnostics[0].line, 1) << c.vb;
    EXPECT_EQ(diagnostics[0].column, c.column) << c.vb;
  }
}

// A statement the parser cannot read costs one diagnostic; the statements
// after it are read as usual.
TEST(StatementTest, RecoveryAtTheNextStatement) {
  const struct {
    const char* vb;
    const char* tree;
    const char* message;
    int line;
    int column;
  } cases[] = {
      {.vb = "x = (1 +\ny = 2",
       .tree = "(Invalid \"x = (1 +\")\n(Assign y 2)",
       .message = "expected an expression, found end of line",
       .line = 1,
       .column = 9},
      {.vb = "x = 1 2: y = 2",
       .tree = "(Invalid \"x = 1 2\")\n(Assign y 2)",
       .message = "expected end of statement, found '2'",
       .line = 1,
       .column = 7},
      {.vb = "Exit Loop\nz",
       .tree = "(Invalid \"Exit Loop\")\n(CallStmt z)",
       .message = "expected Sub, Function, Property, For or Do after Exit, "
                  "found 'Loop'",
       .line = 1,
       .column = 6},
      {.vb = "a\nNext\nb",
       .tree = "(CallStmt a)\n(Invalid \"Next\")\n(CallStmt b)",
       .message = "Next without For",
       .line = 2,
       .column = 1},
      {.vb = "If x Then\n  a\nb",
       .tree = "(If x [(CallStmt a) (CallStmt b)])",
       .message = "If without End If",
       .line = 1,
       .column = 1},
      // a bad block header keeps the block: its body and End If still parse
      {.vb = "If x = Then\n  a\nEnd If\nb",
       .tree = "(If (Invalid \"If x = Then\") [(CallStmt a)])\n(CallStmt b)",
       .message = "expected an expression, found 'Then'",
       .line = 1,
       .column = 8},
      {.vb = "For i = 1 To\n  a\nNext\nb",
       .tree =
           "(For i 1 (Invalid \"For i = 1 To\") [(CallStmt a)])\n(CallStmt b)",
       .message = "expected an expression, found end of line",
       .line = 1,
       .column = 13},
      {.vb = "Do\n  For i = 1 To 2\n  a\nLoop\nb",
       .tree = "(Do [(For i 1 2 [(CallStmt a)])])\n(CallStmt b)",
       .message = "For without Next",
       .line = 2,
       .column = 3},
      {.vb = "x = 1 ? 2\ny",
       .tree = "(Invalid \"x = 1 ? 2\")\n(CallStmt y)",
       .message = "expected end of statement, found '?'",
       .line = 1,
       .column = 7},
  };
  for (const auto& c : cases) {
    std::vector<Diagnostic> diagnostics;
    EXPECT_EQ(Parse(c.vb, &diagnostics), c.tree) << c.vb;
    ASSERT_EQ(diagnostics.size(), 1u) << c.vb;
    EXPECT_EQ(diagnostics[0].text, c.message) << c.vb;
    EXPECT_EQ(diagnostics[0].line, c.line) << c.vb;
    EXPECT_EQ(diagnostics[0].column, c.column) << c.vb;
  }
}

TEST(StatementTest, StatementPositions) {
  Block block = ParseStatementsText(
      "  x = 1: y = _\n    2\n\tIf a Then\n    Call b\n  End If", nullptr);
  ASSERT_EQ(block.size(), 3u);
  EXPECT_EQ(block[0]->pos.line, 1);
  EXPECT_EQ(block[0]->pos.column, 3);
  EXPECT_EQ(block[1]->pos.column, 10);
  const auto& assign = std::get<AssignStmt>(block[1]->node);
  EXPECT_EQ(assign.value->pos.line, 2);
  EXPECT_EQ(assign.value->pos.column, 5);
  EXPECT_EQ(block[2]->pos.line, 3);
  EXPECT_EQ(block[2]->pos.column, 2);
  const auto& if_stmt = std::get<IfStmt>(block[2]->node);
  EXPECT_EQ(if_stmt.branches[0].body[0]->pos.line, 4);
  EXPECT_EQ(if_stmt.branches[0].body[0]->pos.column, 5);
}

TEST(StatementTest, DeepBlockNestingIsBounded) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "If a Then\n";
  for (int i = 0; i < 3000; ++i) text += "End If\n";
  std::vector<Diagnostic> diagnostics;
  Block block = ParseStatementsText(text, &diagnostics);
  EXPECT_FALSE(diagnostics.empty());
  EXPECT_EQ(diagnostics[0].text, "blocks nested too deeply");
  // single-line Ifs nest through statements, not blocks
  std::string line;
  for (int i = 0; i < 3000; ++i) line += "If a Then ";
  line += "x";
  diagnostics.clear();
  ParseStatementsText(line, &diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].text, "blocks nested too deeply");
}

}  // namespace
}  // namespace quorlan::vb6
