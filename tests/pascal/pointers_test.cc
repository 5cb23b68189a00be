// VB's low-level idioms in the generated Pascal: addresses, CopyMemory,
// byte arrays and strings, and VB's sizes and file layout of records.
#include "pascal/pointers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/generator.h"
#include "vb6/parser.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

GeneratedUnit Translate(const std::string& declarations,
                        const std::string& body) {
  return TranslateModuleText("Attribute VB_Name = \"M\"\nOption Explicit\n" +
                             declarations + "\nSub Main()\n" + body +
                             "\nEnd Sub\n");
}

constexpr char kCopyMemory[] =
    "Private Declare Sub CopyMemory Lib \"kernel32\" Alias \"RtlMoveMemory\" "
    "(Destination As Any, Source As Any, ByVal Length As Long)\n";

struct Row {
  const char* name;
  std::string declarations;
  const char* body;
  std::vector<const char*> expected = {};
  std::vector<const char*> unexpected = {};
};

class PointerTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(PointerTableTest, KeepsVbsMeaning) {
  const Row& row = GetParam();
  GeneratedUnit unit = Translate(row.declarations, row.body);
  for (const char* part : row.expected)
    EXPECT_THAT(unit.pascal, HasSubstr(part)) << row.name;
  for (const char* part : row.unexpected)
    EXPECT_THAT(unit.pascal, Not(HasSubstr(part))) << row.name;
  EXPECT_EQ(unit.untranslated, 0) << row.name << "\n" << unit.pascal;
}

