#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "vb6/parser.h"
#include "vb6/tree_printer.h"

namespace quorlan::vb6 {
namespace {

Module Parse(const std::string& source, const char* file_name,
             std::vector<Diagnostic>* diagnostics,
             const ParseOptions& options = ParseOptions{}) {
  return ParseModule(source, file_name, options, diagnostics);
}

TEST(ModuleTest, DeclarationsAndProcedures) {
  const char* source =
      "Attribute VB_Name = \"Module1\"\r\n"
      "Option Explicit\r\n"
      "Option Base 1\r\n"
      "Option Compare Text\r\n"
      "DefInt I-K, N\r\n"
      "Public Const MAX As Long = 10, NAME$ = \"q\"\r\n"
      "Private Type Rec\r\n"
      "  Id As Long\r\n"
      "  Tag As String * 8\r\n"
      "  Vals(1 To 3) As Double\r\n"
      "  New As Byte\r\n"  // members may be named by keywords
      "  Type As Integer\r\n"
      "End Type\r\n"
      "Public Enum Color\r\n"
      "  Red\r\n"
      "  Green = 5 ' comment\r\n"
      "End Enum\r\n"
      "Private Declare Function GetTickCount Lib \"kernel32\" () As Long\r\n"
      "Declare Sub Sleep Lib \"kernel32\" Alias \"Sleep\" (ByVal ms As "
      "Long)\r\n"
      "Global g As Integer, h() As String\r\n"
      "Dim m As New Collection\r\n"
      "Public WithEvents w As Timer\r\n"
      "Public Event Done(ByVal ok As Boolean)\r\n"
      "Implements IThing\r\n"
      "\r\n"
      "Public Function F%(ByRef a() As Long, Optional ByVal b As Integer = -1, "
      "_\r\n"
      "                  ParamArray rest()) \r\n"
      "  F = b\r\n"
      "End Function\r\n"
      "Private Static Sub S()\r\n"
      "End Sub\r\n"
      "Friend Property Get P() As Variant()\r\n"
      "Attribute P.VB_UserMemId = 0\r\n"
      "End Property\r\n"
      "Property Let P(v As Variant)\r\n"
      "End Property\r\n"
      "Public Property Set Q(o As Object)\r\n"
      "End Property\r\n";
  std::vector<Diagnostic> diagnostics;
  Module m = Parse(source, "Module1.bas", &diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics[0].text;
  EXPECT_EQ(
      PrintModule(m),
      "(Module Module1 bas Explicit Base1 CompareText)\n"
      "(DefType Integer I-K N)\n"
      "(Public Const (MAX As Long = 10) (NAME$ = \"q\"))\n"
      "(Private Type Rec (Id As Long) (Tag As String * 8) (Vals((To 1 3)) As "
      "Double) (New As Byte) (Type As Integer))\n"
      "(Public Enum Color Red (Green = 5))\n"
      "(Private Declare Function GetTickCount Lib \"kernel32\" () As Long)\n"
      "(Declare Sub Sleep Lib \"kernel32\" Alias \"Sleep\" ((ByVal ms As "
      "Long)))\n"
      "(Global Dim (g As Integer) (h() As String))\n"
      "(Dim (m As New Collection))\n"
      "(Public Dim (WithEvents w As Timer))\n"
      "(Public Event Done ((ByVal ok As Boolean)))\n"
      "(Implements IThing)\n"
      "(Public Function F% ((ByRef a() As Long) (Optional ByVal b As Integer = "
      "(Neg 1)) "
      "(ParamArray rest())) [(Assign F b)])\n"
      "(Private Static Sub S () [])\n"
      "(Friend Property Get P () As Variant() [])\n"
      "(Property Let P ((v As Variant)) [])\n"
      "(Public Property Set Q ((o As Object)) [])\n");
  EXPECT_EQ(m.default_types['J' - 'A'], VbType::kInteger);
  EXPECT_EQ(m.default_types['M' - 'A'], VbType::kVariant);
  ASSERT_EQ(m.procedures[2].attributes.size(), 1u);
  EXPECT_EQ(m.procedures[2].attributes[0].name, "P.VB_UserMemId");
  EXPECT_EQ(m.procedures[2].attributes[0].value_text, "0");
  ASSERT_EQ(m.comments.size(), 1u);
  EXPECT_EQ(m.comments[0].text, " comment");
  EXPECT_EQ(m.comments[0].pos.line, 16);
  // the first Declare has no Alias; VB types by name
  const auto& type = std::get<TypeDecl>(m.declarations[2].node);
  EXPECT_EQ(type.fields[1].type.type, VbType::kString);
  EXPECT_EQ(m.procedures[0].end_pos.line, 29);
}

TEST(ModuleTest, FormDescriptionIsSkippedWithLineNumbersKept) {
  const char* source =
      "VERSION 5.00\r\n"
      "Begin VB.Form frmMain \r\n"
      "   Caption         =   \"Main\"\r\n"
      "   Begin VB.TextBox Text1 \r\n"
      "      Text            =   \"Sub x\"\r\n"
      "   End\r\n"
      "End\r\n"
      "Attribute VB_Name = \"frmMain\"\r\n"
      "Attribute VB_Creatable = False\r\n"
      "Private Sub Form_Load()\r\n"
      "  Text1.Text = \"\"\r\n"
      "End Sub\r\n";
  std::vector<Diagnostic> diagnostics;
  Module m = Parse(source, "dir/frmMain.frm", &diagnostics);
  EXPECT_TRUE(diagnostics.empty());
  EXPECT_EQ(m.kind, ModuleKind::kFrm);
  EXPECT_EQ(m.name, "frmMain");
  EXPECT_EQ(m.code_start_line, 8);
  ASSERT_EQ(m.attributes.size(), 2u);
  EXPECT_EQ(m.attributes[1].name, "VB_Creatable");
  ASSERT_EQ(m.procedures.size(), 1u);
  EXPECT_EQ(m.procedures[0].pos.line, 10);
  EXPECT_EQ(*m.file_name, "dir/frmMain.frm");
  EXPECT_EQ(m.procedures[0].body[0]->pos.file, "dir/frmMain.frm");
  EXPECT_EQ(m.procedures[0].body[0]->pos.line, 11);
  EXPECT_EQ(m.procedures[0].body[0]->pos.column, 3);
}

TEST(ModuleTest, ClassHeaderIsSkipped) {
  const char* source =
      "VERSION 1.0 CLASS\n"
      "BEGIN\n"
      "  MultiUse = -1  'True\n"
      "END\n"
      "Attribute VB_Name = \"CStack\"\n"
      "Attribute VB_Ext_KEY = \"SavedWithClassBuilder6\" ,\"Yes\"\n"
      "Private items As Collection\n"
      "Private Sub Class_Initialize()\n"
      "  Set items = New Collection\n"
      "End Sub\n";
  std::vector<Diagnostic> diagnostics;
  Module m = Parse(source, "CStack.cls", &diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics[0].text;
  EXPECT_EQ(m.kind, ModuleKind::kCls);
  EXPECT_EQ(m.name, "CStack");
  EXPECT_EQ(m.attributes[1].value_text, "\"SavedWithClassBuilder6\" ,\"Yes\"");
  EXPECT_EQ(
      PrintModule(m),
      "(Module CStack cls)\n"
      "(Private Dim (items As Collection))\n"
      "(Private Sub Class_Initialize () [(Set items (New Collection))])\n");
  // the comment of the description is not one of the module's
  EXPECT_TRUE(m.comments.empty());
}

TEST(ModuleTest, ConditionalCompilation) {
  const char* source =
      "#Const DEBUGGING = 1\n"
      "#If Win32 Then\n"
      "Declare Function A Lib \"k32\" () As Long\n"
      "#ElseIf Win16 Then\n"
      "Declare Function A Lib \"k16\" () As Integer\n"
      "#Else\n"
      "this is not VB\n"
      "#End If\n"
      "Sub Main()\n"
      "#If DEBUGGING And Not MISSING Then\n"
      "  Debug.Print 1\n"
      "#Else\n"
      "  Debug.Print 2\n"
      "#End If\n"
      "End Sub\n";
  std::vector<Diagnostic> diagnostics;
  Module m = Parse(source, "m.bas", &diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics[0].text;
  EXPECT_EQ(PrintModule(m),
            "(Module  bas)\n"
            "(Declare Function A Lib \"k32\" () As Long)\n"
            "(Sub Main () [(DebugPrint 1)])\n");
  // constants from the options replace the predefined ones
  ParseOptions options;
  options.compile_constants = {{"win32", 0}, {"Win16", -1}};
  m = Parse(source, "m.bas", &diagnostics, options);
  EXPECT_EQ(PrintDeclaration(m.declarations[0]),
            "(Declare Function A Lib \"k16\" () As Integer)");

  diagnostics.clear();
  Parse("#If X Then\nSub A()\nEnd Sub\n", "m.bas", &diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].text, "#If without #End If");
  EXPECT_EQ(diagnostics[0].line, 1);
}

TEST(ModuleTest, RecoveryInDeclarationsAndProcedures) {
  const char* source =
      "Option Explicit\n"
      "Dim As Integer\n"  // 2: no name
      "x = 1\n"           // 3: a statement outside a procedure
      "Public Const C = 1\n"
      "Sub A(ByVal)\n"  // 5: bad header, the body still parses
      "  y = 2\n"
      "End Function\n"  // 7: the wrong End
      "Function B()\n"  // 8: no End Function before the next Sub
      "  B = 1\n"
      "Sub C()\n"
      "End Sub\n"
      "End Sub\n";  // 12: stray
  std::vector<Diagnostic> diagnostics;
  Module m = Parse(source, "m.bas", &diagnostics);
  ASSERT_EQ(diagnostics.size(), 6u);
  const char* expected[][2] = {
      {"2:5", "expected a variable name, found 'As'"},
      {"3:1", "expected a declaration or a procedure, found 'x'"},
      {"5:12", "expected a parameter name, found ')'"},
      {"7:1", "expected End Sub, found End Function"},
      {"8:1", "Function without End Function"},
      {"12:1", "End Sub without Sub"},
  };
  for (size_t i = 0; i < diagnostics.size(); ++i) {
    EXPECT_EQ(std::to_string(diagnostics[i].line) + ":" +
                  std::to_string(diagnostics[i].column),
              expected[i][0]);
    EXPECT_EQ(diagnostics[i].text, expected[i][1]);
    EXPECT_EQ(diagnostics[i].file, "m.bas");
  }
  EXPECT_EQ(PrintModule(m),
            "(Module  bas Explicit)\n"
            "(Invalid \"Dim As Integer\")\n"
            "(Invalid \"x = 1\")\n"
            "(Public Const (C = 1))\n"
            "(Invalid \"End Sub\")\n"
            "(Sub A () [(Assign y 2)])\n"
            "(Function B () [(Assign B 1)])\n"
            "(Sub C () [])\n");
}

TEST(ModuleTest, TwentyThousandLineModule) {
  std::string s = "Attribute VB_Name = \"Big\"\r\nOption Explicit\r\n";
  for (int i = 0; i < 1700; ++i) {
    std::string n = std::to_string(i);
    s += "Public Function F" + n +
         "(ByVal a As Long) As Long\r\n"
         "  Dim i As Long, s As String\r\n"
         "  For i = 1 To a: s = s & CStr(i) & \",\": Next i\r\n"
         "  If a > 3 Then\r\n    F" +
         n +
         " = a * 2 + Len(s) ' twice\r\n"
         "  Else\r\n    F" +
         n + " = F" + n +
         "(a + 1)\r\n  End If\r\n"
         "  Select Case a\r\n    Case 1 To 5: Debug.Print \"x\"; a\r\n  End "
         "Select\r\n"
         "End Function\r\n";
  }
  std::vector<Diagnostic> diagnostics;
  Module m = ParseModule(s, "Big.bas", ParseOptions{}, &diagnostics);
  EXPECT_TRUE(diagnostics.empty());
  ASSERT_EQ(m.procedures.size(), 1700u);
  EXPECT_EQ(m.procedures.back().pos.line, 2 + 1699 * 12 + 1);
  EXPECT_EQ(m.comments.size(), 1700u);
}

}  // namespace
}  // namespace quorlan::vb6
