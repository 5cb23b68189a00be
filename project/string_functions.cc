#include "project/string_functions.h"

namespace quorlan {
namespace {

// The declarations, in the order InStr, Mid, Left, Right, Replace, Split.
constexpr std::string_view kDeclarations[] = {
    "// This Code is appended by Quorlan Code Converter...[Some VB Functions]",
    "function InStr(Start: integer; Source: string; SourceToFind: string): "
    "integer;",
    "function Mid(Source: string; Start: integer; Length: integer): string;",
    "function Left(Source: string; Length: integer): string;",
    "function Right(Source: string; Lengths: integer): string;",
    "function Replace(sData: String; sSubstring: String; sNewsubstring: "
    "string): String;",
    "function Split(Source, Deli: string; StringList: TStringList): "
    "TStringList;",
    "//End of VB functions------------------------------",
};

// The implementations, in the order Split, Replace, Left, Right, Mid, InStr.
// Each returns what its VB namesake returns: Right counts from the end,
// InStr gives the position in the whole text (0 when not found), Replace
// goes on after the inserted text and keeps data without the substring,
// and Split keeps its position in an integer, so texts of any length work.
// Split of an empty text gives no items, as in VB.
// clang-format off
constexpr std::string_view kText =
    "function Split(Source, Deli: string; StringList: TStringList): TStringList;\r\n"
    "    var\r\n"
    "    EndOfCurrentString: integer;\r\n"
    "    begin\r\n"
    "    if Source <> '' then repeat\r\n"
    "    EndOfCurrentString := Pos(Deli, Source);\r\n"
    "    if EndOfCurrentString = 0 then\r\n"
    "    StringList.add(Source)\r\n"
    "    else\r\n"
    "    StringList.add(Copy(Source, 1, EndOfCurrentString - 1));\r\n"
    "    Source := Copy(Source, EndOfCurrentString + length(Deli), length(Source) - EndOfCurrentString);\r\n"
    "    until EndOfCurrentString = 0;\r\n"
    "    result := StringList;\r\n"
    "    end;\r\n"
    "    \r\n"
    "function Replace(sData: String; sSubstring: String; sNewsubstring: string): String;\r\n"
    "    var\r\n"
    "    i: integer;\r\n"
    "    lSub: Longint;\r\n"
    "    lNew: Longint;\r\n"
    "    begin\r\n"
    "    i := 1;\r\n"
    "    lSub := Length(sSubstring);\r\n"
    "    lNew := Length(sNewsubstring);\r\n"
    "    repeat\r\n"
    "    begin\r\n"
    "    i := InStr(i, sData, sSubstring);\r\n"
    "    If i = 0 Then\r\n"
    "    begin\r\n"
    "    Result := sData;\r\n"
    "    Exit\r\n"
    "    end\r\n"
    "    Else\r\n"
    "    sData := Copy(sData, 1, i - 1) + sNewsubstring + Copy(sData, i + lSub, Length(sData));\r\n"
    "    i := i + lNew;\r\n"
    "    End;\r\n"
    "    Until i > Length(sData);\r\n"
    "    Replace := sData;\r\n"
    "    end;\r\n"
    "    \r\n"
    "function Left(Source: string; Length: integer): string;\r\n"
    "    begin\r\n"
    "    \tResult := copy(Source,1,Length);\r\n"
    "    end;\r\n"
    "    \r\n"
    "function Right(Source: string; Lengths: integer): string;\r\n"
    "    begin\r\n"
    "    Result := copy(source,Length(Source) - Lengths + 1,Lengths);\r\n"
    "    end;\r\n"
    "    \r\n"
    "function Mid(Source: string; Start: integer; Length: integer): string;\r\n"
    "    begin\r\n"
    "    \tResult := copy(Source,Start,Length);\r\n"
    "    end;\r\n"
    "    \r\n"
    "function InStr(Start: integer; Source: string; SourceToFind: string): integer;\r\n"
    "    begin\r\n"
    "    \tResult := pos(SourceToFind,copy(Source,Start,Length(Source) - (Start - 1))); if Result > 0 then Result := Result + Start - 1;\r\n"
    "    end;\r\n";
// clang-format on

}  // namespace

std::span<const std::string_view> StringFunctionDeclarations() {
  return kDeclarations;
}

std::string_view StringFunctionsText() { return kText; }

}  // namespace quorlan
