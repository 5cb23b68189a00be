{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Pointers;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// The usual declaration; kernel32 exists only on Windows, but the copy runs
// everywhere.
// The same routine under another name, taking addresses by value.
type
  TPoint = record
    X: LongInt;
    Y: LongInt;
  end;
  TVBArrayOfPoint = array of TPoint;
// Zeroing and filling go through kernel32 too.
type
  TDoubleBits = record
    D: Double;
  end;
  TVBArrayOfDoubleBits = array of TDoubleBits;
type
  TTwoLongs = record
    Lo: LongInt;
    Hi: LongInt;
  end;
  TVBArrayOfTwoLongs = array of TTwoLongs;
type
  TMixed = record
    Tag: Byte;
    Value: Double;
    Count: SmallInt;
  end;
  TVBArrayOfMixed = array of TMixed;
// Holds an address: assigned from VarPtr below.
var
  gAddress: NativeInt;
// VB6 code's stand-in for VBA7's pointer-sized LongPtr: an Enum of that
// name, whose variables hold addresses.
const
  // Enum LongPtr
  _ = 0;

function AddressValue(Address: NativeInt): NativeInt; forward;
function PeekLong(Address: NativeInt): LongInt; forward;
function AddressOfLong(var X: LongInt): NativeInt; forward;
function Callback(Code: LongInt): LongInt; stdcall; forward;

// CopyMemory (RtlMoveMemory): calls are Pascal's Move or FillChar

// MoveBytes (RtlMoveMemory): calls are Pascal's Move or FillChar

// ZeroMemory (RtlZeroMemory): calls are Pascal's Move or FillChar

// FillMemory (RtlFillMemory): calls are Pascal's Move or FillChar

// AddressOf can only stand in an argument list: this gives its value back.
function AddressValue(Address: NativeInt): NativeInt;
begin
  Result := Address;
end;

// Reads the Long at an address, given ByVal.
function PeekLong(Address: NativeInt): LongInt;
begin
  Result := 0;
  System.Move(PByte(NativeInt(Address))^, Result, 4);
end;

function AddressOfLong(var X: LongInt): NativeInt;
begin
  Result := NativeInt(@X);
end;

function Callback(Code: LongInt): LongInt; stdcall;
begin
  Result := Code * 2;
end;

procedure Main;
var
  a: LongInt;
  b: LongInt;
  p: NativeInt;
  q: NativeInt;
  w: SmallInt;
  by: array[0..3] of Byte;
  arr: array[0..2] of LongInt;
  r1: TPoint;
  r2: TPoint;
  m1: TMixed;
  m2: TMixed;
  s: string;
  e_: string;
  db: TDoubleBits;
  tl: TTwoLongs;
  Where: NativeInt;
  Text: string;
  Code: SmallInt;
begin
  b := 0;
  w := 0;
  FillChar(by, SizeOf(by), 0);
  FillChar(arr, SizeOf(arr), 0);
  FillChar(r1, SizeOf(r1), 0);
  FillChar(r2, SizeOf(r2), 0);
  FillChar(m1, SizeOf(m1), 0);
  FillChar(m2, SizeOf(m2), 0);
  FillChar(db, SizeOf(db), 0);
  FillChar(tl, SizeOf(tl), 0);
  Code := 0;
  a := 123456;
  System.Move(a, b, 4);
  VBDebugPrint(['Long copied: ' + VBCStr(b)], '');
  a := -2;
  System.Move(a, b, 4);
  VBDebugPrint(['by address: ' + VBCStr(b)], '');
  a := 77;
  p := NativeInt(@a);
  System.Move(PByte(NativeInt(p))^, b, 4);
  VBDebugPrint(['through p: ' + VBCStr(b)], '');

  // A Long's bytes are little-endian: &H12345678 is 78 56 34 12.
  a := 305419896;
  System.Move(a, by[0], 4);
  VBDebugPrint(['bytes: ' + VBHex(by[0]) + ' ' + VBHex(by[1]) + ' ' + VBHex(by[2]) + ' ' + VBHex(by[3])], '');
  by[0] := 1;
  by[1] := 2;
  by[2] := 0;
  by[3] := 0;
  System.Move(by[0], b, 4);
  VBDebugPrint(['from bytes: ' + VBCStr(b)], '');

  FillChar(by[0], 4, 255);
  System.Move(by[0], b, 4);
  VBDebugPrint(['filled: ' + VBCStr(b)], '');
  FillChar(by[1], 3, 0);
  System.Move(by[0], b, 4);
  VBDebugPrint(['zeroed: ' + VBCStr(b)], '');

  r1.X := 3;

  r1.Y := -4;
  System.Move(r1, r2, 8);
  VBDebugPrint(['record: ' + VBCStr(r2.X) + ' ' + VBCStr(r2.Y)], '');
  m1.Tag := 9;
  m1.Value := 2.5;
  m1.Count := -1;
  System.Move(m1, m2, 16);
  VBDebugPrint(['mixed record: ' + VBCStr(m2.Tag) + ' ' + VBCStr(m2.Value) + ' ' + VBCStr(m2.Count) + ' (' + VBCStr(16) + ' bytes)'], '');

  // Elements of a Long array are 4 bytes apart.
  VBDebugPrint(['element step: ' + VBCStr(NativeInt(@arr[1]) - NativeInt(@arr[0]))], '');
  arr[1] := 5;
  arr[2] := 99;
  q := NativeInt(@arr[0]) + 8;
  System.Move(PByte(NativeInt(q))^, b, 4);
  VBDebugPrint(['arr(2) at +8: ' + VBCStr(b)], '');
  System.Move(arr[1], b, 4);
  VBDebugPrint(['ByVal Declare: ' + VBCStr(b)], '');

  // LSet copies a record's bytes into another: 1.0 is &H3FF00000 00000000.
  db.D := 1;
  System.Move(db, tl, 8);
  VBDebugPrint(['LSet: ' + VBHex(tl.Hi) + ' ' + VBCStr(tl.Lo)], '');

  a := 31;
  VBDebugPrint(['peek: ' + VBCStr(PeekLong(NativeInt(@arr[2]))) + ' ' + VBCStr(PeekLong(AddressOfLong(a)))], '');

  gAddress := NativeInt(@arr[2]);
  b := 0;
  System.Move(PByte(NativeInt(gAddress))^, b, 4);
  VBDebugPrint(['module-level address: ' + VBCStr(b)], '');

  // StrPtr of an empty string is 0 (vbNullString); otherwise it points at
  // the characters: "h" is 104.
  VBDebugPrint(['StrPtr empty: ' + VBCStr(VBStrPtr(e_) = 0)], '');
  s := 'hi';
  System.Move(PByte(NativeInt(VBStrPtr(s)))^, w, 2);
  VBDebugPrint(['first char: ' + VBCStr(w) + ' ' + VBCStr(VBStrPtr(s) <> 0)], '');

  // A String given ByVal goes to the routine as an ANSI copy, which comes
  // back into the String after the call.
  s := VBSpace(2);
  by[0] := 72;
  by[1] := 105;
  VBMoveToAnsi(s, by[0], 2);
  VBDebugPrint(['into ANSI string: [' + s + ']'], '');
  VBMoveFromAnsi('AB', by[0], 3);
  VBDebugPrint(['from ANSI string: ' + VBCStr(by[0]) + ' ' + VBCStr(by[1]) + ' ' + VBCStr(by[2])], '');

  p := AddressValue(NativeInt(@Callback));
  VBDebugPrint(['AddressOf: ' + VBCStr(p <> 0) + ' ' + VBCStr(Callback(21))], '');
  Text := 'xyz';
  Where := VBStrPtr(Text);
  System.Move(PByte(NativeInt(Where + 2))^, Code, 2);
  VBDebugPrint(['LongPtr: ' + VBCStr(Where <> 0) + ' ' + VBCStr(Code)], '');
end;

end.