const Row kRows[] = {
    {.name = "a Long given an address, directly or through another, is "
             "pointer-sized; other Longs stay 32 bits",
     .declarations = "",
     .body = "Dim p As Long, q As Long, n As Long, a As Long\n"
             "p = VarPtr(a)\nq = (p + 4) And Not 3\nn = a + 1\na = n",
     .expected = {"p: NativeInt;", "q: NativeInt;", "n: LongInt;",
                  "a: LongInt;", "p := NativeInt(@a);"}},
    {.name = "a module-level Long given an address is pointer-sized, unless "
             "a local of the same name takes the assignment",
     .declarations = "Private g As Long, h As Long\n"
                     "Sub Other()\nDim h As Long\nh = StrPtr(\"x\")\nEnd Sub",
     .body = "Dim s As String\ng = StrPtr(s)",
     .expected = {"g: NativeInt;", "h: LongInt;", "g := VBStrPtr(s);"}},
    {.name = "an address stored in a 32-bit Long is checked (Overflow)",
     .declarations = "",
     .body = "Dim p As Long, a As Integer, l As Long\np = VarPtr(a)\n"
             "l = CLng(p)",
     .expected = {"l := VBCLng(p);"}},
    {.name = "CopyMemory is Move: ByRef passes the variable, ByVal "
             "VarPtr(x) is x, another ByVal value is an address",
     .declarations = kCopyMemory,
     .body = "Dim a As Long, b As Long, p As Long, by(3) As Byte\n"
             "CopyMemory b, a, 4\n"
             "CopyMemory ByVal VarPtr(b), ByVal VarPtr(a), 4\n"
             "p = VarPtr(a)\nCopyMemory by(0), ByVal p, LenB(a)",
     .expected = {"Move(a, b, 4);", "Move(a, b, 4);",
                  "Move(PByte(NativeInt(p))^, by[0], 4);"},
     .unexpected = {"external 'kernel32' name 'RtlMoveMemory'"}},
    {.name = "CopyMemory under any name, from kernel32.dll, with ByVal "
             "parameters in the Declare; a source that is no variable is "
             "copied first",
     .declarations = "Declare Sub Copy Lib \"KERNEL32.DLL\" Alias "
                     "\"RtlMoveMemory\" (ByVal d As Long, ByVal s As Long, "
                     "ByVal n As Long)\n"
                     "Declare Sub Mem Lib \"kernel32\" Alias \"RtlMoveMemory\""
                     " (d As Any, s As Any, ByVal n As Long)",
     .body = "Dim a As Long, b As Long\nCopy VarPtr(b), VarPtr(a), 4\n"
             "Mem b, a + 1, 4",
     .expected = {"Move(a, b, 4);", "_t1 := a + 1;", "Move(_t1, b, 4);"}},
    {.name = "a String given ByVal to CopyMemory is its ANSI copy",
     .declarations = kCopyMemory,
     .body = "Dim s As String, b(3) As Byte\nCopyMemory ByVal s, b(0), 4\n"
             "CopyMemory b(0), ByVal s, 4",
     .expected = {"VBMoveToAnsi(s, b[0], 4);", "VBMoveFromAnsi(s, b[0], 4);"}},
    {.name = "ZeroMemory and FillMemory are FillChar",
     .declarations = "Declare Sub ZeroMemory Lib \"kernel32\" Alias "
                     "\"RtlZeroMemory\" (Dest As Any, ByVal n As Long)\n"
                     "Declare Sub RtlFillMemory Lib \"kernel32\" (Dest As "
                     "Any, ByVal n As Long, ByVal Fill As Byte)",
     .body = "Dim b(7) As Byte, p As Long\nZeroMemory b(0), 8\n"
             "p = VarPtr(b(4))\nRtlFillMemory ByVal p, 4, 255",
     .expected = {"FillChar(b[0], 8, 0);",
                  "FillChar(PByte(NativeInt(p))^, 4, 255);"},
     .unexpected = {"external"}},
    {.name = "StrConv's LCID is dropped: the code page is Windows-1252",
     .declarations = "",
     .body = "Dim s As String\ns = StrConv(s, vbUpperCase, 1033)",
     .expected = {"s := VBStrConv(s, VBCInt(vbUpperCase));"}},
    {.name = "other kernel32 Declares stay external",
     .declarations = "Declare Function GetTickCount Lib \"kernel32\" () As "
                     "Long",
     .body = "Dim t As Long\nt = GetTickCount()",
     .expected = {"external 'kernel32.dll' name 'GetTickCount'"}},
    {.name = "AddressOf gives a pointer-sized address of a stdcall "
             "routine; the ByVal Long parameter it is passed to, and the "
             "Function result given it, are pointer-sized too",
     .declarations = "Function Take(ByVal f As Long, ByVal n As Long) As Long\n"
                     "Take = f\nEnd Function\n"
                     "Function Callback(ByVal x As Long) As Long\nEnd Function",
     .body = "Dim r As Long\nr = Take(AddressOf Callback, 1)",
     .expected = {"function Callback(x: LongInt): LongInt; stdcall;",
                  "function Take(f: NativeInt; n: LongInt): NativeInt;",
                  "r: NativeInt;", "r := Take(NativeInt(@Callback), 1);"}},
    {.name = "a Declare's ByVal Long given an address is pointer-sized in "
             "the declaration and at the call",
     .declarations = "Declare Function EnumWindows Lib \"user32\" (ByVal "
                     "lpEnumFunc As Long, ByVal lParam As Long) As Long\n"
                     "Function EnumProc(ByVal h As Long, ByVal l As Long) As "
                     "Long\nEnd Function",
     .body = "Dim r As Long\nr = EnumWindows(AddressOf EnumProc, VarPtr(r))",
     .expected = {"lParam: NativeInt): LongInt; stdcall; external",
                  "r := EnumWindows(NativeInt(@EnumProc), NativeInt(@r));",
                  "function EnumProc(h: LongInt; l: LongInt): LongInt; "
                  "stdcall;"}},
    {.name = "a ByRef Long parameter keeps its type",
     .declarations = "Sub Keep(p As Long)\nEnd Sub",
     .body = "Dim a As Long\nKeep VarPtr(a)",
     .expected = {"procedure Keep(p: LongInt);",
                  "Keep(VBCLng(NativeInt(@a)))"}},
    {.name = "byte arrays take strings' bytes and give them back; StrConv "
             "to ANSI gives one byte a character",
     .declarations = "",
     .body = "Dim b() As Byte, s As String, f As String * 3\n"
             "b = s\ns = b\nf = b\ns = s & b\n"
             "b = StrConv(s, vbFromUnicode)\ns = StrConv(b, vbUnicode)",
     .expected = {"b := VBStrToBytes(s);", "s := VBBytesToStr(b);",
                  "f := VBFixStr(VBBytesToStr(b), 3);",
                  "s := s + VBBytesToStr(b);", "b := VBAnsiBytes(s);",
                  "s := VBAnsiToStr(b);"}},
    {.name = "a byte array given a string starts at 0 again",
     .declarations = "",
     .body = "Dim b() As Byte\nReDim b(1 To 2)\nb = \"xy\"",
     .expected = {"b := VBStrToBytes('xy');\n  b__lo := 0;"}},
    {.name = "Len and LenB of records and fixed-size variables are VB's "
             "sizes; LenB of a string counts bytes",
     .declarations = "Private Type T\nB As Byte\nD As Double\nEnd Type",
     .body = "Dim r As T, i As Integer, s As String, n As Long\n"
             "n = Len(r) + LenB(r)\nn = Len(i)\nn = LenB(s)\n"
             "n = LenB(StrConv(s, vbFromUnicode))",
     .expected = {"n := 9 + 12;", "n := 2;", "n := VBLenB(s);",
                  "n := System.Length(VBAnsiBytes(s));"}},
    {.name = "Get and Put of a record go member by member, arrays in VB's "
             "order (first index fastest)",
     .declarations = "Private Type T\nA As Long\nS As String * 4\n"
                     "V(1 To 2, 0 To 1) As Integer\nName As String\nEnd Type",
     .body = "Dim r As T\nPut #1, 3, r\nGet #1, , r",
     .expected = {"VBRecordBegin(1, 3);\n  VBPut(1, vbCurrentRecord, r.A);\n"
                  "  VBPutFixed(1, vbCurrentRecord, r.S, 4);\n"
                  "  VBPut(1, vbCurrentRecord, r.V[1, 0]);\n"
                  "  VBPut(1, vbCurrentRecord, r.V[2, 0]);\n"
                  "  VBPut(1, vbCurrentRecord, r.V[1, 1]);\n",
                  "VBPut(1, vbCurrentRecord, r.Name);\n  VBRecordEnd(1);",
                  "VBRecordBegin(1, vbCurrentRecord);",
                  "VBGetFixed(1, vbCurrentRecord, r.S, 4);"},
     .unexpected = {"VBPutBytes", "VBGetBytes"}},
    {.name = "Put of a fixed array of records or Booleans goes element by "
             "element; of numbers, as its bytes",
     .declarations = "Private Type T\nB As Byte\nEnd Type",
     .body = "Dim r(1) As T, f(1) As Boolean, n(1) As Long\nPut #1, , r\n"
             "Put #1, , f\nPut #1, , n",
     .expected = {"VBPut(1, vbCurrentRecord, r[0].B);\n"
                  "  VBPut(1, vbCurrentRecord, r[1].B);",
                  "VBPut(1, vbCurrentRecord, f[1]);",
                  "VBPutBytes(1, vbCurrentRecord, n, SizeOf(n));"}},
    {.name = "LSet of records laid out as VB's copies the smaller's bytes",
     .declarations = "Private Type D8\nD As Double\nEnd Type\n"
                     "Private Type L3\nA(2) As Long\nEnd Type",
     .body = "Dim d As D8, l As L3\nLSet l = d\nLSet d = l",
     .expected = {"Move(d, l, 8);", "Move(l, d, 8);"}},
    {.name = "Put of a dynamic array of records loops over its elements",
     .declarations = "Private Type T\nB As Byte\nS As String\nEnd Type",
     .body = "Dim r() As T\nPut #2, 1, r",
     .expected = {"VBRecordBegin(2, 1);\n  for _t1 := 0 to System.High(r) do\n"
                  "  begin\n    VBPut(2, vbCurrentRecord, r[_t1].B);\n"
                  "    VBPut(2, vbCurrentRecord, r[_t1].S);\n  end;\n"
                  "  VBRecordEnd(2);"}},
    {.name = "Get and Put of a dynamic array move its elements' bytes",
     .declarations = "",
     .body = "Dim b() As Byte\nGet #1, 1, b",
     .expected = {"VBGetBytes(1, 1, Pointer(b)^, System.Length(b) * "
                  "SizeOf(b[0]));"}},
    {.name = "String * n members start as n Chr(0), in nested records and "
             "fixed arrays too; records are aligned to 4",
     .declarations = "Private Type Inner\nS(1 To 2) As String * 3\nEnd Type\n"
                     "Private Type Outer\nCode As String * 2\nPart As Inner\n"
                     "End Type\nPrivate g As Outer",
     .body = "Dim r As Outer",
     .expected = {"{$A4}", "  r.Code := StringOfChar(#0, 2);",
                  "  VBFixedInit(r.Part.S, 3);",
                  "initialization\n  g.Code := StringOfChar(#0, 2);"}},
    {.name = "ReDim of a String * n array gives its new elements Chr(0)s",
     .declarations = "",
     .body = "Dim d() As String * 3\nReDim Preserve d(4)",
     .expected = {"System.SetLength(d, 5);\n  VBFixedInit(d, 3);"}},
    {.name = "a fixed array of String * n starts, and is erased, to Chr(0)s",
     .declarations = "Private Type R\nS As String * 2\nEnd Type",
     .body = "Dim a(1 To 200) As String * 4, r(1) As R\nErase a, r",
     .expected = {"  VBFixedInit(a, 4);\n", "  r[0].S := StringOfChar(#0, 2);",
                  "FillChar(a, SizeOf(a), 0);\n  VBFixedInit(a, 4);",
                  "FillChar(r, SizeOf(r), 0);\n  r[0].S := StringOfChar(#0, "
                  "2);\n  r[1].S := StringOfChar(#0, 2);"}},
};

