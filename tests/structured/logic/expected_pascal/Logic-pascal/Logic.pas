{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Logic;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Main;
var
  b: Boolean;
  n: SmallInt;
  s: string;
begin
  // A Boolean printed shows as True or False, without the sign space.
  VBDebugPrint([3 > 2], '');
  VBDebugPrint([3 < 2, 1 = 1], ';');

  // True is -1 when it becomes a number: all sixteen bits set.
  VBDebugPrint(['CInt(True) = ' + VBCStr(VBCInt(Variant(True)))], '');
  VBDebugPrint(['CLng(False) = ' + VBCStr(VBCLng(Variant(False)))], '');
  VBDebugPrint(['True + 1 = ' + VBCStr((-Ord(True)) + 1)], '');
  VBDebugPrint([(-Ord(True)) + (-Ord(True))], '');
  b := 5 <> 0;
  VBDebugPrint(['b = 5 gives ' + VBCStr(b) + ', as a number ' + VBCStr(VBCInt(Variant(b)))], '');
  n := -Ord(2 > 1);
  VBDebugPrint(['n = (2 > 1) gives ' + VBCStr(n)], '');
  b := 0 <> 0;
  VBDebugPrint(['b = 0 gives ' + VBCStr(b)], '');

  // Not, And, Or and Xor work on all the bits of an integer.
  VBDebugPrint(['Not 0 = ' + VBCStr(not 0)], '');
  VBDebugPrint(['Not 1 = ' + VBCStr(not 1)], '');
  VBDebugPrint(['12 And 10 = ' + VBCStr(12 and 10)], '');
  VBDebugPrint(['12 Or 10 = ' + VBCStr(12 or 10)], '');
  VBDebugPrint(['12 Xor 10 = ' + VBCStr(12 xor 10)], '');
  VBDebugPrint(['-1 And 255 = ' + VBCStr(-1 and 255)], '');
  VBDebugPrint(['True And 6 = ' + VBCStr((-Ord(True)) and 6)], '');
  // 1 And 2 is 0, so this If takes the Else branch although both are
  // nonzero.
  if 1 and 2 <> 0 then
    VBDebugPrint(['1 And 2 is true'], '')
  else
    VBDebugPrint(['1 And 2 is false'], '');

  // Comparisons bind tighter than Not: Not 1 = 2 is Not (1 = 2).
  VBDebugPrint(['Not 1 = 2 is ' + VBCStr(not (1 = 2))], '');
  VBDebugPrint(['Not 1 = 2 Or False is ' + VBCStr(not (1 = 2) or False)], '');
  VBDebugPrint(['Not (1 = 1) And True is ' + VBCStr(not (1 = 1) and True)], '');
  // And binds tighter than Or.
  VBDebugPrint(['True Or True And False is ' + VBCStr(True or True and False)], '');
  VBDebugPrint(['True And False is ' + VBCStr(True and False)], '');
  VBDebugPrint(['False Or True is ' + VBCStr(False or True)], '');
  VBDebugPrint(['True Xor True is ' + VBCStr(True xor True)], '');
  VBDebugPrint(['True Eqv False is ' + VBCStr(True = False)], '');
  VBDebugPrint(['False Imp False is ' + VBCStr((not False) or False)], '');

  // Strings compare by character code unless Option Compare Text is set.
  VBDebugPrint(['abc < abd is ' + VBCStr('abc' < 'abd')], '');
  VBDebugPrint(['B < a is ' + VBCStr('B' < 'a')], '');
  VBDebugPrint(['10 < 9 as strings is ' + VBCStr('10' < '9')], '');
  VBDebugPrint(['10 < 9 as numbers is ' + VBCStr(10 < 9)], '');
  VBDebugPrint(['abc = ABC is ' + VBCStr('abc' = 'ABC')], '');
  VBDebugPrint(['ab < abc is ' + VBCStr('ab' < 'abc')], '');

  // & turns each operand into a string the way CStr does.
  VBDebugPrint(['a' + VBCStr(1.5) + VBCStr(True)], '');
  VBDebugPrint([VBCStr(SmallInt(1)) + VBCStr(SmallInt(2))], '');
  s := VBCStr(SmallInt(3)) + VBCStr(SmallInt(4));
  VBDebugPrint(['3 & 4 = ' + s + ', Len ' + VBCStr(VBLen(s))], '');
  VBDebugPrint(['sum ' + VBCStr(1 + 2)], '');
  VBDebugPrint([VBCStr(-1.5) + '|' + VBCStr(False) + '|' + VBCStr(LongInt(100000))], '');
end;

end.
