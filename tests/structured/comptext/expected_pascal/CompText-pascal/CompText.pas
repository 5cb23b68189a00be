{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit CompText;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// Option Compare Text makes =, <, Like, Select Case and the string
// functions whose compare argument is left out ignore letter case.
procedure Main;
var
  s: string;
  _t1: string;
begin
  VBDebugPrint(['abc = ABC is ' + VBCStr(VBStrComp('abc', 'ABC', vbTextCompare) = 0)], '');
  VBDebugPrint(['a < B is ' + VBCStr(VBStrComp('a', 'B', vbTextCompare) < 0)], '');
  VBDebugPrint(['B < a is ' + VBCStr(VBStrComp('B', 'a', vbTextCompare) < 0)], '');
  VBDebugPrint(['Apple Like a*E is ' + VBCStr(VBLikeText('Apple', 'a*E'))], '');
  VBDebugPrint(['InStr("HELLO", "l") = ' + VBCStr(VBInStr(1, 'HELLO', 'l', vbTextCompare))], '');
  // An explicit compare argument still wins.
  VBDebugPrint(['InStr binary = ' + VBCStr(VBInStr(1, 'HELLO', 'l', VBCInt(vbBinaryCompare)))], '');
  VBDebugPrint(['StrComp("a", "A") = ' + VBCStr(VBStrComp('a', 'A', vbTextCompare))], '');
  VBDebugPrint(['StrComp binary = ' + VBCStr(VBStrComp('a', 'A', VBCInt(vbBinaryCompare)))], '');

  s := 'APPLE';
  if (VBStrComp(s, 'apple', vbTextCompare) = 0) then
    VBDebugPrint(['matched apple'], '')
  else
    VBDebugPrint(['no match'], '');
  _t1 := 'Kiwi';
  if ((VBStrComp(_t1, 'a', vbTextCompare) >= 0) and (VBStrComp(_t1, 'm', vbTextCompare) <= 0)) then
    VBDebugPrint(['a to m'], '')
  else
    VBDebugPrint(['outside'], '');
end;

end.