INSTANTIATE_TEST_SUITE_P(Pointers, PointerTableTest,
                         ::testing::ValuesIn(kRows));

TEST(PointerTest, RecordsWithVariantsAreNotWrittenAsRawBytes) {
  GeneratedUnit unit = Translate("Private Type T\nV As Variant\nEnd Type",
                                 "Dim r As T\n"
                                 "Put #1, , r");
  EXPECT_EQ(unit.untranslated, 1);
  EXPECT_THAT(unit.pascal, Not(HasSubstr("VBPutBytes")));
}

TEST(PointerTest, LSetOfRecordsHoldingStringsIsNotABytewiseCopy) {
  GeneratedUnit unit = Translate(
      "Private Type A\nS As String\nEnd Type\n"
      "Private Type B\nF As Boolean\nEnd Type",
      "Dim a1 As A, a2 As A, b1 As B, b2 As B\nLSet a1 = a2\nLSet b1 = b2");
  EXPECT_EQ(unit.untranslated, 2);
  EXPECT_THAT(unit.pascal, Not(HasSubstr("Move(")));
}

TEST(PointerTest, VarPtrNeedsAVariable) {
  GeneratedUnit unit = Translate("", "Dim p As Long\np = VarPtr(1 + 2)");
  EXPECT_EQ(unit.untranslated, 1);
}

