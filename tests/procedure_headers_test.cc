// Sub and Function headers.
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using ProcedureHeadersTest = RuleTest;

TEST_F(ProcedureHeadersTest, SubHeaders) {
  ExpectFailures({
      {.vb = "Private Sub Form_Load()",
       .delphi = {"procedure form_load();", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      // The event-name rewrite that ends most rules.
      {.vb = "private sub command1_click()",
       .delphi = {"procedure command1Click(Sender:TObject);", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "private sub command1_click(index as integer)",
       .delphi = {"procedure command1_click(index : integer);", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "sub main()",
       .delphi = {"procedure main();", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "public sub add(a as integer, b as long)",
       .delphi = {"procedure add(a : integer;b : longint);", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "sub f(x, y)",
       .delphi = {"procedure f(x : variant;y : variant);", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "sub f(a() as integer)",
       .delphi = {"procedure f(a() : integer);", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "sub foo ()",
       .delphi = {"procedure foo();", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      // An empty piece adds nothing.
      {.vb = "sub f(a as integer,)",
       .delphi = {"procedure f(a : integer);", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      // A comma inside a default value splits the parameter.
      {.vb = "sub f(optional s as string = \"a,b\")",
       .delphi = {"procedure f(s : string;b' : variant);", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "Private Sub Form_Load() ' start",
       .delphi = {"procedure form_load();", "begin"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(ProcedureHeadersTest, FunctionHeaders) {
  // A plain Function line ends without the event-name rewrite; Private and
  // Public ones take it.
  ExpectFailures({
      {.vb = "public function getname() as string",
       .delphi = {"function getname():string;", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "private function sum(a as integer, b as integer) as long",
       .delphi = {"function sum(a : integer;b : integer):longint;", "begin"},
       .reports = 0,
       .takes_held_comment = true},
      {.vb = "function f(a as currency) as currency",
       .delphi = {"function f(a : real):real;", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "function when(d as date) as date",
       .delphi = {"function when(d : date):date;", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      // Without an "as" clause VB returns a Variant.
      {.vb = "function twice(x as double)",
       .delphi = {"function twice(x : double):variant;", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "function f()",
       .delphi = {"function f():variant;", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "function f(a as integer) as long ' c",
       .delphi = {"function f(a : integer):longint;", "begin"},
       .reports = 0,
       .takes_held_comment = false},
      {.vb = "public function f(a as integer) as string()",
       .delphi = {"function f(a : integer)):variant;", "begin"},
       .reports = 0,
       .takes_held_comment = true},
  });
}

TEST_F(ProcedureHeadersTest, Failures) {
  ExpectFailures({
      {.vb = "sub main",
       .delphi = {"sub main"},
       .reports = 1,
       .takes_held_comment = true},
      {.vb = "function main",
       .delphi = {"function main"},
       .reports = 1,
       .takes_held_comment = false},
      {.vb = "private sub main",
       .delphi = {"private sub main"},
       .reports = 1,
       .takes_held_comment = true},
      {.vb = "public function f(a as integer,",
       .delphi = {"public function f(a as integer,"},
       .reports = 1,
       .takes_held_comment = true},
      {.vb = "sub f) (",
       .delphi = {"sub f) ("},
       .reports = 1,
       .takes_held_comment = true},
  });
  feedback_.messages.clear();
  EXPECT_EQ(Translate("x = 1\r\nsub main"), Joined({"x := 1;", "sub main"}));
  EXPECT_EQ(feedback_.messages,
            std::vector<RecordedMessage>{Report(1, "sub main")});
}

}  // namespace
}  // namespace quorlan
