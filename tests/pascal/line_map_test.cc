// The VB line the generator keeps for each Pascal line it writes: what a
// compiler's message about a Pascal line is shown at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

TEST(LineMapTest, EachStatementsLinesMapToItsVbLine) {
  GeneratedUnit unit = TranslateModuleText(
      "Attribute VB_Name = \"M\"\n"                // 1
      "Option Explicit\n"                          // 2
      "Dim total As Long\n"                        // 3
      "\n"                                         // 4
      "Function Twice(ByVal x As Long) As Long\n"  // 5
      "    Twice = x * 2\n"                        // 6
      "End Function\n"                             // 7
      "\n"                                         // 8
      "Sub Main()\n"                               // 9
      "    Dim n As Long, c As Collection\n"       // 10
      "    On Error GoTo Fail\n"                   // 11
      "    n = Twice(3)\n"                         // 12
      "    If n > 5 Then\n"                        // 13
      "        total = n\n"                        // 14
      "    ElseIf n > 2 Then\n"                    // 15
      "        total = 1\n"                        // 16
      "    End If\n"                               // 17
      "    Set c = New Collection\n"               // 18
      "    c.Add Twice(n)\n"                       // 19
      "    Debug.Print c.Count; total\n"           // 20
      "    Exit Sub\n"                             // 21
      "Fail:\n"                                    // 22
      "    Debug.Print Err.Description\n"          // 23
      "End Sub\n");
  const std::string& text = unit.pascal;
  ASSERT_EQ(text.find('\x01'), std::string::npos) << text;
  ASSERT_EQ(unit.vb_lines.size(),
            static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  // The VB line of the first Pascal line (after `from`) that holds `part`.
  auto line_of = [&](const std::string& part, const std::string& from = "") {
    size_t at = text.find(part, from.empty() ? 0 : text.find(from));
    if (at == std::string::npos) return -1;
    return unit.vb_lines[static_cast<size_t>(
        std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'))];
  };
  struct Case {
    const char* part;
    int vb_line;
  } cases[] = {
      {"Result := x * 2;", 6},
      {"n := Twice(3);", 12},
      {"if n > 5 then", 13},
      {"total := n;", 14},
      // The ElseIf is written by the If, after the statements before it.
      {"else if n > 2 then", 13},
      {"total := 1;", 16},
      {"c := TVBCollection.Create;", 18},
      {"c.Add(Twice(n)", 19},
      {"VBDebugPrint([c.Count(), total]", 20},
      {"VBDebugPrint([Err.Description]", 23},
      // Heads, declarations and a variable's first value are no VB
      // statement's.
      {"procedure Main;", 0},
      {"total: LongInt;", 0},
      {"n := 0;", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(line_of(c.part), c.vb_line) << c.part << "\n" << text;
  }
}

}  // namespace
}  // namespace quorlan::pascal
