// VB Declares and conditional compilation as the structured translator
// writes them: VB source in, Pascal text (and diagnostics) out.
#include "pascal/declares.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/conditionals.h"
#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

GeneratedUnit Translate(const std::string& declarations,
                        const std::string& body) {
  return TranslateModuleText("Attribute VB_Name = \"M\"\n" + declarations +
                             "\nSub Main()\n" + body + "\nEnd Sub\n");
}

std::string Diagnostics(const GeneratedUnit& unit) {
  std::string out;
  for (const vb6::Diagnostic& d : unit.diagnostics) out += d.text + "\n";
  return out;
}

struct LibraryRow {
  const char* lib;
  const char* file;
  bool windows;
};

TEST(DeclaresTest, LibrariesAreNamedAsVbLoadsThem) {
  const LibraryRow rows[] = {
      {.lib = "kernel32", .file = "kernel32.dll", .windows = true},
      {.lib = "USER32.DLL", .file = "USER32.DLL", .windows = true},
      {.lib = "winspool.drv", .file = "winspool.drv", .windows = true},
      {.lib = "C:\\Tools.v2\\mylib",
       .file = "C:\\Tools.v2\\mylib.dll",
       .windows = true},
      {.lib = "my.solver.dll", .file = "my.solver.dll", .windows = true},
      {.lib = "libc.so.6", .file = "libc.so.6", .windows = false},
      {.lib = "/usr/lib/libm.so", .file = "/usr/lib/libm.so", .windows = false},
      {.lib = "libz.dylib", .file = "libz.dylib", .windows = false},
  };
  for (const LibraryRow& row : rows) {
    EXPECT_EQ(LibraryFileName(row.lib), row.file) << row.lib;
    EXPECT_EQ(IsWindowsLibrary(row.lib), row.windows) << row.lib;
  }
}

TEST(DeclaresTest, HandlesAndPointersAndWideEntriesAreKnownByName) {
  for (const char* name : {"hWnd", "hwnd", "hwndParent", "HWND", "hDC",
                           "hInstance", "lpBuffer", "lpfnCallback"})
    EXPECT_TRUE(IsPointerName(name)) << name;
  for (const char* name :
       {"hour", "handle", "nSize", "lParam", "wParam", "lp", "h", "dwFlags"})
    EXPECT_FALSE(IsPointerName(name)) << name;
  for (const char* entry : {"MessageBoxW", "GetWindowTextW", "DrawTextW"})
    EXPECT_TRUE(IsWideEntry(entry)) << entry;
  for (const char* entry : {"W", "SHOW", "ShowWindow", "MessageBoxA"})
    EXPECT_FALSE(IsWideEntry(entry)) << entry;
}

struct Row {
  const char* name;
  const char* declarations;
  const char* body = "";
  std::vector<const char*> expected = {};
  std::vector<const char*> unexpected = {};
  const char* diagnostic = nullptr;  // part of one diagnostic's text
};

class DeclareTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(DeclareTableTest, WritesWhatVbBindsAndCompiles) {
  const Row& row = GetParam();
  GeneratedUnit unit = Translate(row.declarations, row.body);
  for (const char* part : row.expected)
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << row.name;
  for (const char* part : row.unexpected)
    EXPECT_THAT(unit.pascal, Not(HasSubstr(part))) << row.name;
  if (row.diagnostic != nullptr) {
    EXPECT_THAT(Diagnostics(unit), HasSubstr(row.diagnostic)) << row.name;
  }
  EXPECT_EQ(unit.untranslated, 0) << row.name << "\n" << unit.pascal;
}

