// Sub and Function headers.
#include <gtest/gtest.h>

#include "tests/translator_rules.h"

namespace quorlan {
namespace {

using ProcedureHeadersTest = RuleTest;

TEST_F(ProcedureHeadersTest, SubHeaders) {
  ExpectFailures({
      {"Private Sub Form_Load()", {"procedure form_load();", "begin"}, 0, true},
      // The event-name rewrite that ends most rules.
      {"private sub command1_click()",
       {"procedure command1Click(Sender:TObject);", "begin"},
       0,
       true},
      {"private sub command1_click(index as integer)",
       {"procedure command1_click(index : integer);", "begin"},
       0,
       true},
      {"sub main()", {"procedure main();", "begin"}, 0, true},
      {"public sub add(a as integer, b as long)",
       {"procedure add(a : integer;b : longint);", "begin"},
       0,
       true},
      {"sub f(x, y)",
       {"procedure f(x : variant;y : variant);", "begin"},
       0,
       true},
      {"sub f(a() as integer)",
       {"procedure f(a() : integer);", "begin"},
       0,
       true},
      {"sub foo ()", {"procedure foo();", "begin"}, 0, true},
      // An empty piece adds nothing.
      {"sub f(a as integer,)", {"procedure f(a : integer);", "begin"}, 0, true},
      // A comma inside a default value splits the parameter.
      {"sub f(optional s as string = \"a,b\")",
       {"procedure f(s : string;b' : variant);", "begin"},
       0,
       true},
      {"Private Sub Form_Load() ' start",
       {"procedure form_load();", "begin"},
       0,
       true},
  });
}

TEST_F(ProcedureHeadersTest, FunctionHeaders) {
  // A plain Function line ends without the event-name rewrite; Private and
  // Public ones take it.
  ExpectFailures({
      {"public function getname() as string",
       {"function getname():string;", "begin"},
       0,
       true},
      {"private function sum(a as integer, b as integer) as long",
       {"function sum(a : integer;b : integer):longint;", "begin"},
       0,
       true},
      {"function f(a as currency) as currency",
       {"function f(a : real):real;", "begin"},
       0,
       false},
      {"function when(d as date) as date",
       {"function when(d : date):date;", "begin"},
       0,
       false},
      // Without an "as" clause VB returns a Variant.
      {"function twice(x as double)",
       {"function twice(x : double):variant;", "begin"},
       0,
       false},
      {"function f()", {"function f():variant;", "begin"}, 0, false},
      {"function f(a as integer) as long ' c",
       {"function f(a : integer):longint;", "begin"},
       0,
       false},
      {"public function f(a as integer) as string()",
       {"function f(a : integer)):variant;", "begin"},
       0,
       true},
  });
}

TEST_F(ProcedureHeadersTest, Failures) {
  ExpectFailures({
      {"sub main", {"sub main"}, 1, true},
      {"function main", {"function main"}, 1, false},
      {"private sub main", {"private sub main"}, 1, true},
      {"public function f(a as integer,",
       {"public function f(a as integer,"},
       1,
       true},
      {"sub f) (", {"sub f) ("}, 1, true},
  });
  feedback_.messages.clear();
  EXPECT_EQ(Translate("x = 1\r\nsub main"), Joined({"x := 1;", "sub main"}));
  EXPECT_EQ(feedback_.messages,
            std::vector<RecordedMessage>{Report(1, "sub main")});
}

}  // namespace
}  // namespace quorlan
