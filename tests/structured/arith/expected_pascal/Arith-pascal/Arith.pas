{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Arith;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Main;
var
  i: SmallInt;
  l: LongInt;
  d: Double;
  c: Currency;
begin
  // Print puts a space before a number that is not negative (the place of
  // its sign) and one after every number.
  VBDebugPrint([SmallInt(7)], '');
  VBDebugPrint([SmallInt(-7)], '');
  VBDebugPrint([SmallInt(1), SmallInt(2), SmallInt(-3)], ';;');
  VBDebugPrint([7 / 2], '');

  // \ truncates toward zero, and Mod takes the sign of the dividend.
  VBDebugPrint(['7 \ 2 = ' + VBCStr(7 div 2)], '');
  VBDebugPrint(['-7 \ 2 = ' + VBCStr(-7 div 2)], '');
  VBDebugPrint(['7 \ -2 = ' + VBCStr(7 div -2)], '');
  VBDebugPrint(['-7 Mod 3 = ' + VBCStr(-7 mod 3)], '');
  VBDebugPrint(['7 Mod -3 = ' + VBCStr(7 mod -3)], '');
  // Both operands of \ and Mod are first rounded to whole numbers, half to
  // even: 7.5 becomes 8, 6.5 becomes 6, 2.5 becomes 2.
  VBDebugPrint(['7.5 \ 2 = ' + VBCStr(VBIntDiv(7.5, 2))], '');
  VBDebugPrint(['6.5 \ 2 = ' + VBCStr(VBIntDiv(6.5, 2))], '');
  VBDebugPrint(['10 \ 2.5 = ' + VBCStr(VBIntDiv(10, 2.5))], '');
  VBDebugPrint(['7.5 Mod 3 = ' + VBCStr(VBMod(7.5, 3))], '');
  VBDebugPrint(['19 Mod 6.7 = ' + VBCStr(VBMod(19, 6.7))], '');
  // * binds tighter than \, and \ tighter than Mod.
  VBDebugPrint(['7 \ 2 * 2 = ' + VBCStr(7 div (2 * 2))], '');
  VBDebugPrint(['10 Mod 7 \ 2 = ' + VBCStr(10 mod (7 div 2))], '');
  VBDebugPrint(['2 + 3 * 4 = ' + VBCStr(2 + 3 * 4)], '');

  // ^ is evaluated from left to right, and binds tighter than negation.
  VBDebugPrint(['2 ^ 3 ^ 2 = ' + VBCStr(VBPow(VBPow(2, 3), 2))], '');
  VBDebugPrint(['-2 ^ 2 = ' + VBCStr(-VBPow(2, 2))], '');
  VBDebugPrint(['(-2) ^ 2 = ' + VBCStr(VBPow(-2, 2))], '');
  VBDebugPrint(['2 ^ -1 = ' + VBCStr(VBPow(2, -1))], '');

  // CInt, CLng and Round round a half to the even neighbour.
  VBDebugPrint(['CInt(2.5) = ' + VBCStr(VBCInt(2.5))], '');
  VBDebugPrint(['CInt(3.5) = ' + VBCStr(VBCInt(3.5))], '');
  VBDebugPrint(['CInt(-2.5) = ' + VBCStr(VBCInt(-2.5))], '');
  VBDebugPrint(['CInt(0.5) = ' + VBCStr(VBCInt(0.5))], '');
  VBDebugPrint(['CInt(2.6) = ' + VBCStr(VBCInt(2.6))], '');
  VBDebugPrint(['CLng(-3.5) = ' + VBCStr(VBCLng(-3.5))], '');
  VBDebugPrint(['Round(2.5) = ' + VBCStr(VBRound(2.5))], '');
  VBDebugPrint(['Round(-3.5) = ' + VBCStr(VBRound(-3.5))], '');
  VBDebugPrint(['Round(1.25, 1) = ' + VBCStr(VBRound(1.25, 1))], '');

  // Storing a Double in an Integer rounds the same way.
  i := VBCInt(2.5);
  VBDebugPrint(['i = 2.5 gives ' + VBCStr(i)], '');
  i := VBCInt(3.5);
  VBDebugPrint(['i = 3.5 gives ' + VBCStr(i)], '');
  i := VBCInt(-1.5);
  VBDebugPrint(['i = -1.5 gives ' + VBCStr(i)], '');
  i := VBCInt(7 / 2);
  VBDebugPrint(['i = 7 / 2 gives ' + VBCStr(i)], '');
  l := VBCLng(5 / 2);
  VBDebugPrint(['l = 5 / 2 gives ' + VBCStr(l)], '');

  // Int rounds down, Fix cuts toward zero.
  VBDebugPrint(['Int(-2.5) = ' + VBCStr(VBInt(-2.5)) + ', Fix(-2.5) = ' + VBCStr(VBFix(-2.5))], '');
  VBDebugPrint(['Int(2.7) = ' + VBCStr(VBInt(2.7)) + ', Fix(2.7) = ' + VBCStr(VBFix(2.7))], '');
  VBDebugPrint([VBInt(-0.5)], '');

  // Long arithmetic beyond the Integer range.
  l := 40000;
  l := l * 2;
  VBDebugPrint(['l * 2 = ' + VBCStr(l)], '');
  VBDebugPrint([LongInt(2147483647)], '');

  // &HFFFF fits in an Integer, so it is the Integer -1; with the & suffix
  // it is the Long 65535.
  VBDebugPrint(['&HFFFF = ' + VBCStr(SmallInt(-1))], '');
  VBDebugPrint(['&HFFFF& = ' + VBCStr(LongInt(65535))], '');
  VBDebugPrint(['&H7F = ' + VBCStr(SmallInt(127))], '');

  // Double: / always divides as floating point; CStr shows up to 15
  // significant digits, so 0.1 + 0.2 shows as 0.3 while not equal to 0.3.
  d := 1 / 3;
  VBDebugPrint(['1 / 3 = ' + VBCStr(d)], '');
  d := 0.1 + 0.2;
  VBDebugPrint(['0.1 + 0.2 = ' + VBCStr(d)], '');
  VBDebugPrint(['0.1 + 0.2 = 0.3 is ' + VBCStr(d = 0.3)], '');
  d := 10 / 4;
  VBDebugPrint(['10 / 4 = ' + VBCStr(d)], '');

  // Currency keeps four decimal places.
  c := 10 / 3;
  VBDebugPrint(['10 / 3 as Currency = ' + VBCStr(c)], '');
  VBDebugPrint(['times 3 = ' + VBCStr(c * 3)], '');
  c := 1.23456;
  VBDebugPrint(['1.23456 as Currency = ' + VBCStr(c)], '');
  c := 19.99;
  VBDebugPrint(['19.99 * 3 = ' + VBCStr(c * 3)], '');
end;

end.
