{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure ShowBytes(const Title: string; const B: array of Byte; B__lo: LongInt); forward;

// The project's resource file (ResFile32=): string tables and data.
procedure ShowBytes(const Title: string; const B: array of Byte; B__lo: LongInt);
var
  I: LongInt;
  S: string;
  _t1: LongInt;
begin
  _t1 := B__lo + System.High(B);
  I := B__lo;
  while I <= _t1 do
  begin
    S := S + ' ' + VBCStr(B[I - B__lo]);
    I := I + 1;
  end;
  VBDebugPrint([Title + ' (' + VBCStr(B__lo) + ' to ' + VBCStr(B__lo + System.High(B)) + '):' + S], '');
end;

procedure Main;
var
  B: TVBByteArray;
begin
  VBDebugPrint([VBLoadResString(SmallInt(1))], '');
  // Not ASCII: the table holds UTF-16, so the text comes back whole.
  VBDebugPrint([VBAscW(VBRight(VBLoadResString(SmallInt(2)), 1))], '');
  // 101 \ 16 + 1 = block 7, string 101 Mod 16 = 5 of it.
  VBDebugPrint([VBLoadResString(SmallInt(101))], '');
  // A number, and a type named by its number as text ("#10").
  B := VBVarToBytes(VBLoadResData(SmallInt(20), SmallInt(10)));
  ShowBytes('RCDATA 20', B, 0);
  B := VBVarToBytes(VBLoadResData('#20', '#10'));
  ShowBytes('#20', B, 0);
  // A named type and name compare without case; the bytes stay bytes,
  // and StrConv reads them as ANSI text.
  B := VBVarToBytes(VBLoadResData('greeting', 'Custom'));
  ShowBytes('GREETING', B, 0);
  VBDebugPrint([VBStrConv(VBCStr(VBLoadResData('GREETING', 'CUSTOM')), VBCInt(vbUnicode)) = 'hi' + VBChr(0) + VBChr(255) + '!?'], '');
  Err.Clear;
  // String 3 is in block 1 but empty: not found, as is a block not there.
  try
    VBDebugPrint([VBLoadResString(SmallInt(3))], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([VBLoadResString(SmallInt(500))], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    B := VBVarToBytes(VBLoadResData(SmallInt(21), SmallInt(10)));
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    B := VBVarToBytes(VBLoadResData('GREETING', SmallInt(10)));
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
