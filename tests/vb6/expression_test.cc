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
  ExprPtr e = ParseExpressionText(text, diagnostics ? diagnostics : &local);
  EXPECT_TRUE(diagnostics != nullptr || local.empty())
      << text << ": " << (local.empty() ? "" : local[0].text);
  return PrintExpression(*e);
}

struct ExprCase {
  const char* vb;
  const char* tree;
};

TEST(ExpressionTest, OperatorPrecedence) {
  const ExprCase cases[] = {
      {.vb = "1 + 2 * 3", .tree = "(Add 1 (Mul 2 3))"},
      {.vb = "1 - 2 - 3", .tree = "(Sub (Sub 1 2) 3)"},
      // ^ binds tighter than unary minus: -2 ^ 2 is -4
      {.vb = "-2 ^ 2", .tree = "(Neg (Pow 2 2))"},
      {.vb = "2 ^ -1", .tree = "(Pow 2 (Neg 1))"},
      // ^ is left-associative: 2 ^ 3 ^ 2 = 64
      {.vb = "2 ^ 3 ^ 2", .tree = "(Pow (Pow 2 3) 2)"},
      {.vb = "-a * b", .tree = "(Mul (Neg a) b)"},
      {.vb = "a * -b", .tree = "(Mul a (Neg b))"},
      // * / over \ over Mod over + -
      {.vb = "a \\ b * c", .tree = "(IntDiv a (Mul b c))"},
      {.vb = "a Mod b \\ c", .tree = "(Mod a (IntDiv b c))"},
      {.vb = "a + b Mod c", .tree = "(Add a (Mod b c))"},
      {.vb = "a / b * c", .tree = "(Mul (Div a b) c)"},
      // & is below + and above comparisons
      {.vb = "a & b + c", .tree = "(Concat a (Add b c))"},
      {.vb = "a & b = c", .tree = "(Eq (Concat a b) c)"},
      // comparisons are one left-associative level
      {.vb = "a < b = c", .tree = "(Eq (Lt a b) c)"},
      {.vb = "a Like b <> c", .tree = "(Ne (Like a b) c)"},
      {.vb = "a Is Nothing", .tree = "(Is a Nothing)"},
      // Not is looser than comparisons, tighter than And
      {.vb = "Not a = b", .tree = "(Not (Eq a b))"},
      {.vb = "Not a And b", .tree = "(And (Not a) b)"},
      {.vb = "a Or Not b And c", .tree = "(Or a (And (Not b) c))"},
      {.vb = "a And b Or c Xor d Eqv e Imp f",
       .tree = "(Imp (Eqv (Xor (Or (And a b) c) d) e) f)"},
      {.vb = "a Imp b Imp c", .tree = "(Imp (Imp a b) c)"},
      {.vb = "(1 + 2) * 3", .tree = "(Mul (Paren (Add 1 2)) 3)"},
  };
  for (const ExprCase& c : cases) EXPECT_EQ(Parse(c.vb), c.tree) << c.vb;
}

