#include "runtime/string_functions.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "testing/files.h"

namespace quorlan {
namespace {

TEST(StringFunctionsTest, DeclarationsAndTextLayout) {
  // A comment line, the six heads in the order InStr, Mid, Left, Right,
  // Replace, Split, and a closing comment line.
  std::span<const std::string_view> declarations = StringFunctionDeclarations();
  ASSERT_EQ(declarations.size(), 8u);
  EXPECT_TRUE(declarations.front().starts_with("// ")) << declarations.front();
  EXPECT_TRUE(declarations.back().starts_with("//End of VB functions"));
  const char* names[] = {"InStr", "Mid", "Left", "Right", "Replace", "Split"};
  for (size_t i = 0; i < std::size(names); ++i) {
    std::string_view head = declarations[i + 1];
    EXPECT_TRUE(head.starts_with(std::string("function ") + names[i] + "("))
        << head;
    EXPECT_TRUE(head.ends_with(";")) << head;
    EXPECT_EQ(head.find('\r'), std::string_view::npos) << head;
  }

  std::string_view text = StringFunctionsText();
  ASSERT_TRUE(text.ends_with("\r\n"));
  std::vector<std::string_view> lines = SplitLines(text);
  lines.pop_back();  // after the last line end
  ASSERT_EQ(lines.size(), 59u);
  for (std::string_view line : lines) {
    EXPECT_EQ(line.find('\r'), std::string_view::npos) << line;
  }
  // The heads, in the order Split, Replace, Left, Right, Mid, InStr, are
  // the declared ones letter for letter.
  const std::pair<size_t, size_t> heads[] = {{1, 7},  {16, 6}, {41, 4},
                                             {46, 5}, {51, 3}, {56, 2}};
  for (auto [line, declaration] : heads) {
    EXPECT_EQ(lines[line - 1], declarations[declaration - 1]) << line;
  }
  for (size_t number = 1; number <= lines.size(); ++number) {
    SCOPED_TRACE(number);
    std::string_view line = lines[number - 1];
    if (number == 1 || number == 16 || number == 41 || number == 46 ||
        number == 51 || number == 56) {
      continue;
    }
    if (number == 15 || number == 40 || number == 45 || number == 50 ||
        number == 55) {
      EXPECT_EQ(line, "    ");
    } else if (number == 43 || number == 53 || number == 58) {
      EXPECT_TRUE(line.starts_with("    \t")) << line;
    } else {
      EXPECT_TRUE(line.starts_with("    ") && line[4] != ' ' && line[4] != '\t')
          << line;
    }
  }
}

// The appended functions must do what their VB namesakes do, or translated
// code that calls them goes wrong. They are compiled with Free Pascal in
// Delphi mode, as part of a unit laid out like a form unit, and a table of
// calls is compared with the results VB gives.
TEST(StringFunctionsTest, BehaveAsInVbWhenCompiledWithFreePascal) {
  if (std::system("command -v fpc >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "fpc (Free Pascal, Debian package fp-compiler) is not "
                    "installed; ./build.sh test installs it";
  }
  const std::string long_text =
      std::string(270, 'x') + "|" + std::string(29, 'y');
  std::string bc_300;
  for (int i = 0; i < 300; ++i) bc_300 += "bc";
  const std::pair<const char*, std::string> calls[] = {
      {"Right('abcdef', 2)", "ef"},
      {"Right('abc', 3)", "abc"},
      {"Right('abc', 5)", "abc"},
      {"Right('abc', 0)", ""},
      {"Left('abcdef', 2)", "ab"},
      {"Left('ab', 5)", "ab"},
      {"Left('abc', 0)", ""},
      {"Mid('abcdef', 2, 3)", "bcd"},
      {"Mid('abc', 2, 10)", "bc"},
      {"Mid('abc', 5, 1)", ""},
      {"InStr(1, 'abcabc', 'b')", "2"},
      {"InStr(3, 'abcabc', 'b')", "5"},
      {"InStr(4, 'abcabc', 'abc')", "4"},
      {"InStr(2, 'abcabc', 'bc')", "2"},
      {"InStr(6, 'abcabc', 'b')", "0"},
      {"InStr(1, 'abc', 'x')", "0"},
      {"InStr(10, 'abc', 'a')", "0"},
      {"InStr(1, '', 'a')", "0"},
      {"Replace('aaa', 'a', 'bb')", "bbbbbb"},
      {"Replace('abc', 'x', 'y')", "abc"},
      {"Replace('abc', 'c', 'cc')", "abcc"},
      {"Replace('abab', 'ab', 'b')", "bb"},
      {"Replace('a.b.c', '.', '')", "abc"},
      {"Replace('one two', 'one', 'three')", "three two"},
      {"Replace('', 'a', 'b')", ""},
      {"Replace(StringOfChar('a', 300), 'a', 'bc')", bc_300},
      {"Joined(Split('a;b;;c', ';', TStringList.Create))", "4:a|b||c"},
      {"Joined(Split('abc', ';', TStringList.Create))", "1:abc"},
      {"Joined(Split('a;', ';', TStringList.Create))", "2:a|"},
      {"Joined(Split(';', ';', TStringList.Create))", "2:|"},
      {"Joined(Split('a::b', '::', TStringList.Create))", "2:a|b"},
      {"Joined(Split('', ';', TStringList.Create))", "0:"},
      {"Joined(Split(StringOfChar('x', 270) + ';' + StringOfChar('y', 29), "
       "';', TStringList.Create))",
       "2:" + long_text},
  };

  std::string folder_template =
      (std::filesystem::temp_directory_path() / "quorlan-fpc-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder_template.data()), nullptr);
  const std::filesystem::path folder = folder_template;

  std::string unit = "unit vbstrings;\r\ninterface\r\nuses Classes;\r\n";
  for (std::string_view line : StringFunctionDeclarations()) {
    unit.append(line).append("\r\n");
  }
  unit.append("implementation\r\n")
      .append(StringFunctionsText())
      .append("\r\nend.\r\n");
  WriteAll(folder / "vbstrings.pas", unit);

  std::string program =
      "program checkvb;\r\n"
      "uses Classes, SysUtils, vbstrings;\r\n"
      "function Joined(List: TStringList): string;\r\n"
      "var k: integer;\r\n"
      "begin\r\n"
      "  Result := IntToStr(List.Count) + ':';\r\n"
      "  for k := 0 to List.Count - 1 do\r\n"
      "  begin\r\n"
      "    if k > 0 then Result := Result + '|';\r\n"
      "    Result := Result + List[k];\r\n"
      "  end;\r\n"
      "  List.Free;\r\n"
      "end;\r\n"
      "begin\r\n";
  for (const auto& [call, result] : calls) {
    program.append("  Writeln(").append(call).append(");\r\n");
  }
  program.append("end.\r\n");
  WriteAll(folder / "checkvb.pas", program);

  std::string cd = "cd '" + folder.string() + "' && ";
  int compiled =
      std::system((cd + "fpc -Mdelphi checkvb.pas >fpc.log 2>&1").c_str());
  ASSERT_EQ(compiled, 0) << ReadAll(folder / "fpc.log");
  ASSERT_EQ(std::system((cd + "./checkvb >out.txt 2>&1").c_str()), 0)
      << ReadAll(folder / "out.txt");

  std::vector<std::string> printed;
  std::istringstream out(ReadAll(folder / "out.txt"));
  for (std::string line; std::getline(out, line);) printed.push_back(line);
  ASSERT_EQ(printed.size(), std::size(calls)) << ReadAll(folder / "out.txt");
  for (size_t i = 0; i < std::size(calls); ++i) {
    EXPECT_EQ(printed[i], calls[i].second) << calls[i].first;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quorlan
