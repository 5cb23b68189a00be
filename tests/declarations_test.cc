// Dim, Private and Public declarations, Type headings and record fields.
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using DeclarationsTest = RuleTest;

TEST_F(DeclarationsTest, DimRule) {
  // A Dim line never takes the common tail.
  ExpectFailures({
      {"dim i", {"i:variant;"}, 0, false},
      {"Dim Total As Long", {"total : longint;"}, 0, false},
      {"dim price as currency", {"price : real;"}, 0, false},
      {"dim when as date", {"when : date;"}, 0, false},
      {"dim n as integer, s as string", {"n : integer;s : string;"}, 0, false},
      {"dim ab, cd as string", {"ab : variant;cd : string;"}, 0, false},
      {"dim c as new collection", {"c : new;"}, 0, false},
      {"dim s as string * 20", {"s : string;"}, 0, false},
      {"dim n  as integer", {"n : as;"}, 0, false},
      {"dim i ' loop counter", {"i : variant;"}, 0, false},
      // Parentheses in the second word.
      {"dim v()", {"v():variant;"}, 0, false},
      {"dim a(10)", {"a(10):variant;"}, 0, false},
      {"dim v() as long", {"v: array of long;"}, 0, false},
      {"dim a(10) as integer", {"a: array[10] of integer;"}, 0, false},
      {"dim a(1 to 10) as integer",
       {"a: array[1 .. 10] of integer;"},
       0,
       false},
      {"dim m(1 to 3, 1 to 4) as double",
       {"m: array[1 .. 3, 1 .. 4] of double;"},
       0,
       false},
      // "to" is replaced as a whole word only.
      {"dim a(total) as integer", {"a: array[total] of integer;"}, 0, false},
      {"dim a(lo To hi) as byte", {"a: array[lo .. hi] of byte;"}, 0, false},
      // The last word is the element type.
      {"dim v(10) as string * 5", {"v: array[10] of 5;"}, 0, false},
      {"dim a(1 to 10) as integer ' c", {"a: array[1 .. 10] of ;"}, 0, false},
      {"dim a(10), b as integer", {"a: array[10] of integer;"}, 0, false},
  });
}

TEST_F(DeclarationsTest, ModuleLevelDeclarationRule) {
  ExpectFailures({
      {"Private N As Long", {"n : longint;"}, 0, true},
      {"public c as new collection", {"c : new;"}, 0, true},
      {"private s as string * 20", {"s : string;"}, 0, true},
      {"private x as integer, y as long", {"x : integer,;"}, 0, true},
      {"public names() as string", {"names: array of string;"}, 0, false},
      {"private a(5) as integer", {"a: array[1..5] of integer;"}, 0, false},
      {"private type point", {"type point = record"}, 0, true},
      {"private a(1 to 5) as integer",
       {"// left unchanged ==> private a(1 to 5) as integer;"},
       0,
       true},
      {"Private Const Max = 10",
       {"// left unchanged ==> private const max = 10;"},
       0,
       true},
      {"public declare function f lib \"k\" ()",
       {"// left unchanged ==> public declare function f lib 'k' ();"},
       0,
       true},
      {"public total ' count",
       {"// left unchanged ==> public total ;"},
       0,
       true},
      // Two spaces: word 1 is empty, so this is no procedure header.
      {"private  sub x()",
       {"// left unchanged ==> private  sub x();"},
       0,
       true},
  });
}

TEST_F(DeclarationsTest, TypeHeadingAndFields) {
  ExpectFailures({
      {"Type Point", {"type point = record"}, 0, true},
      {"x as long", {"x : longint;"}, 0, true},
      {"title as string * 30", {"title : string;"}, 0, true},
      {"scores(10) as integer", {"scores: array[1..10] of integer;"}, 0, false},
      {"items() as string", {"items: array of string;"}, 0, false},
      // Word 1 is "to", not "as": no field.
      {"v(1 to 5) as long", {"v(1 to 5) as long"}, 0, true},
  });
}

TEST_F(DeclarationsTest, Failures) {
  ExpectFailures({
      {"dim v() ' list", {"dim v() "}, 1, false},
      {"dim", {"dim"}, 2, false},
      // No ")" after the "(": the bounds of the latest Dim array (none yet).
      {"dim a(1 to 5, _", {"a: array[] of _;"}, 1, false},
      {"private type", {"private type"}, 1, true},
      {"public total", {"public total"}, 2, true},
      {"private x", {"private x"}, 2, true},
      {"public total(10)", {"public total(10)"}, 2, false},
      {"public a() as", {"public a() as"}, 1, false},
      {"public a(5 as integer", {"public a(5 as integer"}, 1, false},
      {"private n as", {"private n as"}, 1, true},
      // The keyword alone, with no earlier line to stand in for word 1.
      {"private", {"private"}, 4, false},
      {"type", {"type"}, 1, true},
      {"v() as", {"v() as"}, 1, false},
      {"v(5 as long", {"v(5 as long"}, 1, false},
  });
}

TEST_F(DeclarationsTest, FailedBoundsTakeTheLatestDimArray) {
  EXPECT_EQ(Translate("dim b(1 to 3) as x\r\ndim a(1 to 5, _"),
            Joined({"b: array[1 .. 3] of x;", "a: array[1 .. 3] of _;"}));
  EXPECT_EQ(feedback_.messages,
            std::vector<RecordedMessage>{Report(1, "dim a(1 to 5, _")});
}

TEST_F(DeclarationsTest, KeywordAloneTakesTheWordOfTheLatestSuchLine) {
  // "private" alone after a Private Sub is taken for a Sub header, which
  // has no "(": reported, kept, common tail. "public" alone after a Public
  // Type is taken for a Type heading without a name.
  EXPECT_EQ(
      Translate("private sub a()\r\nprivate ' p\r\npublic type t\r\npublic"),
      Joined({"procedure a();", "begin", "private // p", "type t = record",
              "public"}));
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                Report(1, "private "), Report(1, "private "),
                Report(3, "public"), Report(3, "public")}));
}

TEST_F(DeclarationsTest, TypeBlockAsSourceText) {
  EXPECT_EQ(Translate("Private Type Point\r\n"
                      "    X As Long\r\n"
                      "    Y As Long\r\n"
                      "    Tags(5) As String\r\n"
                      "End Type\r\n"),
            Joined({"type point = record", "x : longint;", "y : longint;",
                    "tags: array[1..5] of string;", "end;", ""}));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
}

}  // namespace
}  // namespace quorlan
