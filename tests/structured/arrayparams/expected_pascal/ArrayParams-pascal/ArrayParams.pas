{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ArrayParams;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// A dynamic array field takes the rank its ReDim gives it.
type
  TGrid = record
    Cells: array of array of LongInt;
  end;
  TVBArrayOfGrid = array of TGrid;
// No ReDim gives it a rank: its use does (VB compiles it; it holds nothing).
var
  Unsized: array of array of LongInt;

procedure Grow(var b: TVBByteArray; var b__lo: LongInt; n: LongInt); forward;
procedure GrowTwice(var b: TVBByteArray; var b__lo: LongInt); forward;
procedure Replace(var b: TVBByteArray; var b__lo: LongInt; const src: array of Byte; src__lo: LongInt); forward;
procedure Clear(var b: TVBByteArray; var b__lo: LongInt; really: Boolean); forward;
function Reversed(const src: array of Byte; src__lo: LongInt): TVBByteArray; forward;
function Text(const b: array of Byte; b__lo: LongInt): string; forward;
procedure Twice(var v: Variant); forward;
procedure TwiceEach(const items: array of Variant); forward;
procedure Corner(const v: Variant); forward;

// Arrays are passed by reference: a parameter that a procedure resizes,
// erases or assigns whole is the caller's array.
procedure Grow(var b: TVBByteArray; var b__lo: LongInt; n: LongInt);
begin
  b__lo := 0;
  System.SetLength(b, (n - 1) + 1);
end;

// Resized only through Grow: the caller's array grows.
procedure GrowTwice(var b: TVBByteArray; var b__lo: LongInt);
begin
  Grow(b, b__lo, 2);
  Grow(b, b__lo, b__lo + System.High(b) + 3);
end;

procedure Replace(var b: TVBByteArray; var b__lo: LongInt; const src: array of Byte; src__lo: LongInt);
var
  _t1: LongInt;
begin
  if src__lo + System.High(src) > 2 then
  begin
    SetLength(b, Length(src));
    for _t1 := 0 to High(src) do
      b[_t1] := src[_t1];
    b__lo := src__lo;
  end;
end;

procedure Clear(var b: TVBByteArray; var b__lo: LongInt; really: Boolean);
begin
  if really then
    b := nil;
end;

// Only read here: a copy of it is made.
function Reversed(const src: array of Byte; src__lo: LongInt): TVBByteArray;
var
  r: TVBByteArray;
  i: LongInt;
  _t1: LongInt;
begin
  SetLength(r, Length(src));
  for _t1 := 0 to High(src) do
    r[_t1] := src[_t1];
  for i := 0 to System.High(r) do
    r[i] := src[src__lo + System.High(src) - i - src__lo];
  Result := r;
end;

function Text(const b: array of Byte; b__lo: LongInt): string;
var
  i: LongInt;
  s: string;
  _t1: LongInt;
begin
  _t1 := b__lo + System.High(b);
  i := b__lo;
  while i <= _t1 do
  begin
    s := s + ' ' + VBCStr(b[i - b__lo]);
    i := i + 1;
  end;
  Result := '(' + VBCStr(b__lo + System.High(b) - b__lo + 1) + ')' + s;
end;

// A ParamArray's element given to a ByRef parameter.
procedure Twice(var v: Variant);
begin
  v := VBVarMul(v, SmallInt(2));
  VBDebugPrint(['twice:', v], ';');
end;

procedure TwiceEach(const items: array of Variant);
var
  i: LongInt;
  _t1: LongInt;
  _t2: Variant;
begin
  _t1 := System.High(items);
  i := 0;
  while i <= _t1 do
  begin
    _t2 := items[i];
    Twice(_t2);
    i := i + 1;
  end;
end;

// A fixed array of two dimensions given as a Variant keeps its bounds.
procedure Corner(const v: Variant);
begin
  VBDebugPrint(['corner:', VBLBound(v, 2), VBUBound(v, 2), v[1, 3]], ';;;');
end;

procedure Main;
var
  a: TVBByteArray;
  c: TVBByteArray;
  i: LongInt;
  g: array[0..1] of TGrid;
  r: LongInt;
  k: LongInt;
  m: array[0..1, 1..3] of LongInt;
  _t1: LongInt;
  _t2: LongInt;
  _t3: LongInt;
  _t4: LongInt;
  _t5: Variant;
  _t6: LongInt;
  _t7: LongInt;
begin
  FillChar(g, SizeOf(g), 0);
  FillChar(m, SizeOf(m), 0);
  a := nil;
  System.SetLength(a, 1);
  _t1 := 0;
  GrowTwice(a, _t1);
  for i := 0 to System.High(a) do
    a[i] := VBCByte(i * 10 + 1);
  VBDebugPrint(['grown:', Text(a, 0)], ';');
  c := Reversed(a, 0);
  VBDebugPrint(['reversed:', Text(c, 0)], ';');
  c := nil;
  System.SetLength(c, 2);
  _t2 := 0;
  Replace(c, _t2, a, 0);
  VBDebugPrint(['replaced:', Text(c, 0)], ';');
  _t3 := 0;
  Clear(c, _t3, False);
  VBDebugPrint(['kept:', Text(c, 0)], ';');
  _t4 := 0;
  Clear(c, _t4, True);
  // Erased, the array grows again from nothing: its element is 0.
  System.SetLength(c, 1);
  VBDebugPrint(['erased:', Text(c, 0)], ';');
  TwiceEach([SmallInt(4), 2.5]);
  g[1].Cells := nil;
  System.SetLength(g[1].Cells, 3, 4);
  for r := 1 to 2 do
  begin
    for k := 1 to 3 do
      g[1].Cells[r, k] := r * 10 + k;
  end;
  VBDebugPrint(['grid:', g[1].Cells[2, 3], VBDynUBound(System.High(g[1].Cells[0]), 0)], ';;');
  if System.High(a) < 0 then
    VBDebugPrint([Unsized[1, 2]], '');
  m[1, 3] := 9;
  try
    _t5 := VarArrayCreate([0, 1, 1, 3], varInteger);
    for _t6 := 0 to 1 do for _t7 := 1 to 3 do _t5[_t6, _t7] := m[_t6, _t7];
    Corner(_t5);
  finally
    _t5 := Unassigned;
  end;
end;

end.