TEST(ExpressionTest, OperandForms) {
  const ExprCase cases[] = {
      {.vb = "&HFFFF + &HFFFF&", .tree = "(Add -1 65535&)"},
      {.vb = "1.5 + 2! + 3@", .tree = "(Add (Add 1.5# 2!) 3@)"},
      {.vb = "\"a\"\"b\"", .tree = "\"a\"\"b\""},
      {.vb = "#1/2/2000 3:04:05 PM#",
       .tree = "#1/2/2000 3:04:05 PM#=2000-01-02T15:04:05"},
      {.vb = "#2000-12-31#", .tree = "#2000-12-31#=2000-12-31T00:00:00"},
      {.vb = "#31-Jan-99#", .tree = "#31-Jan-99#=1999-01-31T00:00:00"},
      {.vb = "#0:30#", .tree = "#0:30#=1899-12-30T00:30:00"},
      {.vb = "#2/30/2000#", .tree = "#2/30/2000#"},
      {.vb = "True Or False", .tree = "(Or True False)"},
      {.vb = "IsNull(Null) = Empty", .tree = "(Eq (Call IsNull Null) Empty)"},
      {.vb = "Mid$(s, 2) & Left(s$, 1)",
       .tree = "(Concat (Call Mid$ s 2) (Call Left s$ 1))"},
      {.vb = "a.b.c(1).d", .tree = "(. (Call (. (. a b) c) 1) d)"},
      {.vb = "rs!Name & Forms!F!Text1",
       .tree = "(Concat (! rs Name) (! (! Forms F) Text1))"},
      {.vb = ".Caption & !Field", .tree = "(Concat (. Caption) (! Field))"},
      {.vb = "f(1, , x:=3)", .tree = "(Call f 1 _ x:=3)"},
      {.vb = "f()", .tree = "(Call f)"},
      {.vb = "Input$(1, #f)", .tree = "(Call Input$ 1 #f)"},
      {.vb = "New Collection", .tree = "(New Collection)"},
      {.vb = "New ADODB.Recordset", .tree = "(New ADODB.Recordset)"},
      {.vb = "TypeOf x Is TextBox", .tree = "(TypeOf x TextBox)"},
      {.vb = "Not TypeOf x Is Form", .tree = "(Not (TypeOf x Form))"},
      {.vb = "AddressOf Module1.Proc", .tree = "(AddressOf Module1.Proc)"},
      {.vb = "Me.Left + Date + String$(3, \"x\")",
       .tree = "(Add (Add (. Me Left) Date) (Call String$ 3 \"x\"))"},
      {.vb = "obj.End + x.Type", .tree = "(Add (. obj End) (. x Type))"},
  };
  for (const ExprCase& c : cases) EXPECT_EQ(Parse(c.vb), c.tree) << c.vb;
}

TEST(ExpressionTest, PositionsOfOperandsAndOperators) {
  ExprPtr e = ParseExpressionText("a +\tfoo(1)", nullptr);
  const auto& add = std::get<BinaryExpr>(e->node);
  EXPECT_EQ(e->pos.line, 1);
  EXPECT_EQ(e->pos.column, 1);
  EXPECT_EQ(add.op_pos.column, 3);
  EXPECT_EQ(add.right->pos.column, 5);
  const auto& call = std::get<CallExpr>(add.right->node);
  EXPECT_EQ(call.arguments[0].pos.column, 9);
}

TEST(ExpressionTest, BadExpressionsGiveOneDiagnostic) {
  const struct {
    const char* vb;
    const char* message;
    int column;
  } cases[] = {
      {.vb = "1 +",
       .message = "expected an expression, found end of file",
       .column = 4},
      {.vb = "f(1, 2",
       .message = "expected ')', found end of file",
       .column = 7},
      {.vb = "a b",
       .message = "expected end of the expression, found 'b'",
       .column = 3},
      {.vb = "TypeOf x Form",
       .message = "expected Is, found 'Form'",
       .column = 10},
  };
  for (const auto& c : cases) {
    std::vector<Diagnostic> diagnostics;
    std::string tree = Parse(c.vb, &diagnostics);
    ASSERT_EQ(diagnostics.size(), 1u) << c.vb;
    EXPECT_EQ(diagnostics[0].text, c.message) << c.vb;
    EXPECT_EQ(diagnostics[0].column, c.column) << c.vb;
    EXPECT_EQ(tree, "(Invalid \"" + std::string(c.vb) + "\")");
  }
}

TEST(ExpressionTest, DeepNestingCostsOneDiagnosticNotTheStack) {
  for (const char* unit : {"(", "-", "Not ", "f(", "TypeOf "}) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += unit;
    text += "1";
    std::vector<Diagnostic> diagnostics;
    ExprPtr e = ParseExpressionText(text, &diagnostics);
    ASSERT_EQ(diagnostics.size(), 1u) << unit;
    EXPECT_EQ(diagnostics[0].text, "expression nested too deeply");
    EXPECT_TRUE(std::holds_alternative<InvalidExpr>(e->node));
  }
  // a long flat chain is refused before its tree gets too deep to destroy
  std::string chain = "1";
  for (int i = 0; i < 100000; ++i) chain += "+1";
  std::vector<Diagnostic> diagnostics;
  ParseExpressionText(chain, &diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].text, "expression too complex");
}

}  // namespace
}  // namespace quorlan::vb6
