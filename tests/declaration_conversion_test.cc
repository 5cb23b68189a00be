// Single declarations: type names, parameter words and "Variable Error!".
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using DeclarationConversionTest = RuleTest;

TEST_F(DeclarationConversionTest, TypeNames) {
  ExpectLines({
      {"Dim a As Integer", {"a : integer;"}},
      {"dim a as boolean", {"a : boolean;"}},
      {"dim a as single", {"a : single;"}},
      {"dim a as double", {"a : double;"}},
      {"dim a as currency", {"a : real;"}},
      {"dim a as LONG", {"a : longint;"}},
      {"dim a as string", {"a : string;"}},
      {"dim a as byte", {"a : byte;"}},
      {"dim a as variant", {"a : variant;"}},
      // Any other word is written as it is.
      {"dim a as date", {"a : date;"}},
      {"dim a as Object", {"a : object;"}},
      {"dim p as point", {"p : point;"}},
      // The third piece is the type, whatever the second; pieces after it
      // are ignored.
      {"dim a b c d", {"a : c;"}},
      {"x as date", {"x : date;"}},
  });
}

TEST_F(DeclarationConversionTest, NamesWithoutAType) {
  ExpectLines({
      // A one-letter name is declared like any other: VB makes it a Variant.
      {"dim i, j as integer", {"i : variant;j : integer;"}},
      {"dim a, b", {"a : variant;b : variant;"}},
      {"dim ab, cd", {"ab : variant;cd : variant;"}},
      {"dim i ' loop counter", {"i : variant;"}},
      {"dim total ' sum", {"total : variant;"}},
      // An empty piece leaves no trace.
      {"dim a as integer, , b as long", {"a : integer;b : longint;"}},
  });
}

TEST_F(DeclarationConversionTest, ParameterWords) {
  ExpectLines({
      {"sub f(byval a as integer, optional b as string)",
       {"procedure f(a : integer;b : string);", "begin"}},
      {"sub f(ByRef s As String)", {"procedure f(var s : string);", "begin"}},
      {"sub f(byval n)", {"procedure f(n : variant);", "begin"}},
      {"sub f(paramarray args() as variant)",
       {"procedure f(args() : variant);", "begin"}},
      {"sub f(optional byref n as long = 5)",
       {"procedure f(var n : longint);", "begin"}},
      // The words alone are names.
      {"sub f(byval)", {"procedure f(byval : variant);", "begin"}},
  });
}

TEST_F(DeclarationConversionTest, TwoPiecesShowVariableErrorThreeTimes) {
  EXPECT_EQ(Translate("dim n integer\r\nsub f(byval n long)"),
            Joined({"", "procedure f();", "begin"}));
  const RecordedMessage dim = {
      "Variable Error!\rSubscript out of range\rn integer --> integer",
      Icon::kNone};
  const RecordedMessage parameter = {
      "Variable Error!\rSubscript out of range\rbyval n long --> long",
      Icon::kNone};
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{dim, dim, dim, parameter, parameter,
                                          parameter}));
}

}  // namespace
}  // namespace quorlan
