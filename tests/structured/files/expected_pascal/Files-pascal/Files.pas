{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Files;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

const
  TextFile = 'fixture_text.txt';
const
  DataFile = 'fixture_data.txt';
const
  SizeFile = 'fixture_size.txt';

procedure Main;
label
  _X;
var
  f: SmallInt;
  g: SmallInt;
  lineText: string;
  count: LongInt;
  who: string;
  age: LongInt;
  ratio: Double;
  flag: Boolean;
  _t1: Boolean;
  _t2: Boolean;
  _t3: Boolean;
  _eh: TVBErrScope;
begin
  f := 0;
  g := 0;
  count := 0;
  age := 0;
  ratio := 0;
  flag := False;
  VBErrInit(_eh);
  // No file is open yet, so the first free number is 1.
  try
    f := VBFreeFile;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    VBDebugPrint(['FreeFile: ' + VBCStr(f)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    VBOpen(f, TextFile, vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  // With f in use, FreeFile moves on to the next number.
  try
    VBDebugPrint(['FreeFile while open: ' + VBCStr(VBFreeFile)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    VBPrintFile(f, ['Line one'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  // Print # spaces numbers as Debug.Print does.
  try
    VBPrintFile(f, ['Value', SmallInt(42)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBPrintFile(f, ['a', 'b'], ',');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    VBPrintFile(f, ['joined '], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    VBPrintFile(f, ['later'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBPrintFile(f, [], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    VBWriteFile(f, ['text, quoted', SmallInt(42), True, 3.5]);
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    f := VBFreeFile;
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    VBOpen(f, TextFile, vbModeInput);
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  while True do
  begin
    try
    _t1 := not VBEOF(f);
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 15) then raise;
      _t1 := True;
    end;
  end;
    if not (_t1) then Break;
    try
      lineText := VBLineInput(f);
    except
      on E: Exception do if not VBTrap(E, _eh, 16) then raise;
    end;
    try
      VBDebugPrint(['[' + lineText + ']'], '');
    except
      on E: Exception do if not VBTrap(E, _eh, 17) then raise;
    end;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  try
    VBOpen(f, TextFile, vbModeAppend);
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    VBPrintFile(f, ['appended'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  count := 0;
  try
    VBOpen(f, TextFile, vbModeInput);
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  while True do
  begin
    try
    _t2 := VBEOF(f);
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 23) then raise;
      _t2 := False;
    end;
  end;
    if not (not (_t2)) then Break;
    try
      lineText := VBLineInput(f);
    except
      on E: Exception do if not VBTrap(E, _eh, 24) then raise;
    end;
    try
      count := count + 1;
    except
      on E: Exception do if not VBTrap(E, _eh, 25) then raise;
    end;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 26) then raise;
  end;
  try
    VBDebugPrint(['lines after Append: ' + VBCStr(count) + ', last [' + lineText + ']'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 27) then raise;
  end;
  // Write # quotes strings and separates items with commas; Input #
  // reads them back, a quoted comma staying inside its string.
  try
    g := VBFreeFile;
  except
    on E: Exception do if not VBTrap(E, _eh, 28) then raise;
  end;
  try
    VBOpen(g, DataFile, vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 29) then raise;
  end;
  try
    VBWriteFile(g, ['Smith, J.', SmallInt(30), 0.25, True]);
  except
    on E: Exception do if not VBTrap(E, _eh, 30) then raise;
  end;
  try
    VBWriteFile(g, ['Jones', SmallInt(25), 1.5, False]);
  except
    on E: Exception do if not VBTrap(E, _eh, 31) then raise;
  end;
  try
    VBClose([g]);
  except
    on E: Exception do if not VBTrap(E, _eh, 32) then raise;
  end;
  try
    VBOpen(g, DataFile, vbModeInput);
  except
    on E: Exception do if not VBTrap(E, _eh, 33) then raise;
  end;
  while True do
  begin
    try
    _t3 := not VBEOF(g);
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 34) then raise;
      _t3 := True;
    end;
  end;
    if not (_t3) then Break;
    try
      who := VBInputString(g);
      age := VBCLng(VBInputItem(g));
      ratio := VBCDbl(VBInputItem(g));
      flag := VBCBool(VBInputItem(g));
    except
      on E: Exception do if not VBTrap(E, _eh, 35) then raise;
    end;
    try
      VBDebugPrint([who + '|' + VBCStr(age) + '|' + VBCStr(ratio) + '|' + VBCStr(flag)], '');
    except
      on E: Exception do if not VBTrap(E, _eh, 36) then raise;
    end;
  end;
  try
    VBClose([]);
  except
    on E: Exception do if not VBTrap(E, _eh, 37) then raise;
  end;
  // A trailing semicolon writes no line end, so the file holds just the
  // five characters.
  try
    VBOpen(1, SizeFile, vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 38) then raise;
  end;
  try
    VBPrintFile(1, ['abcde'], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 39) then raise;
  end;
  try
    VBClose([1]);
  except
    on E: Exception do if not VBTrap(E, _eh, 40) then raise;
  end;
  try
    VBOpen(1, SizeFile, vbModeInput);
  except
    on E: Exception do if not VBTrap(E, _eh, 41) then raise;
  end;
  try
    VBDebugPrint(['LOF: ' + VBCStr(VBLOF(1))], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 42) then raise;
  end;
  try
    VBClose([1]);
  except
    on E: Exception do if not VBTrap(E, _eh, 43) then raise;
  end;
  try
    VBDebugPrint(['Dir: ' + VBDir(TextFile)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 44) then raise;
  end;
  // Kill of no name names no file: an error, and the folder's files stay
  // (a path empty by mistake must not empty the folder).
  VBOnError(_eh, -1);
  try
    VBKill('');
  except
    on E: Exception do if not VBTrap(E, _eh, 45) then raise;
  end;
  try
    VBDebugPrint(['Kill of no name: ' + VBCStr(Err.Number <> 0) + ', files stay: ' + VBCStr(VBDir(TextFile) <> '')], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 46) then raise;
  end;
  VBOnError(_eh, 0);
  try
    VBKill(TextFile);
  except
    on E: Exception do if not VBTrap(E, _eh, 47) then raise;
  end;
  try
    VBKill(DataFile);
  except
    on E: Exception do if not VBTrap(E, _eh, 48) then raise;
  end;
  try
    VBKill(SizeFile);
  except
    on E: Exception do if not VBTrap(E, _eh, 49) then raise;
  end;
  try
    VBDebugPrint(['Dir after Kill: [' + VBDir(TextFile) + ']'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 50) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