// Records that contain themselves, or nest many levels each holding two of
// the next, must not make the walks over their members run away.
TEST(PointerTest, RecordsThatNestWithoutEndAreRefused) {
  std::string nested;
  for (int i = 0; i < 30; ++i) {
    std::string next = "T" + std::to_string(i + 1);
    nested += "Private Type T" + std::to_string(i) +
              "\nS As String * 1\nA As " + next + "\nB As " + next +
              "\nEnd Type\n";
  }
  nested +=
      "Private Type T30\nX As Byte\nEnd Type\n"
      "Private Type Self\nX As Self\nY As Self\nEnd Type";
  GeneratedUnit unit =
      Translate(nested,
                "Dim r As T0, s As Self, t As Self, n As Long\nPut #1, , r\n"
                "n = LenB(r)\nPut #1, , s\nn = Len(s)\nLSet s = t");
  EXPECT_GE(unit.untranslated, 4);
  EXPECT_THAT(unit.pascal, Not(HasSubstr("VBPutBytes")));
}

// Sizes of records as VB6 gives them: Len (file) and LenB (memory).
struct SizeRow {
  const char* members;
  int64_t file;
  int64_t memory;
};

class SizesTest : public ::testing::TestWithParam<SizeRow> {};

TEST_P(SizesTest, AreVbsLenAndLenB) {
  const SizeRow& row = GetParam();
  std::string text =
      "Attribute VB_Name = \"M\"\n"
      "Type Two\nB As Byte\nL As Long\nEnd Type\n"
      "Type T\n" +
      std::string(row.members) + "\nEnd Type\n";
  std::vector<vb6::Diagnostic> diagnostics;
  vb6::Module module = vb6::ParseModule(text, "m.bas", {}, &diagnostics);
  ASSERT_TRUE(diagnostics.empty());
  SymbolTable symbols = SymbolTable::Build({&module});
  TypeInfo t = ScalarType(vb6::VbType::kUserDefined);
  t.name = "T";
  VbSizes sizes = VbSizesOf(t, symbols, "M");
  ASSERT_TRUE(sizes.ok) << row.members;
  EXPECT_EQ(sizes.file, row.file) << row.members;
  EXPECT_EQ(sizes.memory, row.memory) << row.members;
}

INSTANTIATE_TEST_SUITE_P(
    Records, SizesTest,
    ::testing::Values(
        // A Double is aligned to 4, not 8; the end is padded to 4.
        SizeRow{"B As Byte\nD As Double", 9, 12},
        SizeRow{"D As Double\nB As Byte", 9, 12},
        SizeRow{"I As Integer\nB As Byte", 3, 4},
        SizeRow{"B1 As Byte\nB2 As Byte\nB3 As Byte", 3, 3},
        // A String * n is n bytes in a file, 2n in memory, aligned to 1.
        SizeRow{"B As Byte\nS As String * 3", 4, 7},
        SizeRow{"S As String * 3\nI As Integer", 5, 8},
        // Strings, objects and dynamic arrays are 4-byte pointers.
        SizeRow{"B As Byte\nS As String\nO As Object\nA() As Long", 13, 16},
        SizeRow{"V As Variant\nB As Boolean", 18, 20},
        SizeRow{"C As Currency\nD As Date\nB As Byte", 17, 20},
        // A nested record is aligned as its widest member.
        SizeRow{"B As Byte\nPart As Two", 6, 12},
        SizeRow{"V(1 To 3) As Integer\nB As Byte", 7, 8},
        SizeRow{"M(1, 2) As Byte\nL As Long", 10, 12}));

TEST(SizesTest, UnknownRecordIsNotOk) {
  SymbolTable symbols;
  TypeInfo t = ScalarType(vb6::VbType::kUserDefined);
  t.name = "Nowhere";
  EXPECT_FALSE(VbSizesOf(t, symbols, "M").ok);
}

}  // namespace
}  // namespace quorlan::pascal