const Row kDeclares[] = {
    {.name = "a DLL is bound on Windows, elsewhere the call raises 453",
     .declarations = "Private Declare Function GetVersion Lib \"kernel32\" "
                     "() As Long",
     .expected = {"{$IFDEF MSWINDOWS}\nfunction GetVersion: LongInt; "
                  "stdcall; external 'kernel32.dll' name 'GetVersion';\n"
                  "{$ELSE}\nfunction GetVersion: LongInt;\nbegin\n"
                  "  VBRaiseError(453, '', 'Can''t find DLL entry point "
                  "GetVersion in kernel32');"}},
    // Functions of the Windows API table call their runtime routine off
    // Windows, with what the API would get.
    {.name = "a mapped function calls its routine, its result cut to a Long",
     .declarations = "Private Declare Function GetTickCount Lib "
                     "\"KERNEL32.DLL\" () As Long",
     .expected = {"{$ELSE}\nfunction GetTickCount: LongInt;\nbegin\n  "
                  "Result := LongInt(VBApiGetTickCount);\nend;\n{$ENDIF}"},
     .unexpected = {"VBRaiseError(453"}},
    {.name = "ByRef gives the address, ByVal Currency its 64 bits",
     .declarations = "Private Type T\n  A As Long\nEnd Type\n"
                     "Private Declare Function GetMem4 Lib \"msvbvm60\" "
                     "(ByVal Addr As Long, RetVal As Any) As Long\n"
                     "Private Declare Function PutMem8 Lib \"msvbvm60.dll\" "
                     "(ByRef Addr As T, ByVal NewVal As Currency) As Long",
     .expected = {"Result := LongInt(VBApiGetMem4(Pointer(NativeInt(Addr)), "
                  "@RetVal));",
                  "Result := LongInt(VBApiPutMem8(@Addr, PInt64(@NewVal)^));"}},
    {.name = "a String is the C string copy, copied back after the routine",
     .declarations = "Private Declare Function GetPrivateProfileString Lib "
                     "\"kernel32\" Alias \"GetPrivateProfileStringA\" (ByVal "
                     "lpApplicationName As String, ByVal lpKeyName As Any, "
                     "ByVal lpDefault As String, ByVal lpReturnedString As "
                     "String, ByVal nSize As Long, ByVal lpFileName As String) "
                     "As Long",
     .expected = {"{$IFDEF MSWINDOWS}\n  Result := "
                  "GetPrivateProfileString_API(lpApplicationName_P, "
                  "VBAnyValue(lpKeyName, lpKeyName_A), lpDefault_P, "
                  "lpReturnedString_P, nSize, lpFileName_P);\n{$ELSE}\n  "
                  "Result := LongInt(VBApiGetPrivateProfileStringA("
                  "Pointer(lpApplicationName_P), Pointer(VBAnyValue("
                  "lpKeyName, lpKeyName_A)), Pointer(lpDefault_P), "
                  "Pointer(lpReturnedString_P), NativeInt(nSize), "
                  "Pointer(lpFileName_P)));\n{$ENDIF}\n  if "
                  "lpApplicationName_P <> nil then"},
     .unexpected = {"VBRaiseError(453"}},
    {.name = "a Boolean result is the routine's result other than 0",
     .declarations = "Private Declare Function PtInRect Lib \"user32\" "
                     "(lpRect As Any, ByVal x As Long, ByVal y As Long) As "
                     "Boolean",
     .expected = {"Result := VBApiPtInRect(@lpRect, NativeInt(x), "
                  "NativeInt(y)) <> 0;"}},
    {.name = "a Double cannot give a value, nor a wrong count its parameters",
     .declarations = "Private Declare Sub Sleep Lib \"kernel32\" (ByVal "
                     "ms As Double)\nPrivate Declare Function SetRect Lib "
                     "\"user32\" (r As Any, ByVal x As Long) As Long",
     .expected = {"procedure Sleep(ms: Double);\nbegin\n  "
                  "VBRaiseError(453, '', 'Can''t find DLL entry point Sleep "
                  "in kernel32');",
                  "function SetRect(var r; x: LongInt): LongInt;\nbegin\n  "
                  "VBRaiseError(453, '', 'Can''t find DLL entry point "
                  "SetRect in user32');"},
     .diagnostic = "Sleep: its parameters do not give what Sleep takes off "
                   "Windows"},
    {.name = "a drawing function needs the forms' unit: a console program "
             "keeps 453",
     .declarations = "Private Declare Function DeleteObject Lib \"gdi32\" "
                     "(ByVal hObject As Long) As Long",
     .expected = {"function DeleteObject(hObject: NativeInt): LongInt;\nbegin\n"
                  "  VBRaiseError(453, '', 'Can''t find DLL entry point "
                  "DeleteObject in gdi32');"},
     .unexpected = {"VBApiDeleteObject", "VBForms"}},
    {.name = "a String goes as a C string copy and comes back after the call",
     .declarations = "Private Declare Function GetDir Lib \"kernel32\" Alias "
                     "\"GetWindowsDirectoryA\" (ByVal lpBuffer As String, "
                     "ByVal nSize As Long) As Long",
     .body = "Dim s As String, n As Long\ns = Space$(255)\n"
             "n = GetDir(s, 255)\nn = GetDir(\"x\", 1)",
     .expected = {"function GetDir_API(lpBuffer: PAnsiChar; nSize: LongInt): "
                  "LongInt; stdcall; external 'kernel32.dll' name "
                  "'GetWindowsDirectoryA';",
                  "function GetDir(var lpBuffer: string; nSize: LongInt): "
                  "LongInt;",
                  "    lpBuffer_A := AnsiString(lpBuffer);\n    lpBuffer_P := "
                  "PAnsiChar(lpBuffer_A);\n  end;\n  Result := "
                  "GetDir_API(lpBuffer_P, nSize);\n  if lpBuffer_P <> nil "
                  "then\n    lpBuffer := string(lpBuffer_A);",
                  "n := GetDir(s, 255);", "_t1 := 'x';"}},
    {.name = "vbNullString goes as a null pointer, \"\" as an empty string",
     .declarations = "Private Declare Function FindWindow Lib \"user32\" Alias "
                     "\"FindWindowA\" (ByVal lpClassName As String, ByVal "
                     "lpWindowName As String) As Long",
     .body = "Dim h As Long\nh = FindWindow(vbNullString, \"\")",
     .expected = {"  if @lpClassName = @VBNullStringArg then\n    "
                  "lpClassName_P := nil",
                  "h := FindWindow(VBNullStringArg, _t1);"}},
    {.name = "an entry point ending in W takes UTF-16",
     .declarations = "Declare Function MessageBox Lib \"user32\" Alias "
                     "\"MessageBoxW\" (ByVal hWnd As Long, ByVal lpText As "
                     "String, ByVal lpCaption As String, ByVal uType As Long) "
                     "As Long",
     .expected = {"(hWnd: NativeInt; lpText: PWideChar; lpCaption: PWideChar; "
                  "uType: LongInt): LongInt; stdcall; external 'user32.dll' "
                  "name 'MessageBoxW';",
                  "UniqueString(lpText_W);",
                  // public: other units see the wrapper
                  "interface\n\nuses\n  SysUtils, Classes, Math, StrUtils, "
                  "Variants, DateUtils, VBRuntime;\n\nfunction "
                  "MessageBox(hWnd: NativeInt; var lpText: string; var "
                  "lpCaption: string; uType: LongInt): LongInt;\n"},
     .unexpected = {"PAnsiChar"}},
    {.name = "As Any: untyped by reference, pointer-sized by value",
     .declarations = "Private Declare Sub FillBytes Lib \"mylib\" "
                     "(Destination As Any, Source As Any, ByVal Length As "
                     "Long)\nPrivate Declare Function Send Lib "
                     "\"user32\" Alias \"SendMessageA\" (ByVal hWnd As Long, "
                     "ByVal wMsg As Long, ByVal wParam As Long, lParam As Any) "
                     "As Long\nPrivate Declare Function Post Lib \"user32\" "
                     "Alias \"PostMessageA\" (ByVal hWnd As Long, ByVal wMsg "
                     "As Long, ByVal wParam As Long, ByVal lParam As Any) As "
                     "Long",
     .body = "Dim a As Long, b(3) As Byte, n As Long\nFillBytes b(0), a, 4\n"
             "n = Send(0, 12, 0, ByVal \"text\")\nn = Send(0, 12, 0, a)\n"
             "n = Post(0, 12, 0, 5)",
     .expected = {"procedure FillBytes(var Destination; var Source; "
                  "Length_: LongInt); stdcall; external 'mylib.dll'",
                  "FillBytes(b[0], a, 4);",
                  "n := Send(0, 12, 0, PByte(VBAnyPointer('text'))^);",
                  "n := Send(0, 12, 0, a);",
                  "wParam: LongInt; lParam: NativeInt): LongInt; stdcall;",
                  "function Post(hWnd: NativeInt; wMsg: LongInt; wParam: "
                  "LongInt; const lParam: Variant): LongInt;",
                  "Result := Post_API(hWnd, wMsg, wParam, VBAnyValue(lParam, "
                  "lParam_A));"}},
    {.name = "a record by reference is a var parameter",
     .declarations = "Private Type RECT\n  Left As Long\n  Top As Long\nEnd "
                     "Type\nPrivate Declare Function GetClientRect Lib "
                     "\"user32\" (ByVal hWnd As Long, lpRect As RECT) As Long",
     .expected = {"function GetClientRect(hWnd: NativeInt; var lpRect: TRECT): "
                  "LongInt; stdcall;"}},
    {.name = "a Unix shared object is bound off Windows, cdecl",
     .declarations = "Private Declare Function getpid Lib \"libc.so.6\" () "
                     "As Long\nPrivate Declare Sub srand Lib \"libc.so.6\" "
                     "(ByVal seed As Long)",
     .body = "srand 1",
     .expected = {"{$IFNDEF MSWINDOWS}\nfunction getpid: LongInt; cdecl; "
                  "external 'libc.so.6' name 'getpid';",
                  "procedure srand(seed: LongInt); cdecl; external",
                  "srand(1);"}},
    {.name = "a String result is the API's C string, copied",
     .declarations = "Private Declare Function GetCommandLine Lib "
                     "\"kernel32\" Alias \"GetCommandLineA\" () As String",
     .expected = {"function GetCommandLine_API: PAnsiChar; stdcall; external "
                  "'kernel32.dll' name 'GetCommandLineA';",
                  "function GetCommandLine: string;\n{$IFDEF MSWINDOWS}\n"
                  "begin\n  Result := string(GetCommandLine_API);\nend;"}},
};

