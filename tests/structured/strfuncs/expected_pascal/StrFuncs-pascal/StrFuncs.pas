{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit StrFuncs;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Main;
var
  s: string;
  parts: TVBStringArray;
  i: SmallInt;
  _t1: SmallInt;
begin
  s := 'Hello';
  VBDebugPrint(['Len: ' + VBCStr(VBLen(s)) + ' ' + VBCStr(VBLen(''))], '');
  // Positions in VB strings start at 1.
  VBDebugPrint(['Mid(s, 2, 3) = ' + VBMid(s, 2, 3)], '');
  VBDebugPrint(['Mid(s, 4) = ' + VBMid(s, 4)], '');
  // Mid past the end gives what is there, or nothing; no error.
  VBDebugPrint(['Mid(s, 4, 10) = [' + VBMid(s, 4, 10) + ']'], '');
  VBDebugPrint(['Mid(s, 10) = [' + VBMid(s, 10) + ']'], '');
  VBDebugPrint(['Left(s, 2) = ' + VBLeft(s, 2) + ', Right(s, 3) = ' + VBRight(s, 3)], '');
  VBDebugPrint(['Left(s, 9) = ' + VBLeft(s, 9) + ', Left(s, 0) = [' + VBLeft(s, 0) + ']'], '');

  VBDebugPrint(['InStr(s, "l") = ' + VBCStr(VBInStr(s, 'l'))], '');
  VBDebugPrint(['InStr(4, s, "l") = ' + VBCStr(VBInStr(4, s, 'l'))], '');
  VBDebugPrint(['InStr(s, "z") = ' + VBCStr(VBInStr(s, 'z'))], '');
  VBDebugPrint(['InStr(10, s, "l") = ' + VBCStr(VBInStr(10, s, 'l'))], '');
  // An empty search string is found at the start position.
  VBDebugPrint(['InStr(s, "") = ' + VBCStr(VBInStr(s, ''))], '');
  VBDebugPrint(['InStr(3, s, "") = ' + VBCStr(VBInStr(3, s, ''))], '');
  VBDebugPrint(['InStr("", "a") = ' + VBCStr(VBInStr('', 'a'))], '');
  VBDebugPrint(['InStr(1, "HELLO", "l", vbTextCompare) = ' + VBCStr(VBInStr(1, 'HELLO', 'l', VBCInt(vbTextCompare)))], '');
  VBDebugPrint(['InStr("HELLO", "l") = ' + VBCStr(VBInStr('HELLO', 'l'))], '');
  VBDebugPrint(['InStrRev("a/b/c", "/") = ' + VBCStr(VBInStrRev('a/b/c', '/'))], '');
  VBDebugPrint(['InStrRev("a/b/c", "/", 3) = ' + VBCStr(VBInStrRev('a/b/c', '/', 3))], '');
  VBDebugPrint(['InStrRev("abc", "z") = ' + VBCStr(VBInStrRev('abc', 'z'))], '');

  VBDebugPrint([VBReplace('a-b-c', '-', '+')], '');
  VBDebugPrint([VBReplace('a-b-c', '-', '', 1, 1)], '');
  // With a start position, Replace returns the string from that position
  // on: what lies before it is dropped.
  VBDebugPrint([VBReplace('aaa', 'a', 'b', 2)], '');
  VBDebugPrint([VBReplace('Hello', 'L', 'x')], '');
  VBDebugPrint([VBReplace('Hello', 'L', 'x', 1, -1, VBCInt(vbTextCompare))], '');

  parts := VBSplit('a,b,,c', ',');
  VBDebugPrint(['UBound ' + VBCStr(System.High(parts)) + ': ' + VBJoin(parts, '|')], '');
  parts := VBSplit('one two three');
  VBDebugPrint(['UBound ' + VBCStr(System.High(parts)) + ', last ' + parts[System.High(parts)]], '');
  parts := VBSplit('a b c', ' ', 2);
  VBDebugPrint(['limit 2: [' + parts[0] + '] [' + parts[1] + ']'], '');
  // Splitting an empty string gives an array without elements.
  parts := VBSplit('', ',');
  VBDebugPrint(['empty: UBound ' + VBCStr(System.High(parts))], '');
  parts := VBSplit('x', ',');
  VBDebugPrint(['no delimiter: UBound ' + VBCStr(System.High(parts)) + ', ' + parts[0]], '');
  parts := VBSplit('1;2;3', ';');
  _t1 := VBCInt(System.High(parts));
  i := VBCInt(0);
  while i <= _t1 do
  begin
    VBDebugPrint([parts[i]], ';');
    i := VBCInt(i + 1);
  end;
  VBDebugPrint([], '');
  VBDebugPrint([VBJoin(parts)], '');

  VBDebugPrint([VBUCase('MiXed 1') + ' ' + VBLCase('MiXed 1')], '');
  s := '  pad  ';
  VBDebugPrint(['[' + VBTrim(s) + '][' + VBLTrim(s) + '][' + VBRTrim(s) + ']'], '');
  VBDebugPrint(['[' + VBSpace(3) + ']' + VBString(3, 'ab') + VBString(2, 65)], '');
  VBDebugPrint([VBStrReverse('abc') + '|' + VBStrReverse('')], '');

  // Binary comparison orders by character code: "a" (97) after "B" (66).
  VBDebugPrint(['StrComp(a, B) = ' + VBCStr(VBStrComp('a', 'B'))], '');
  VBDebugPrint(['StrComp(a, B, text) = ' + VBCStr(VBStrComp('a', 'B', VBCInt(vbTextCompare)))], '');
  VBDebugPrint(['StrComp(x, x) = ' + VBCStr(VBStrComp('x', 'x'))], '');
  VBDebugPrint(['StrComp(ABC, abc, text) = ' + VBCStr(VBStrComp('ABC', 'abc', VBCInt(vbTextCompare)))], '');

  VBDebugPrint(['Asc("A") = ' + VBCStr(VBAsc('A')) + ', Asc("abc") = ' + VBCStr(VBAsc('abc'))], '');
  VBDebugPrint(['Chr(66) = ' + VBChr(66) + VBChr(97) + VBChr(49)], '');
  VBDebugPrint(['AscW(Chr(200)) = ' + VBCStr(VBAscW(VBChr(200)))], '');
  VBDebugPrint(['Len(vbCrLf) = ' + VBCStr(VBLen(vbCrLf)) + ', Asc(vbTab) = ' + VBCStr(VBAsc(vbTab))], '');
  VBDebugPrint(['Len(vbNullString) = ' + VBCStr(VBLen(vbNullString))], '');
end;

end.
