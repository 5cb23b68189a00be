{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit OptBase;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// With Option Base 1, an array declared with only an upper bound starts at
// index 1 instead of 0.
procedure Main;
var
  a: array[1..3] of LongInt;
  b: array[0..2] of LongInt;
  m: array[1..2, 1..3] of SmallInt;
  dyn: TVBStringArray;
  dyn__lo: LongInt;
  v: Variant;
  parts: TVBStringArray;
  i: SmallInt;
begin
  FillChar(a, SizeOf(a), 0);
  FillChar(b, SizeOf(b), 0);
  FillChar(m, SizeOf(m), 0);
  dyn__lo := 0;
  VBDebugPrint(['a: ' + VBCStr(1) + ' To ' + VBCStr(3)], '');
  for i := 1 to 3 do
    a[i] := i * 100;
  VBDebugPrint(['a(1) = ' + VBCStr(a[1]) + ', a(3) = ' + VBCStr(a[3])], '');

  // An explicit lower bound is kept.
  VBDebugPrint(['b: ' + VBCStr(0) + ' To ' + VBCStr(2)], '');

  VBDebugPrint(['m: ' + VBCStr(1) + ' To ' + VBCStr(2) + ', ' + VBCStr(1) + ' To ' + VBCStr(3)], '');

  dyn := nil;
  dyn__lo := 1;
  System.SetLength(dyn, 2);
  dyn[1 - dyn__lo] := 'one';
  dyn[2 - dyn__lo] := 'two';
  VBDebugPrint(['dyn: ' + VBCStr(dyn__lo) + ' To ' + VBCStr(dyn__lo + System.High(dyn)) + ', ' + dyn[1 - dyn__lo] + ' ' + dyn[2 - dyn__lo]], '');

  // Array() follows Option Base too.
  v := VBArrayBase(1, ['p', 'q', 'r']);
  VBDebugPrint(['Array: ' + VBCStr(VBLBound(v, 1)) + ' To ' + VBCStr(VBUBound(v, 1)) + ', first ' + VBConcatText(v[1])], '');

  // Split always returns an array starting at 0.
  parts := VBSplit('x y', ' ');
  VBDebugPrint(['Split: ' + VBCStr(0) + ' To ' + VBCStr(System.High(parts)) + ', ' + parts[0]], '');
end;

end.