INSTANTIATE_TEST_SUITE_P(Declares, DeclareTableTest,
                         ::testing::ValuesIn(kDeclares));

const Row kConditionals[] = {
    {.name = "VB6's constants and a #Const with an expression",
     .declarations = "#Const LEVEL = 2\n#Const FAST = LEVEL > 1 And Win32\n"
                     "#If FAST Then\nConst A = 1\n#Else\nConst A = 2\n"
                     "#End If",
     .expected = {"const\n  // VB's conditional compilation constants, for "
                  "the {$IF}s below\n  VBCC_Win32 = True;\n  VBCC_LEVEL = "
                  "2;\n  VBCC_FAST = ((VBCC_LEVEL > 1) and VBCC_Win32);\n",
                  "{$IF VBCC_FAST}\nconst\n  A = 1;\n{$ELSE}\nconst\n  A = 2;\n"
                  "{$IFEND}"}},
    {.name = "Not, a negative number, a truth value And a number",
     .declarations = "#Const X = 3",
     .body = "#If Not X Then\nDebug.Print 1\n#ElseIf X = -1 Then\nDebug.Print "
             "2\n#ElseIf Win32 And X Then\nDebug.Print 3\n#End If",
     .expected = {"{$IF (not VBCC_X) <> 0}", "{$ELSEIF (VBCC_X = (0 - 1))}",
                  "{$ELSEIF (VBCC_Win32 and (VBCC_X <> 0))}", "{$IFEND}"}},
    {.name = "a truth value used as a number is written as its value",
     .declarations = "#Const X = 1",
     .body = "#If X + Win32 Then\nDebug.Print 1\n#Else\nDebug.Print 2\n"
             "#End If",
     .expected = {"{$IF False}\n  VBDebugPrint([SmallInt(1)], '');\n  "
                  "{$ELSE}"},
     .diagnostic = "cannot be written as a Pascal {$IF}"},
    {.name = "a constant defined as a number and as True is a number",
     .declarations = "#If Win16 Then\n#Const A = 1\n#Else\n#Const A = True\n"
                     "#End If\n#If A Then\nConst B = 1\n#End If",
     .expected = {"{$IF VBCC_Win16}\n  VBCC_A = 1;\n{$ELSE}\n  VBCC_A = "
                  "-Ord(True);\n{$IFEND}",
                  "{$IF VBCC_A <> 0}"}},
    {.name = "a #Const defined twice keeps the first",
     .declarations = "#Const A = 1\n#Const A = 2\n#If A Then\nConst B = 1\n"
                     "#End If",
     .expected = {"VBCC_A = 1;"},
     .unexpected = {"VBCC_A = 2;"},
     .diagnostic = "#Const A is defined again"},
    {.name = "VBA's constants are False in VB6",
     .declarations = "#If VBA7 Or Win64 Then\nConst A = 1\nSub OnlyVba()\n"
                     "End Sub\n#End If",
     .expected = {"VBCC_VBA7 = False;", "VBCC_Win64 = False;",
                  "{$IF (VBCC_VBA7 or VBCC_Win64)}\nconst\n  A = 1;\n",
                  // procedures of an inactive branch are kept as comments
                  "{$IF (VBCC_VBA7 or VBCC_Win64)}\n//Sub OnlyVba()\n//End "
                  "Sub\n\n{$IFEND}"},
     .diagnostic = "VBA7 is not a constant of VB6 (it is VBA's)"},
    {.name = "the VBA7 branch of code shared with VBA is kept",
     .declarations = "#If VBA7 Then\nPrivate Declare PtrSafe Function F Lib "
                     "\"k\" () As LongPtr\n#Else\nPrivate Declare Function F "
                     "Lib \"k\" () As Long\n#End If",
     .expected = {"{$IF VBCC_VBA7}\n{$IFDEF MSWINDOWS}\nfunction F: Variant;",
                  "{$ELSE}\n{$IFDEF MSWINDOWS}\nfunction F: LongInt; "
                  "stdcall; external 'k.dll' name 'F';"}},
    {.name = "a branch that is not VB stays a comment",
     .declarations = "#If Mac Then\nDeclare Function F Lib \"k\" () As "
                     "Long Under Mac\n#Else\nPrivate Declare Function F Lib "
                     "\"k\" () As Long\n#End If",
     .expected = {"//#If Mac Then\n//Declare Function F Lib \"k\" () As "
                  "Long Under Mac\n//#Else\n",
                  "function F: LongInt; stdcall; external 'k.dll' name 'F';"},
     .unexpected = {"{$IF "},
     .diagnostic = "#If block not translated whole"},
    {.name = "variables of a branch VB6 does not compile are declared "
             "unless they could hide a name the compiled code uses",
     .declarations = "Dim g As Long",
     .body = "#If Win16 Then\nDim w As Integer, g As String\nDim t As "
             "MacType\nConst K = Other + 1\nw = g\n#Else\nDim w As "
             "Long\nw = g\n#End If",
     // an unknown type is a Variant, as everywhere
     .expected = {"var\n  w: LongInt;\n  t: Variant;\nbegin"},
     .unexpected = {"g: string", "K = "}},
    {.name = "records and enums of a branch VB6 does not compile",
     .declarations = "#If Win16 Then\nType TInfo\n  Name As String\nEnd "
                     "Type\nPrivate Enum E\n  A\n  B = 5\n  C\nEnd Enum\n"
                     "#End If",
     .expected = {"interface\n\nuses\n  SysUtils, Classes, Math, StrUtils, "
                  "Variants, DateUtils, VBRuntime;\n\nconst\n  // VB's "
                  "conditional compilation constants, for the {$IF}s below\n"
                  "  VBCC_Win16 = False;\n\n{$IF VBCC_Win16}\ntype\n  "
                  "TTInfo = record\n    Name: string;\n  end;",
                  "{$IF VBCC_Win16}\nconst\n  // Enum E\n  A = 0;\n  B = "
                  "5;\n  C = 6;\n{$IFEND}"}},
};

