{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ByteStr;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

function Bytes(const b: array of Byte; b__lo: LongInt): string; forward;
procedure FromVariant; forward;

// Prints the bytes of a byte array, space separated.
function Bytes(const b: array of Byte; b__lo: LongInt): string;
var
  i: LongInt;
  t: string;
  _t1: LongInt;
begin
  _t1 := b__lo + System.High(b);
  i := b__lo;
  while i <= _t1 do
  begin
    t := t + ' ' + VBCStr(b[i - b__lo]);
    i := i + 1;
  end;
  Result := VBMid(t, 2);
end;

procedure Main;
var
  s: string;
  b: TVBByteArray;
  f: string;
  names: array[0..99] of string;
  dyn: TVBStringArray;
begin
  f := StringOfChar(#0, 5);
  FillChar(names, SizeOf(names), 0);
  VBFixedInit(names, 3);
  // VB's strings are UTF-16: LenB counts two bytes per character.
  VBDebugPrint(['LenB: ' + VBCStr(VBLenB('ab')) + ' ' + VBCStr(VBLenB('')) + ' ' + VBCStr(VBLen('ab'))], '');
  // The B functions count bytes: byte 3 of "abc" is the low byte of "b",
  // byte 4 its high byte (0).
  VBDebugPrint(['MidB: [' + VBMidB('abc', 3, 2) + '] [' + VBMidB('abcd', 5) + ']'], '');
  VBDebugPrint(['LeftB/RightB: [' + VBLeftB('abc', 4) + '] [' + VBRightB('abc', 2) + ']'], '');
  // AscB is the low byte of the first character: &H4E2D gives &H2D.
  VBDebugPrint(['AscB: ' + VBCStr(VBAscB('A')) + ' ' + VBCStr(VBAscB(VBChrW(20013))) + ' ' + VBCStr(VBAscB(VBChrB(200)))], '');
  // InStrB gives byte positions: "c" starts at byte 5.
  VBDebugPrint(['InStrB: ' + VBCStr(VBInStrB('abc', 'c')) + ' ' + VBCStr(VBInStrB('abc', 'b')) + ' ' + VBCStr(VBInStrB(4, 'abcb', 'b')) + ' ' + VBCStr(VBInStrB('abc', 'x')) + ' ' + VBCStr(VBInStrB(2, 'abc', ''))], '');

  // StrConv to ANSI packs one byte per character: 3 bytes for "abc".
  VBDebugPrint(['ANSI LenB: ' + VBCStr(System.Length(VBAnsiBytes('abc')))], '');
  s := VBStrConv('abcd', VBCInt(vbFromUnicode));
  VBDebugPrint(['packed: ' + VBCStr(VBLenB(s)) + ' ' + VBCStr(VBLen(s)) + ' ' + VBCStr(VBAscB(s)) + ' ' + VBCStr(VBAscB(VBMidB(s, 2)))], '');
  VBDebugPrint(['back: ' + VBStrConv(s, VBCInt(vbUnicode)) + ' ' + VBStrConv(VBStrConv('caf' + VBChrW(233), VBCInt(vbFromUnicode)), VBCInt(vbUnicode))], '');
  VBDebugPrint(['case: ' + VBStrConv('hello big WORLD', VBCInt(vbProperCase)) + ' ' + VBStrConv('Ab', VBCInt(vbUpperCase)) + VBStrConv('Ab', VBCInt(vbLowerCase))], '');

  // A byte array takes a string's bytes, low byte first.
  b := VBStrToBytes('ab');
  VBDebugPrint(['b = "ab": ' + VBCStr(System.High(b)) + ': ' + Bytes(b, 0)], '');
  b[0] := 65;
  s := VBBytesToStr(b);
  VBDebugPrint(['s = b: ' + s], '');
  // The euro sign is U+20AC: bytes &HAC &H20; in Windows-1252 it is 128.
  b := VBStrToBytes(VBChrW(8364));
  VBDebugPrint(['euro UTF-16: ' + Bytes(b, 0)], '');
  b := VBAnsiBytes(VBChrW(8364) + 'xyz');
  VBDebugPrint(['euro ANSI: ' + VBCStr(System.High(b)) + ': ' + Bytes(b, 0)], '');
  VBDebugPrint(['from ANSI: ' + VBAnsiToStr(b) + ' ' + VBCStr(VBLen(VBAnsiToStr(b)))], '');

  // Asc is the ANSI code, AscW the UTF-16 unit as an Integer: above
  // &H7FFF it is negative.
  VBDebugPrint(['Asc: ' + VBCStr(VBAsc(VBChrW(8364))) + ' ' + VBCStr(VBAscW(VBChr(128))) + ' ' + VBCStr(VBAscW(VBChrW(-32768))) + ' ' + VBCStr(VBAscW(VBChrW(-1)))], '');

  // A fixed-length string starts as five Chr(0); assignment pads with
  // spaces or cuts.
  VBDebugPrint(['fixed: ' + VBCStr(VBLen(f)) + ' ' + VBCStr(VBAsc(f)) + ' ' + VBCStr(VBAsc(VBRight(f, 1)))], '');
  f := VBFixStr('abc', 5);
  VBDebugPrint(['fixed: [' + f + ']'], '');
  f := VBFixStr('abcdefg', 5);
  VBDebugPrint(['fixed: [' + f + ']'], '');
  // So does each element of an array of them, also after Erase.
  names[1] := VBFixStr('abcd', 3);
  VBDebugPrint(['array: ' + VBCStr(VBLen(names[99])) + ' ' + VBCStr(VBAsc(names[99])) + ' [' + names[1] + ']'], '');
  Finalize(names);
  FillChar(names, SizeOf(names), 0);
  VBFixedInit(names, 3);
  VBDebugPrint(['erased: ' + VBCStr(VBLen(names[1])) + ' ' + VBCStr(VBAsc(names[1]))], '');
  // ReDim gives the new elements their Chr(0)s; Preserve keeps the others.
  dyn := nil;
  System.SetLength(dyn, 2);
  VBFixedInit(dyn, 2);
  dyn[0] := VBFixStr('x', 2);
  System.SetLength(dyn, 3);
  VBFixedInit(dyn, 2);
  VBDebugPrint(['redim: [' + dyn[0] + '] ' + VBCStr(VBLen(dyn[2])) + ' ' + VBCStr(VBAsc(dyn[2]))], '');
  FromVariant();
end;

// A Variant given to a byte array: its string's bytes, or the bytes it
// holds; "" gives an empty array (UBound -1); Empty does not convert.
procedure FromVariant;
var
  v: Variant;
  b: TVBByteArray;
begin
  v := 'hi';
  b := VBVarToBytes(v);
  VBDebugPrint(['variant: ' + VBCStr(System.High(b)) + ': ' + Bytes(b, 0)], '');
  v := VBArrayToVar(b, 0);
  b := VBVarToBytes(v);
  VBDebugPrint(['bytes: ' + Bytes(b, 0)], '');
  v := '';
  b := VBVarToBytes(v);
  VBDebugPrint(['empty string: ' + VBCStr(System.High(b))], '');
  Err.Clear;
  try
    v := Unassigned;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    b := VBVarToBytes(v);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['Empty: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
