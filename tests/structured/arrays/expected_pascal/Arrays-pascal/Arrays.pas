{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Arrays;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

type
  TPerson = record
    Name: string;
    Age: SmallInt;
  end;
  TVBArrayOfPerson = array of TPerson;

procedure Fill(var values: array of LongInt; values__lo: LongInt; start: LongInt); forward;
function Total(const values: array of LongInt; values__lo: LongInt): LongInt; forward;
function Show(const values: array of LongInt; values__lo: LongInt): string; forward;

// Arrays are always passed by reference: Fill writes into the caller's
// array.
procedure Fill(var values: array of LongInt; values__lo: LongInt; start: LongInt);
var
  i: LongInt;
begin
  for i := VBDynLBound(System.High(values), values__lo) to VBDynUBound(System.High(values), values__lo) do
    values[i - values__lo] := start + i;
end;

function Total(const values: array of LongInt; values__lo: LongInt): LongInt;
var
  i: LongInt;
  _t1: LongInt;
begin
  Result := 0;
  _t1 := VBDynUBound(System.High(values), values__lo);
  i := VBDynLBound(System.High(values), values__lo);
  while i <= _t1 do
  begin
    Result := Result + values[i - values__lo];
    i := i + 1;
  end;
end;

function Show(const values: array of LongInt; values__lo: LongInt): string;
var
  i: LongInt;
  s: string;
  _t1: LongInt;
begin
  _t1 := VBDynUBound(System.High(values), values__lo);
  i := VBDynLBound(System.High(values), values__lo);
  while i <= _t1 do
  begin
    s := s + VBCStr(values[i - values__lo]) + ' ';
    i := i + 1;
  end;
  Result := '(' + VBCStr(VBDynLBound(System.High(values), values__lo)) + ' To ' + VBCStr(VBDynUBound(System.High(values), values__lo)) + ') ' + s;
end;

procedure Main;
var
  a: array[1..5] of LongInt;
  b: array[-2..2] of SmallInt;
  c: array[0..3] of string;
  dyn: TVBLongArray;
  dyn__lo: LongInt;
  m: array[1..3, 1..4] of LongInt;
  people: array[1..2] of TPerson;
  i: SmallInt;
  j: SmallInt;
  s: string;
  v: Variant;
  _t1: LongInt;
  _t2: Variant;
  _t3: Variant;
begin
  FillChar(a, SizeOf(a), 0);
  FillChar(b, SizeOf(b), 0);
  FillChar(c, SizeOf(c), 0);
  dyn__lo := 0;
  FillChar(m, SizeOf(m), 0);
  FillChar(people, SizeOf(people), 0);
  Fill(a, 1, 10);
  VBDebugPrint([Show(a, 1)], '');
  VBDebugPrint(['Total: ' + VBCStr(Total(a, 1))], '');

  for i := -2 to 2 do
    b[i] := VBCInt(i * i);
  VBDebugPrint(['b: ' + VBCStr(-2) + ' To ' + VBCStr(2) + ', b(-2) = ' + VBCStr(b[-2]) + ', b(0) = ' + VBCStr(b[0])], '');

  // Dim c(3) means 0 To 3: four elements, as Option Base is 0.
  VBDebugPrint(['c: ' + VBCStr(0) + ' To ' + VBCStr(3) + ', c(3) = [' + c[3] + ']'], '');

  dyn := nil;
  dyn__lo := 0;
  System.SetLength(dyn, 3);
  dyn[0 - dyn__lo] := 7;
  dyn[1 - dyn__lo] := 8;
  dyn[2 - dyn__lo] := 9;
  // Preserve keeps the old elements; the new ones start at zero.
  dyn__lo := 0;
  System.SetLength(dyn, 5);
  VBDebugPrint(['Preserve: ' + Show(dyn, dyn__lo)], '');
  // Without Preserve, ReDim clears every element.
  dyn := nil;
  dyn__lo := 1;
  System.SetLength(dyn, 3);
  VBDebugPrint(['ReDim: ' + Show(dyn, dyn__lo)], '');

  for i := 1 to 3 do
  begin
    for j := 1 to 4 do
      m[i, j] := i * 10 + j;
  end;
  VBDebugPrint(['m: ' + VBCStr(3) + ' x ' + VBCStr(4) + ', LBound(m, 2) = ' + VBCStr(1)], '');
  VBDebugPrint(['m(2, 3) = ' + VBCStr(m[2, 3]) + ', m(3, 4) = ' + VBCStr(m[3, 4])], '');

  // Erase on a fixed array resets the elements; on a dynamic array it
  // frees the storage, so it must be dimensioned again.
  Finalize(a);
  FillChar(a, SizeOf(a), 0);
  VBDebugPrint(['after Erase: a(3) = ' + VBCStr(a[3]) + ', UBound ' + VBCStr(5)], '');
  dyn := nil;
  dyn := nil;
  dyn__lo := 0;
  System.SetLength(dyn, 2);
  dyn[1 - dyn__lo] := 5;
  VBDebugPrint(['again: ' + Show(dyn, dyn__lo)], '');

  people[1].Name := 'Ann';

  people[1].Age := 31;
  people[2].Name := 'Bob';
  people[2].Age := 27;
  for i := 1 to 2 do
    VBDebugPrint([people[i].Name + ' is ' + VBCStr(people[i].Age)], '');
  people[2] := people[1];
  people[1].Age := 40;
  // Assigning a Type copies it: people(2) kept the old age.
  VBDebugPrint([people[2].Name + ' ' + VBCStr(people[2].Age) + ', ' + VBCStr(people[1].Age)], '');

  v := VBArray([SmallInt(1), 'two', 3.5]);
  VBDebugPrint(['Array: ' + VBCStr(VBLBound(v, 1)) + ' To ' + VBCStr(VBUBound(v, 1)) + ', v(1) = ' + VBConcatText(v[1]) + ', ' + VBTypeName(v)], '');
  s := '';
  _t2 := VBArray(['x', 'y', 'z']);
  for _t1 := VBEachLow(_t2) to VBEachHigh(_t2) do
  begin
    _t3 := VBEachItem(_t2, _t1); v := _t3; _t3 := Unassigned;
    s := s + VBConcatText(v);
  end;
  _t2 := Unassigned;
  VBDebugPrint(['For Each over Array(): ' + s], '');
  v := VBArray([]);
  VBDebugPrint(['empty Array(): UBound ' + VBCStr(VBUBound(v, 1))], '');
  VBDebugPrint(['IsArray: ' + VBCStr(VBIsArray(v)) + ' ' + VBCStr(VBIsArray(s))], '');
end;

end.
