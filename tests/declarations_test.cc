// Dim, Private and Public declarations, Type headings and record fields.
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using DeclarationsTest = RuleTest;

TEST_F(DeclarationsTest, DimRule) {
  // A Dim line never takes a held comment.
  ExpectFailures({
      {.vb = "dim i",
       .delphi = {"i:variant;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "Dim Total As Long",
       .delphi = {"total : longint;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim price as currency",
       .delphi = {"price : real;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim when as date",
       .delphi = {"when : date;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim n as integer, s as string",
       .delphi = {"n : integer;s : string;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim ab, cd as string",
       .delphi = {"ab : variant;cd : string;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim c as new collection",
       .delphi = {"c : new;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim s as string * 20",
       .delphi = {"s : string;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim n  as integer",
       .delphi = {"n : as;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim i ' loop counter",
       .delphi = {"i : variant;"},
       .reports = 0,
       .takes_held_comment = false},
      // Parentheses in the second word.
      {.vb = "dim v()",
       .delphi = {"v():variant;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim a(10)",
       .delphi = {"a(10):variant;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim v() as long",
       .delphi = {"v: array of long;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim a(10) as integer",
       .delphi = {"a: array[10] of integer;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim a(1 to 10) as integer",
       .delphi = {"a: array[1 .. 10] of integer;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim m(1 to 3, 1 to 4) as double",
       .delphi = {"m: array[1 .. 3, 1 .. 4] of double;"},
       .reports = 0,
       .takes_held_comment = false},
      // "to" is replaced as a whole word only.
      {.vb = "dim a(total) as integer",
       .delphi = {"a: array[total] of integer;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim a(lo To hi) as byte",
       .delphi = {"a: array[lo .. hi] of byte;"},
       .reports = 0,
       .takes_held_comment = false},
      // The last word is the element type.
      {.vb = "dim v(10) as string * 5",
       .delphi = {"v: array[10] of 5;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim a(1 to 10) as integer ' c",
       .delphi = {"a: array[1 .. 10] of ;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "dim a(10), b as integer",
       .delphi = {"a: array[10] of integer;"},
       .reports = 0,
       .takes_held_comment = false},
  });
}

TEST_F(DeclarationsTest, ModuleLevelDeclarationRule) {
  ExpectFailures({
      {.vb = "Private N As Long",
       .delphi = {"n : longint;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "public c as new collection",
       .delphi = {"c : new;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "private s as string * 20",
       .delphi = {"s : string;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "private x as integer, y as long",
       .delphi = {"x : integer,;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "public names() as string",
       .delphi = {"names: array of string;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "private a(5) as integer",
       .delphi = {"a: array[1..5] of integer;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "private type point",
       .delphi = {"type point = record"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "private a(1 to 5) as integer",
       .delphi = {"// left unchanged ==> private a(1 to 5) as integer;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "Private Const Max = 10",
       .delphi = {"// left unchanged ==> private const max = 10;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "public declare function f lib \"k\" ()",
       .delphi =
           {"// left unchanged ==> public declare function f lib 'k' ();"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "public total ' count",
       .delphi = {"// left unchanged ==> public total ;"},
       .reports = 0,
       .takes_held_comment = true},
      // Two spaces: word 1 is empty, so this is no procedure header.
      {.vb = "private  sub x()",
       .delphi = {"// left unchanged ==> private  sub x();"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(DeclarationsTest, TypeHeadingAndFields) {
  ExpectFailures({
      {.vb = "Type Point",
       .delphi = {"type point = record"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "x as long",
       .delphi = {"x : longint;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "title as string * 30",
       .delphi = {"title : string;"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "scores(10) as integer",
       .delphi = {"scores: array[1..10] of integer;"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "items() as string",
       .delphi = {"items: array of string;"},
       .reports = 0,
       .takes_held_comment = false},
      // Word 1 is "to", not "as": no field.
      {.vb = "v(1 to 5) as long",
       .delphi = {"v(1 to 5) as long"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(DeclarationsTest, Failures) {
  ExpectFailures({
      {.vb = "dim v() ' list",
       .delphi = {"dim v() "},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "dim",
       .delphi = {"dim"},
       .reports = 2,
       .takes_held_comment = false},
      // No ")" after the "(": the bounds of the latest Dim array (none yet).
      {.vb = "dim a(1 to 5, n",
       .delphi = {"a: array[] of n;"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "private type",
       .delphi = {"private type"},
       .reports = 1,
       .takes_held_comment = true},
      {.vb = "public total",
       .delphi = {"public total"},
       .reports = 2,
       .takes_held_comment = true},
      {.vb = "private x",
       .delphi = {"private x"},
       .reports = 2,
       .takes_held_comment = true},
      {.vb = "public total(10)",
       .delphi = {"public total(10)"},
       .reports = 2,
       .takes_held_comment = false},
      {.vb = "public a() as",
       .delphi = {"public a() as"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "public a(5 as integer",
       .delphi = {"public a(5 as integer"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "private n as",
       .delphi = {"private n as"},
       .reports = 1,
       .takes_held_comment = true},
      // The keyword alone, with no earlier line to stand in for word 1.
      {.vb = "private",
       .delphi = {"private"},
       .reports = 4,
       .takes_held_comment = false},
      {.vb = "type",
       .delphi = {"type"},
       .reports = 1,
       .takes_held_comment = true},
      {.vb = "v() as",
       .delphi = {"v() as"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "v(5 as long",
       .delphi = {"v(5 as long"},
       .reports = 1,
       .takes_held_comment = false},
  });
}

TEST_F(DeclarationsTest, FailedBoundsTakeTheLatestDimArray) {
  EXPECT_EQ(Translate("dim b(1 to 3) as x\r\ndim a(1 to 5, n"),
            Joined({"b: array[1 .. 3] of x;", "a: array[1 .. 3] of n;"}));
  EXPECT_EQ(feedback_.messages,
            std::vector<RecordedMessage>{Report(1, "dim a(1 to 5, n")});
}

TEST_F(DeclarationsTest, KeywordAloneTakesTheWordOfTheLatestSuchLine) {
  // "private" alone after a Private Sub is taken for a Sub header, which
  // has no "(": reported, kept, held comment taken. "public" alone after a
  // Public Type is taken for a Type heading without a name.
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