INSTANTIATE_TEST_SUITE_P(Conditionals, DeclareTableTest,
                         ::testing::ValuesIn(kConditionals));

TEST(DeclaresTest, TheProjectsConstantsAreSeenByEveryModule) {
  EXPECT_EQ(ParseProjectConstants("\"DEBUG = 1 : TRACE=-2: bad : X = y\""),
            (std::vector<std::pair<std::string, int64_t>>{{"DEBUG", 1},
                                                          {"TRACE", -2}}));
  GeneratorOptions options;
  options.compile_constants = ParseProjectConstants("DEBUG = 1 : TRACE = 2");
  GeneratedUnit unit = TranslateModuleText(
      "Attribute VB_Name = \"M\"\n#Const TRACE = 0\n#If DEBUG Then\n"
      "Const A = 1\n#Else\nConst A = 2\n#End If\n#If TRACE Then\n"
      "Const B = 1\n#End If\n",
      options);
  // The module's own #Const wins over the project's.
  EXPECT_THAT(unit.pascal, HasSubstr("  VBCC_DEBUG = 1;\n  VBCC_TRACE = 0;\n"));
  EXPECT_THAT(unit.pascal, HasSubstr("{$IF VBCC_DEBUG <> 0}\nconst\n  A = 1;"));
  EXPECT_EQ(Diagnostics(unit), "");
}

TEST(DeclaresTest, TheUnitListsTheApiFunctionsVb6Compiles) {
  GeneratedUnit unit = Translate(
      "#If Win16 Then\nDeclare Function A Lib \"user\" () As Integer\n#Else\n"
      "Declare Function A Lib \"kernel32\" Alias \"GetTickCount\" () As Long\n"
      "#End If\nDeclare Function getpid Lib \"libc.so.6\" () As Long",
      "");
  ASSERT_EQ(unit.api_functions.size(), 2u);
  EXPECT_EQ(unit.api_functions[0].library, "kernel32.dll");
  EXPECT_EQ(unit.api_functions[0].name, "GetTickCount");
  EXPECT_EQ(unit.api_functions[1].library, "libc.so.6");
  EXPECT_EQ(unit.api_functions[1].name, "getpid");
  // The first runs its routine off Windows, the shared object is bound.
  EXPECT_EQ(unit.api_functions[0].routine, "VBApiGetTickCount");
  EXPECT_EQ(unit.api_functions[1].routine, "");
  // Both are in the unit, each under its branch.
  EXPECT_THAT(unit.pascal, HasSubstr("external 'user.dll' name 'A'"));
}

}  // namespace
}  // namespace quorlan::pascal
