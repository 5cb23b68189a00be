{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit StrFormat;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Main;
var
  s: string;
  fixed: string;
  code: string;
begin
  fixed := StringOfChar(#0, 5);
  code := StringOfChar(#0, 3);
  // Hex and Oct: a small negative number shows as 16-bit two's complement.
  VBDebugPrint(['Hex(255) = ' + VBHex(SmallInt(255)) + ', Hex(459) = ' + VBHex(SmallInt(459))], '');
  VBDebugPrint(['Hex(-1) = ' + VBHex(SmallInt(-1)) + ', Hex(-2) = ' + VBHex(SmallInt(-2))], '');
  VBDebugPrint(['Hex(65536) = ' + VBHex(LongInt(65536)) + ', Oct(8) = ' + VBOct(SmallInt(8)) + ', Oct(64) = ' + VBOct(SmallInt(64))], '');

  // Str keeps a place for the sign; CStr does not.
  VBDebugPrint(['[' + VBStr(SmallInt(42)) + '][' + VBStr(SmallInt(-42)) + '][' + VBCStr(SmallInt(42)) + ']'], '');

  // Val reads digits from the left, skipping blanks, and stops at the
  // first character it cannot use.
  VBDebugPrint(['Val("12abc") = ' + VBCStr(VBVal('12abc'))], '');
  VBDebugPrint(['Val(" 1 2 3") = ' + VBCStr(VBVal(' 1 2 3'))], '');
  VBDebugPrint(['Val("abc") = ' + VBCStr(VBVal('abc'))], '');
  VBDebugPrint(['Val("&HFF") = ' + VBCStr(VBVal('&HFF'))], '');
  VBDebugPrint(['Val("-3.5 kg") = ' + VBCStr(VBVal('-3.5 kg'))], '');
  VBDebugPrint(['Val("1.5.6") = ' + VBCStr(VBVal('1.5.6'))], '');

  VBDebugPrint(['[' + VBFormat(3.14159, '0.00') + ']'], '');
  VBDebugPrint(['[' + VBFormat(0.5, '0.00') + ']'], '');
  VBDebugPrint(['[' + VBFormat(LongInt(1234567), '#,##0') + ']'], '');
  VBDebugPrint(['[' + VBFormat(SmallInt(12), '#,##0') + ']'], '');
  VBDebugPrint(['[' + VBFormat(SmallInt(7), '000') + ']'], '');
  VBDebugPrint(['[' + VBFormat(1234.5, '#,##0.00') + ']'], '');
  VBDebugPrint(['[' + VBFormat(SmallInt(-42), '000') + ']'], '');
  VBDebugPrint(['[' + VBFormat('abc') + '][' + VBFormat(SmallInt(12)) + ']'], '');

  // Like: ? one character, * any run, # one digit, [a-c] a range,
  // [!a-c] any character outside it. Option Compare Binary (the default)
  // makes case matter.
  VBDebugPrint(['abc Like a*: ' + VBCStr(VBLike('abc', 'a*'))], '');
  VBDebugPrint(['abc Like a?c: ' + VBCStr(VBLike('abc', 'a?c'))], '');
  VBDebugPrint(['a1c Like a#c: ' + VBCStr(VBLike('a1c', 'a#c'))], '');
  VBDebugPrint(['abc Like a#c: ' + VBCStr(VBLike('abc', 'a#c'))], '');
  VBDebugPrint(['bxy Like [a-c]*: ' + VBCStr(VBLike('bxy', '[a-c]*'))], '');
  VBDebugPrint(['dxy Like [!a-c]*: ' + VBCStr(VBLike('dxy', '[!a-c]*'))], '');
  VBDebugPrint(['ABC Like abc: ' + VBCStr(VBLike('ABC', 'abc'))], '');
  VBDebugPrint(['a*c Like a[*]c: ' + VBCStr(VBLike('a*c', 'a[*]c'))], '');
  VBDebugPrint(['empty Like *: ' + VBCStr(VBLike('', '*'))], '');

  // The Mid statement overwrites in place and never changes the length.
  s := 'Hello World';
  VBMidAssign(s, 1, 5, 'HELLO');
  VBDebugPrint([s], '');
  VBMidAssign(s, 7, 'Earthlings');
  VBDebugPrint([s], '');
  VBMidAssign(s, 2, 2, 'abcdef');
  VBDebugPrint([s], '');

  // LSet and RSet pad or cut to the length the variable already has.
  s := '12345';
  VBLSet(s, 'ab');
  VBDebugPrint(['[' + s + ']'], '');
  s := '12345';
  VBRSet(s, 'ab');
  VBDebugPrint(['[' + s + ']'], '');
  s := '123';
  VBLSet(s, 'abcdef');
  VBDebugPrint(['[' + s + ']'], '');

  // A fixed-length string is always 5 characters: longer values are
  // cut, shorter ones padded with spaces.
  fixed := VBFixStr('abcdefg', 5);
  VBDebugPrint(['[' + fixed + '] ' + VBCStr(VBLen(fixed))], '');
  fixed := VBFixStr('ab', 5);
  VBDebugPrint(['[' + fixed + '] ' + VBCStr(VBLen(fixed))], '');
  code := VBFixStr('xy', 3);
  VBRSet(code, '7');
  VBDebugPrint(['[' + code + ']'], '');
  VBDebugPrint(['[' + VBTrim(fixed) + ']'], '');
end;

end.
