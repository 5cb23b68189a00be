{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Paths;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

function Listed(const pattern: string): string;
procedure Main;

implementation

// Files and folders named as a Windows program names them: through App.Path
// with backslashes, in whatever letter case comes to hand.
function Listed(const pattern: string): string;
var
  found: string;
  names: string;
begin
  found := VBDir(pattern);
  while found <> '' do
  begin
    names := names + '<' + found + '>';
    found := VBDir;
  end;
  Result := names;
end;

procedure Main;
label
  _X;
var
  f: SmallInt;
  s: string;
  names: string;
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  f := 0;
  VBErrInit(_eh);
  // No trailing backslash: App.Path is a folder, not a root.
  try
    VBDebugPrint(['App.Path ends with a separator: ' + VBCStr(VBRight(VBAppPath, 1) = '\')], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    VBMkDir(VBAppPath + '\Data');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    VBMkDir(VBAppPath + '\data\Logs');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  // From here on only App.Path finds the files.
  try
    VBChDir(VBAppPath + '\DATA\LOGS');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    f := VBFreeFile;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    VBOpen(f, VBAppPath + '\Data\Report.TXT', vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBPrintFile(f, ['first line'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  // Another spelling is the same file: Append adds to Report.TXT.
  try
    VBOpen(f, VBAppPath + '\DATA\report.txt', vbModeAppend);
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBPrintFile(f, ['second line'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    VBOpen(f, VBAppPath + '\data\REPORT.Txt', vbModeInput);
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  while True do
  begin
    try
    _t1 := not VBEOF(f);
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 13) then raise;
      _t1 := True;
    end;
  end;
    if not (_t1) then Break;
    try
      s := VBLineInput(f);
    except
      on E: Exception do if not VBTrap(E, _eh, 14) then raise;
    end;
    try
      VBDebugPrint(['read: ' + s], '');
    except
      on E: Exception do if not VBTrap(E, _eh, 15) then raise;
    end;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  // 10 and 11 characters, each line ending with CR LF.
  try
    VBDebugPrint(['FileLen: ' + VBCStr(VBFileLen(VBAppPath + '\data\report.txt'))], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  try
    VBOpen(f, VBAppPath + '\Data\Notes.txt', vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    VBOpen(f, VBAppPath + '\Data\summary.LOG', vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  // Dir gives the names as they were created, whatever the pattern's case;
  // the order of a folder's names is the disk's, so only membership shows.
  try
    names := Listed(VBAppPath + '\DATA\*.TXT');
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  try
    VBDebugPrint(['*.TXT lists Notes.txt: ' + VBCStr(VBInStr(names, '<Notes.txt>') > 0)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  try
    VBDebugPrint(['*.TXT lists Report.TXT: ' + VBCStr(VBInStr(names, '<Report.TXT>') > 0)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 24) then raise;
  end;
  try
    VBDebugPrint(['*.TXT lists summary.LOG: ' + VBCStr(VBInStr(names, '<summary.LOG>') > 0)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 25) then raise;
  end;
  try
    VBDebugPrint(['Dir of a name: ' + VBDir(VBAppPath + '\data\SUMMARY.log')], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 26) then raise;
  end;
  // A folder named without a wildcard is its own entry.
  try
    VBDebugPrint(['Dir of the folder: ' + VBDir(VBAppPath + '\data\LOGS', VBCInt(vbDirectory))], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 27) then raise;
  end;
  try
    VBName(VBAppPath + '\data\notes.TXT', VBAppPath + '\Data\Logs\Old Notes.txt');
  except
    on E: Exception do if not VBTrap(E, _eh, 28) then raise;
  end;
  try
    VBDebugPrint(['after Name: [' + VBDir(VBAppPath + '\data\notes.txt') + '] [' + VBDir(VBAppPath + '\DATA\LOGS\old notes.TXT') + ']'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 29) then raise;
  end;
  try
    VBDebugPrint(['FileLen of the moved file: ' + VBCStr(VBFileLen(VBAppPath + '\data\logs\OLD NOTES.TXT'))], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 30) then raise;
  end;
  try
    VBKill(VBAppPath + '\DATA\*.log');
  except
    on E: Exception do if not VBTrap(E, _eh, 31) then raise;
  end;
  try
    VBDebugPrint(['after Kill *.log: [' + VBDir(VBAppPath + '\Data\*.LOG') + ']'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 32) then raise;
  end;

  VBOnError(_eh, -1);
  // The folder is there already, in any letter case: 75.
  try
    VBMkDir(VBAppPath + '\DATA');
  except
    on E: Exception do if not VBTrap(E, _eh, 33) then raise;
  end;
  try
    VBDebugPrint(['MkDir of an existing folder: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 34) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 35) then raise;
  end;
  // A drive this machine does not have: 76, Path not found.
  try
    VBOpen(f, 'Q:\Nowhere\file.txt', vbModeInput);
  except
    on E: Exception do if not VBTrap(E, _eh, 36) then raise;
  end;
  try
    VBDebugPrint(['Open on drive Q: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 37) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 38) then raise;
  end;
  try
    VBMkDir('Q:\Nowhere');
  except
    on E: Exception do if not VBTrap(E, _eh, 39) then raise;
  end;
  try
    VBDebugPrint(['MkDir on drive Q: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 40) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 41) then raise;
  end;
  // Logs still holds a file: 75.
  try
    VBChDir(VBAppPath);
  except
    on E: Exception do if not VBTrap(E, _eh, 42) then raise;
  end;
  try
    VBRmDir(VBAppPath + '\data\logs');
  except
    on E: Exception do if not VBTrap(E, _eh, 43) then raise;
  end;
  try
    VBDebugPrint(['RmDir of a folder with a file: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 44) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 45) then raise;
  end;
  VBOnError(_eh, 0);
  try
    VBKill(VBAppPath + '\data\logs\*.*');
  except
    on E: Exception do if not VBTrap(E, _eh, 46) then raise;
  end;
  try
    VBRmDir(VBAppPath + '\DATA\LOGS');
  except
    on E: Exception do if not VBTrap(E, _eh, 47) then raise;
  end;
  try
    VBKill(VBAppPath + '\Data\*.*');
  except
    on E: Exception do if not VBTrap(E, _eh, 48) then raise;
  end;
  try
    VBRmDir(VBAppPath + '\data');
  except
    on E: Exception do if not VBTrap(E, _eh, 49) then raise;
  end;
  try
    VBDebugPrint(['after RmDir: [' + VBDir(VBAppPath + '\Data', VBCInt(vbDirectory)) + ']'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 50) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
