{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit WholeArrays;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Append(var items: TVBStringArray; var items__lo: LongInt; const item: string); forward;
function Count(const items: array of string; items__lo: LongInt): LongInt; forward;
procedure Describe(const &label: string; const v: Variant); forward;
function Sum(const v: Variant): Double; forward;
procedure SaveBytes(const path: string; const data: array of Byte; data__lo: LongInt); forward;
procedure LoadBytes(const path: string; var data: array of Byte; data__lo: LongInt); forward;
function Joined(const parts: array of Variant): string; forward;

// a() with empty parentheses names the whole array.
procedure Append(var items: TVBStringArray; var items__lo: LongInt; const item: string);
begin
  items__lo := 0;
  System.SetLength(items, (items__lo + System.High(items) + 1) + 1);
  items[items__lo + System.High(items) - items__lo] := item;
end;

function Count(const items: array of string; items__lo: LongInt): LongInt;
begin
  Result := items__lo + System.High(items) - items__lo + 1;
end;

// An array given to a Variant parameter arrives as a Variant array of its
// element type, with the array's own bounds.
procedure Describe(const &label: string; const v: Variant);
var
  i: LongInt;
  s: string;
  _t1: LongInt;
begin
  if not VBIsArray(v) then
  begin
    VBDebugPrint([&label, ': not an array'], ';');
    Exit;
  end;
  _t1 := VBUBound(v, 1);
  i := VBLBound(v, 1);
  while i <= _t1 do
  begin
    s := s + ' ' + VBConcatText(v[i]);
    i := i + 1;
  end;
  VBDebugPrint([&label, ': ', VBTypeName(v), ' ', VBLBound(v, 1), 'To', VBUBound(v, 1), ':', s], ';;;;;;;;');
end;

function Sum(const v: Variant): Double;
var
  x: Variant;
  _t1: LongInt;
  _t2: Variant;
  _t3: Variant;
begin
  Result := 0;
  _t2 := v;
  for _t1 := VBEachLow(_t2) to VBEachHigh(_t2) do
  begin
    _t3 := VBEachItem(_t2, _t1); x := _t3; _t3 := Unassigned;
    Result := VBCDbl(VBVarAdd(Result, x));
  end;
  _t2 := Unassigned;
end;

// Put and Get of an array parameter: its elements' bytes.
procedure SaveBytes(const path: string; const data: array of Byte; data__lo: LongInt);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, path, vbModeBinary);
  VBPutBytes(f, vbCurrentRecord, PByte(@data)^, System.Length(data) * SizeOf(data[0]));
  VBClose([f]);
end;

procedure LoadBytes(const path: string; var data: array of Byte; data__lo: LongInt);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, path, vbModeBinary);
  VBGetBytes(f, vbCurrentRecord, PByte(@data)^, System.Length(data) * SizeOf(data[0]));
  VBClose([f]);
end;

// A ParamArray is a Variant array too.
function Joined(const parts: array of Variant): string;
begin
  Result := VBJoin(VBArrayToVar(parts, 0), '-') + ' ' + VBTypeName(VBArrayToVar(parts, 0)) + VBCStr(System.High(parts));
end;

procedure Main;
var
  words: TVBStringArray;
  w: Variant;
  bytes: array[1..3] of Byte;
  longs: TVBLongArray;
  names: array[0..2] of string;
  flags: array[0..1] of Boolean;
  back: TVBByteArray;
  v: Variant;
  _t1: LongInt;
  _t2: LongInt;
  _t3: LongInt;
begin
  FillChar(bytes, SizeOf(bytes), 0);
  FillChar(names, SizeOf(names), 0);
  FillChar(flags, SizeOf(flags), 0);
  words := VBSplit('red,green,blue', ',');
  _t1 := 0;
  Append(words, _t1, 'cyan');
  VBDebugPrint(['words:', System.High(words), Count(words, 0)], ';;');
  for _t2 := System.Low(words) to System.High(words) do
  begin
    w := words[_t2];
    VBDebugPrint([w, ' '], ';;');
  end;
  VBDebugPrint([], '');
  words := nil;
  words := nil;
  System.SetLength(words, 1);
  _t3 := 0;
  Append(words, _t3, 'after');
  VBDebugPrint(['Erase:', Count(words, 0), words[0] = '', words[1]], ';;;');

  bytes[1] := 10;
  bytes[2] := 20;
  bytes[3] := 255;
  Describe('bytes', VBArrayToVar(bytes, 1));
  Describe('bytes()', VBArrayToVar(bytes, 1));

  longs := nil;
  System.SetLength(longs, 3);
  longs[0] := -1;
  longs[1] := 70000;
  longs[2] := 5;
  Describe('longs', VBArrayToVar(longs, 0));
  VBDebugPrint(['sum:', Sum(VBArrayToVar(longs, 0))], ';');

  names[0] := 'a';
  names[1] := 'b';
  names[2] := 'c';
  Describe('names', VBArrayToVar(names, 0));
  Describe('number', SmallInt(5));

  flags[1] := True;
  Describe('flags', VBArrayToVar(flags, 0));

  if VBDir('wholearrays.bin') <> '' then
    VBKill('wholearrays.bin');
  SaveBytes('wholearrays.bin', bytes, 1);
  back := nil;
  System.SetLength(back, 3);
  LoadBytes('wholearrays.bin', back, 0);
  VBDebugPrint(['file:', VBFileLen('wholearrays.bin'), back[0], back[2]], ';;;');
  VBKill('wholearrays.bin');

  VBDebugPrint([Joined(['x', SmallInt(2), True])], '');

  v := VBArrayToVar(longs, 0);
  VBDebugPrint(['VarType:', VBVarType(v), VBVarType(VBArrayToVar(names, 0))], ';;');
end;

end.
