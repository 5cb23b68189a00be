{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit RecordIO;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

type
  TItem = record
    Id: SmallInt;
    Flag: Byte;
    Amount: Double;
    Code: string;
    Name: string;
    Ok: Boolean;
  end;
  TVBArrayOfItem = array of TItem;
type
  TByteLong = record
    B: Byte;
    L: LongInt;
  end;
  TVBArrayOfByteLong = array of TByteLong;
type
  TIntByte = record
    I: SmallInt;
    B: Byte;
  end;
  TVBArrayOfIntByte = array of TIntByte;
type
  TByteFixed = record
    B: Byte;
    S: string;
  end;
  TVBArrayOfByteFixed = array of TByteFixed;
type
  TNested = record
    B: Byte;
    Inner: TByteLong;
  end;
  TVBArrayOfNested = array of TNested;
type
  TWithArray = record
    V: array[1..3] of SmallInt;
    B: Byte;
  end;
  TVBArrayOfWithArray = array of TWithArray;
type
  TWide = record
    C: Currency;
    D: TDateTime;
    B: Byte;
  end;
  TVBArrayOfWide = array of TWide;

function HexBytes(const Path: string): string; forward;

// The file's bytes in hex, two digits each.
function HexBytes(const Path: string): string;
var
  f: SmallInt;
  b: TVBByteArray;
  i: LongInt;
  t: string;
  _t1: LongInt;
begin
  f := VBFreeFile;
  VBOpen(f, Path, vbModeBinary);
  b := nil;
  System.SetLength(b, (VBLOF(f) - 1) + 1);
  VBGetBytes(f, 1, Pointer(b)^, System.Length(b) * SizeOf(b[0]));
  VBClose([f]);
  _t1 := System.High(b);
  i := 0;
  while i <= _t1 do
  begin
    t := t + VBRight('0' + VBHex(b[i]), 2);
    i := i + 1;
  end;
  Result := t;
end;

procedure Main;
var
  it: TItem;
  back: TItem;
  bl: TByteLong;
  ib: TIntByte;
  bf: TByteFixed;
  n: TNested;
  wa: TWithArray;
  w: TWide;
  i: SmallInt;
  d: Double;
  c: Currency;
  path: string;
  pair: array[0..1] of TByteFixed;
  flags: array[0..1] of Boolean;
  many: TVBArrayOfIntByte;
  _t1: LongInt;
begin
  FillChar(it, SizeOf(it), 0);
  it.Code := StringOfChar(#0, 4);
  FillChar(back, SizeOf(back), 0);
  back.Code := StringOfChar(#0, 4);
  FillChar(bl, SizeOf(bl), 0);
  FillChar(ib, SizeOf(ib), 0);
  FillChar(bf, SizeOf(bf), 0);
  bf.S := StringOfChar(#0, 3);
  FillChar(n, SizeOf(n), 0);
  FillChar(wa, SizeOf(wa), 0);
  FillChar(w, SizeOf(w), 0);
  i := 0;
  d := 0;
  c := 0;
  FillChar(pair, SizeOf(pair), 0);
  pair[0].S := StringOfChar(#0, 3);
  pair[1].S := StringOfChar(#0, 3);
  FillChar(flags, SizeOf(flags), 0);
  FillChar(many, SizeOf(many), 0);
  // Len is the size in a file (no padding, String * n as n bytes, a
  // String counted as its 4-byte pointer); LenB the size in memory: each
  // member at a multiple of its size up to 4 (a Double at a multiple of 4),
  // a String * n as UTF-16, the whole padded to its largest alignment.
  VBDebugPrint(['Item: ' + VBCStr(21) + ' ' + VBCStr(28)], '');
  VBDebugPrint(['ByteLong: ' + VBCStr(5) + ' ' + VBCStr(8)], '');
  VBDebugPrint(['IntByte: ' + VBCStr(3) + ' ' + VBCStr(4)], '');
  VBDebugPrint(['ByteFixed: ' + VBCStr(4) + ' ' + VBCStr(7)], '');
  VBDebugPrint(['Nested: ' + VBCStr(6) + ' ' + VBCStr(12)], '');
  VBDebugPrint(['WithArray: ' + VBCStr(7) + ' ' + VBCStr(8)], '');
  VBDebugPrint(['Wide: ' + VBCStr(17) + ' ' + VBCStr(20)], '');
  // Of a variable of a fixed-size type, Len is its size.
  VBDebugPrint(['scalars: ' + VBCStr(2) + ' ' + VBCStr(8) + ' ' + VBCStr(8)], '');

  // A String * n member starts as n Chr(0).
  VBDebugPrint(['fresh Code: ' + VBCStr(VBLen(it.Code)) + ' ' + VBCStr(VBAsc(it.Code))], '');

  it.Id := 258;
  it.Flag := 255;
  it.Amount := 1.5;
  it.Code := VBFixStr('ab', 4);
  it.Name := 'xyz';
  it.Ok := True;
  path := 'recordio.bin';
  if VBDir(path) <> '' then
    VBKill(path);
  VBOpen(1, path, vbModeBinary);
  VBRecordBegin(1, vbCurrentRecord);
  VBPut(1, vbCurrentRecord, it.Id);
  VBPut(1, vbCurrentRecord, it.Flag);
  VBPut(1, vbCurrentRecord, it.Amount);
  VBPutFixed(1, vbCurrentRecord, it.Code, 4);
  VBPut(1, vbCurrentRecord, it.Name);
  VBPut(1, vbCurrentRecord, it.Ok);
  VBRecordEnd(1);
  VBClose([1]);
  // Member by member: 0201, FF, the Double 1.5, "ab  ", the String's
  // 2-byte length and its bytes, True as FFFF.
  VBDebugPrint(['Binary: ' + VBCStr(VBFileLen(path)) + ' ' + HexBytes(path)], '');
  VBOpen(1, path, vbModeBinary);
  VBRecordBegin(1, 1);
  VBGet(1, vbCurrentRecord, back.Id);
  VBGet(1, vbCurrentRecord, back.Flag);
  VBGet(1, vbCurrentRecord, back.Amount);
  VBGetFixed(1, vbCurrentRecord, back.Code, 4);
  VBGet(1, vbCurrentRecord, back.Name);
  VBGet(1, vbCurrentRecord, back.Ok);
  VBRecordEnd(1);
  VBClose([1]);
  VBDebugPrint(['read: ' + VBCStr(back.Id) + ' ' + VBCStr(back.Flag) + ' ' + VBCStr(back.Amount) + ' [' + back.Code + '] ' + back.Name + ' ' + VBCStr(back.Ok)], '');

  // An array of records goes element by element, member by member; a
  // Boolean is two bytes.
  pair[0].B := 1;
  pair[0].S := VBFixStr('ab', 3);
  pair[1].B := 2;
  pair[1].S := VBFixStr('xyz', 3);
  flags[0] := True;
  VBKill(path);
  VBOpen(1, path, vbModeBinary);
  VBRecordBegin(1, vbCurrentRecord);
  VBPut(1, vbCurrentRecord, pair[0].B);
  VBPutFixed(1, vbCurrentRecord, pair[0].S, 3);
  VBPut(1, vbCurrentRecord, pair[1].B);
  VBPutFixed(1, vbCurrentRecord, pair[1].S, 3);
  VBRecordEnd(1);
  VBRecordBegin(1, vbCurrentRecord);
  VBPut(1, vbCurrentRecord, flags[0]);
  VBPut(1, vbCurrentRecord, flags[1]);
  VBRecordEnd(1);
  VBClose([1]);
  VBDebugPrint(['arrays: ' + HexBytes(path)], '');

  many := nil;
  System.SetLength(many, 2);
  many[0].I := 1;
  many[0].B := 2;
  many[1].I := -1;
  many[1].B := 3;
  VBKill(path);
  VBOpen(1, path, vbModeBinary);
  VBRecordBegin(1, vbCurrentRecord);
  for _t1 := 0 to System.High(many) do
  begin
    VBPut(1, vbCurrentRecord, many[_t1].I);
    VBPut(1, vbCurrentRecord, many[_t1].B);
  end;
  VBRecordEnd(1);
  VBClose([1]);
  VBDebugPrint(['dynamic: ' + HexBytes(path)], '');

  // In a Random file each record starts at a multiple of Len; the last
  // one is not padded: 30 + 25 bytes.
  VBKill(path);
  VBOpen(1, path, vbModeRandom, vbAccessDefault, vbLockDefault, 30);
  VBRecordBegin(1, 1);
  VBPut(1, vbCurrentRecord, it.Id);
  VBPut(1, vbCurrentRecord, it.Flag);
  VBPut(1, vbCurrentRecord, it.Amount);
  VBPutFixed(1, vbCurrentRecord, it.Code, 4);
  VBPut(1, vbCurrentRecord, it.Name);
  VBPut(1, vbCurrentRecord, it.Ok);
  VBRecordEnd(1);
  it.Id := 7;
  it.Name := 'second';
  VBRecordBegin(1, 2);
  VBPut(1, vbCurrentRecord, it.Id);
  VBPut(1, vbCurrentRecord, it.Flag);
  VBPut(1, vbCurrentRecord, it.Amount);
  VBPutFixed(1, vbCurrentRecord, it.Code, 4);
  VBPut(1, vbCurrentRecord, it.Name);
  VBPut(1, vbCurrentRecord, it.Ok);
  VBRecordEnd(1);
  VBDebugPrint(['Random: ' + VBCStr(VBLOF(1))], '');
  VBRecordBegin(1, 2);
  VBGet(1, vbCurrentRecord, back.Id);
  VBGet(1, vbCurrentRecord, back.Flag);
  VBGet(1, vbCurrentRecord, back.Amount);
  VBGetFixed(1, vbCurrentRecord, back.Code, 4);
  VBGet(1, vbCurrentRecord, back.Name);
  VBGet(1, vbCurrentRecord, back.Ok);
  VBRecordEnd(1);
  VBDebugPrint(['record 2: ' + VBCStr(back.Id) + ' ' + back.Name + ' [' + back.Code + ']'], '');
  VBRecordBegin(1, 1);
  VBGet(1, vbCurrentRecord, back.Id);
  VBGet(1, vbCurrentRecord, back.Flag);
  VBGet(1, vbCurrentRecord, back.Amount);
  VBGetFixed(1, vbCurrentRecord, back.Code, 4);
  VBGet(1, vbCurrentRecord, back.Name);
  VBGet(1, vbCurrentRecord, back.Ok);
  VBRecordEnd(1);
  VBDebugPrint(['record 1: ' + VBCStr(back.Id) + ' ' + back.Name], '');
  VBClose([1]);
  VBKill(path);
end;

end.
