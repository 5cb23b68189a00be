// Translates small VB programs, compiles them with fpc together with
// VBRuntime.pas and compares what they print with what VB prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  std::string output;  // stdout
  int status = -1;     // exit status
  std::string log;     // fpc's messages when compiling failed
};

class CompileRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v fpc >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "fpc is not installed";
    dir_ = fs::temp_directory_path() /
           ("quorlan_pascal_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_);
  }

  // Translates, writes the units, the program and the runtime, compiles
  // and runs. Every module must translate without untranslated parts.
  RunResult Run(const std::vector<SourceModule>& modules) {
    RunResult result;
    // The two passes as the driver runs them, and the class types unit,
    // which holds the modules' public records and constants.
    ProjectTranslator translator;
    for (const SourceModule& m : modules)
      AddParsed(&translator, ParseForSymbols(m, translator.options()), m);
    translator.SettleSymbols();
    std::vector<GeneratedUnit> units;
    for (const SourceModule& m : modules)
      units.push_back(TranslateSource(translator, m));
    GeneratedUnit types =
        GenerateClassTypes(translator.symbols(), translator.options());
    if (!types.pascal.empty()) units.push_back(std::move(types));
    ProgramOptions program;
    program.project_name = "Test";
    for (const GeneratedUnit& unit : units) {
      EXPECT_EQ(unit.untranslated, 0) << unit.pascal;
      std::ofstream(dir_ / (unit.unit_name + ".pas"), std::ios::binary)
          << unit.pascal;
      program.units.push_back({unit.unit_name, unit.unit_name + ".pas"});
      if (unit.has_main) program.main_unit = unit.unit_name;
    }
    std::ofstream(dir_ / "Testprj.dpr", std::ios::binary)
        << GenerateProgram(program);
    fs::copy_file(QUORLAN_VBRUNTIME_PAS, dir_ / "VBRuntime.pas");
    std::string d = dir_.string();
    std::string compile = "cd '" + d + "' && fpc -Mdelphi -FU'" + d + "' -o'" +
                          d + "/prog' Testprj.dpr > fpc.log 2>&1";
    if (std::system(compile.c_str()) != 0) {
      std::ifstream log(dir_ / "fpc.log");
      result.log.assign(std::istreambuf_iterator<char>(log), {});
      return result;
    }
    std::string run = "cd '" + d + "' && ./prog 2>stderr.txt";
    FILE* pipe = ::popen(run.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
      result.output.append(buffer, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  std::string Stderr() {
    std::ifstream in(dir_ / "stderr.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
};

TEST_F(CompileRunTest, ProceduresRecordsSelectLoopsAndPrint) {
  RunResult r =
      Run({{.path = "Basics.bas", .text = R"(Attribute VB_Name = "Basics"
Option Explicit

Private Type Point
    X As Long
    Y As Long
End Type

Private Function Area(p As Point) As Long
    Area = p.X * p.Y
End Function

Private Sub Swap(a As Long, b As Long)
    Dim t As Long
    t = a: a = b: b = t
End Sub

Private Function Describe(ByVal n As Integer) As String
    Select Case n
        Case Is < 0: Describe = "negative"
        Case 0: Describe = "zero"
        Case 1 To 9: Describe = "small"
        Case Else: Describe = "large"
    End Select
End Function

Sub Main()
    Dim i As Integer, total As Long, p As Point, a As Long, b As Long
    Dim words() As String, s As String
    For i = 1 To 5
        total = total + i * i
    Next
    Debug.Print "squares"; total, i
    p.X = 3: p.Y = 4
    Debug.Print "area"; Area(p)
    a = 1: b = 2
    Swap a, b
    Debug.Print a; b
    ' A parenthesized argument is a copy: a keeps its value.
    Swap (a), b
    Debug.Print a; b
    Debug.Print Describe(-3); " "; Describe(0); " "; Describe(7); " "; Describe(12)
    words = Split("red,green,blue", ",")
    For i = UBound(words) To 0 Step -1
        s = s & UCase(Left(words(i), 1)) & Mid(words(i), 2) & IIf(i > 0, "-", "")
    Next
    Debug.Print s; Len(s)
    Debug.Print 7 \ 2; -7 Mod 3; 2 ^ 10; 5 / 2; CInt(2.5); CInt(3.5)
    Debug.Print (5 > 3) And (2 > 1), True + 1, Not 0
End Sub
)"}});
  ASSERT_EQ(r.log, "");
  EXPECT_EQ(r.output,
            "squares 55     6 \n"
            "area 12 \n"
            " 2  1 \n"
            " 2  2 \n"
            "negative zero small large\n"
            "Blue-Green-Red 14 \n"
            " 3 -1  1024  2.5  2  4 \n"
            "True           0            -1 \n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(CompileRunTest, ModulesStaticsArraysAndErrors) {
  RunResult r = Run({{.path = "Util.bas", .text = R"(Attribute VB_Name = "Util"
Option Explicit
Public Const Greeting = "Hello"
Public Count As Long

Public Function NextId() As Long
    Static last As Long
    last = last + 1
    Count = Count + 1
    NextId = last
End Function

Public Function SafeDiv(ByVal a As Long, ByVal b As Long) As Variant
    On Error GoTo Failed
    SafeDiv = a \ b
    Exit Function
Failed:
    SafeDiv = "error " & Err.Number & ": " & Err.Description
End Function
)"},
                     {.path = "App.bas", .text = R"(Attribute VB_Name = "App"
Option Explicit

Sub Main()
    Dim ids() As Long, i As Long, n As Integer, s As String
    ReDim ids(1 To 2)
    ids(1) = NextId: ids(2) = NextId
    ReDim Preserve ids(1 To 3)
    ids(3) = NextId
    For i = LBound(ids) To UBound(ids)
        Debug.Print ids(i);
    Next
    Debug.Print
    Debug.Print Greeting & ", count " & Util.Count
    Debug.Print SafeDiv(7, 2); SafeDiv(1, 0)
    On Error Resume Next
    n = 32767
    n = n + 1
    Debug.Print "after overflow: "; Err.Number; n
    Err.Clear
    s = "abc"
    Mid(s, 2, 1) = "X"
    Debug.Print s; InStr(s, "c"); Replace("a-b-c", "-", "+"); Trim$("  x  ") & "|"
    Error 5
    Debug.Print Err.Number; Err.Description
    On Error GoTo 0
    ids(9) = 1
    Debug.Print "not reached"
End Sub
)"}});
  ASSERT_EQ(r.log, "");
  EXPECT_EQ(r.output,
            " 1  2  3 \n"
            "Hello, count 3\n"
            " 3 error 11: Division by zero\n"
            "after overflow:  6  32767 \n"
            "aXc 3 a+b+cx|\n"
            " 5 Invalid procedure call or argument\n");
  // The untrapped error stops the program as VB does.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Stderr(), "Run-time error '9':\nSubscript out of range\n");
}

}  // namespace
}  // namespace quorlan::pascal
