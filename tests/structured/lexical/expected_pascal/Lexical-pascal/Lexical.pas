{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Lexical;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

function TWICE(n: LongInt): LongInt; forward;

//A whole-line remark
// VB ignores the case of keywords and names: each of these spellings
// names the same thing.
function TWICE(n: LongInt): LongInt;
begin
  Result := n * 2;  // the function's name in another case
end;

procedure Main;
var
  X: LongInt;
  total: LongInt;
  count: LongInt;
  &begin: LongInt;
  &label: string;
  &unit: SmallInt;
  &record: LongInt;
  n: SmallInt;
  s: string;
  l: LongInt;
  d: Double;
  c: Currency;
begin
  X := 1;

  X := X + 1;

  VBDebugPrint(['x: ' + VBCStr(X)], '');  // several statements on one line
  VBDebugPrint(['Twice: ' + VBCStr(TWICE(X)) + ' ' + VBCStr(TWICE(3)) + ' ' + VBCStr(TWICE(4))], '');
  total := 1 + 2 + 3;
  VBDebugPrint(['sum: ' + VBCStr(total)], '');
  count := 0;  //a remark after a colon
  count := 1;
  while count <= 3 do
    count := count + 1;
  VBDebugPrint(['count: ' + VBCStr(count)], '');

  // Quotes inside strings are doubled; an apostrophe in a string is no
  // comment.
  VBDebugPrint(['It''s "quoted" '' here'], '');
  VBDebugPrint(['Rem is text here'], '');

  // Names that are reserved words in other languages are plain names in VB.
  &begin := 5;
  &label := 'tag';
  &unit := 2;
  &record := &begin * &unit;
  VBDebugPrint([&label + ' ' + VBCStr(&begin) + ' ' + VBCStr(&unit) + ' ' + VBCStr(&record)], '');

  // Type suffixes declare a variable's type.
  n := 7;
  s := 'str';
  l := 100000;
  d := 0.5;
  c := 2.25;
  VBDebugPrint([VBTypeName(n) + ' ' + VBTypeName(s) + ' ' + VBTypeName(l) + ' ' + VBTypeName(d) + ' ' + VBTypeName(c)], '');
  VBDebugPrint(['n = ' + VBCStr(n) + ', s = ' + s + ', l = ' + VBCStr(l) + ', d = ' + VBCStr(d) + ', c = ' + VBCStr(c)], '');
  VBDebugPrint(['Len(s$) = ' + VBCStr(VBLen(s)) + ', Left$ = ' + VBLeft(s, 1)], '');

  // Number literals: hexadecimal, octal, exponent, type suffixes.
  VBDebugPrint([SmallInt(16), SmallInt(15), 1000.0, 150.0, LongInt(10), 2.5], ';;;;;');
  VBDebugPrint(['TypeName(1E3) = ' + VBTypeName(1000.0) + ', TypeName(10&) = ' + VBTypeName(LongInt(10))], '');

  // Print: ";" joins items, "," moves to the next 14-column zone, a
  // trailing ";" keeps the line open for the next Print.
  VBDebugPrint(['a', 'b', SmallInt(1), 'c'], ';;;');
  VBDebugPrint(['a', 'b'], ',');
  VBDebugPrint([SmallInt(1), SmallInt(2)], ',');
  VBDebugPrint(['open '], ';');
  VBDebugPrint(['closed'], '');
  VBDebugPrint([], '');
  VBDebugPrint(['end'], '');
end;

end.
