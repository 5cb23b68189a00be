{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ApiCalls;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// Windows API declarations build everywhere; off Windows a call of one with no
// body there (see the winapi fixture for those that have one) raises
// error 453, which On Error traps. The libc routines run on Linux.
type
  TRECT = record
    Left: LongInt;
    Top: LongInt;
    Right: LongInt;
    Bottom: LongInt;
  end;
  TVBArrayOfRECT = array of TRECT;

{$IFDEF MSWINDOWS}
function GetVersion: LongInt; stdcall; external 'kernel32.dll' name 'GetVersion';
{$ELSE}
function GetVersion: LongInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point GetVersion in kernel32');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetWindowsDirectory_API(lpBuffer: PAnsiChar; nSize: LongInt): LongInt; stdcall; external 'kernel32.dll' name 'GetWindowsDirectoryA';
{$ENDIF}

function GetWindowsDirectory(var lpBuffer: string; nSize: LongInt): LongInt;
{$IFDEF MSWINDOWS}
var
  lpBuffer_A: AnsiString;
  lpBuffer_P: PAnsiChar;
begin
  if @lpBuffer = @VBNullStringArg then
    lpBuffer_P := nil
  else
  begin
    lpBuffer_A := AnsiString(lpBuffer);
    lpBuffer_P := PAnsiChar(lpBuffer_A);
  end;
  Result := GetWindowsDirectory_API(lpBuffer_P, nSize);
  if lpBuffer_P <> nil then
    lpBuffer := string(lpBuffer_A);
end;
{$ELSE}
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point GetWindowsDirectoryA in kernel32');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function MessageBoxW_API(hWnd: NativeInt; lpText: PWideChar; lpCaption: PWideChar; wType: LongInt): LongInt; stdcall; external 'user32.dll' name 'MessageBoxW';
{$ENDIF}

function MessageBoxW(hWnd: NativeInt; var lpText: string; var lpCaption: string; wType: LongInt): LongInt;
{$IFDEF MSWINDOWS}
var
  lpText_W: UnicodeString;
  lpText_P: PWideChar;
  lpCaption_W: UnicodeString;
  lpCaption_P: PWideChar;
begin
  if @lpText = @VBNullStringArg then
    lpText_P := nil
  else
  begin
    lpText_W := lpText;
    UniqueString(lpText_W);
    lpText_P := PWideChar(lpText_W);
  end;
  if @lpCaption = @VBNullStringArg then
    lpCaption_P := nil
  else
  begin
    lpCaption_W := lpCaption;
    UniqueString(lpCaption_W);
    lpCaption_P := PWideChar(lpCaption_W);
  end;
  Result := MessageBoxW_API(hWnd, lpText_P, lpCaption_P, wType);
  if lpText_P <> nil then
    lpText := string(lpText_W);
  if lpCaption_P <> nil then
    lpCaption := string(lpCaption_W);
end;
{$ELSE}
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point MessageBoxW in user32');
  Result := Default(LongInt);
end;
{$ENDIF}

// CopyMemory (RtlMoveMemory): calls are Pascal's Move or FillChar

{$IFDEF MSWINDOWS}
function GetClientRect(hWnd: NativeInt; var lpRect: TRECT): LongInt; stdcall; external 'user32.dll' name 'GetClientRect';
{$ELSE}
function GetClientRect(hWnd: NativeInt; var lpRect: TRECT): LongInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point GetClientRect in user32.dll');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SendMessage(hWnd: NativeInt; wMsg: LongInt; wParam: LongInt; var lParam): LongInt; stdcall; external 'user32.dll' name 'SendMessageA';
{$ELSE}
function SendMessage(hWnd: NativeInt; wMsg: LongInt; wParam: LongInt; var lParam): LongInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point SendMessageA in user32');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFNDEF MSWINDOWS}
function getpid: LongInt; cdecl; external 'libc.so.6' name 'getpid';
{$ELSE}
function getpid: LongInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point getpid in libc.so.6');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFNDEF MSWINDOWS}
function strlen_API(s: PAnsiChar): LongInt; cdecl; external 'libc.so.6' name 'strlen';
{$ENDIF}

function strlen(var s: string): LongInt;
{$IFNDEF MSWINDOWS}
var
  s_A: AnsiString;
  s_P: PAnsiChar;
begin
  if @s = @VBNullStringArg then
    s_P := nil
  else
  begin
    s_A := AnsiString(s);
    s_P := PAnsiChar(s_A);
  end;
  Result := strlen_API(s_P);
  if s_P <> nil then
    s := string(s_A);
end;
{$ELSE}
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point strlen in libc.so.6');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFNDEF MSWINDOWS}
function strcpy_API(dest: PAnsiChar; src: PAnsiChar): LongInt; cdecl; external 'libc.so.6' name 'strcpy';
{$ENDIF}

function strcpy(var dest: string; var src: string): LongInt;
{$IFNDEF MSWINDOWS}
var
  dest_A: AnsiString;
  dest_P: PAnsiChar;
  src_A: AnsiString;
  src_P: PAnsiChar;
begin
  if @dest = @VBNullStringArg then
    dest_P := nil
  else
  begin
    dest_A := AnsiString(dest);
    dest_P := PAnsiChar(dest_A);
  end;
  if @src = @VBNullStringArg then
    src_P := nil
  else
  begin
    src_A := AnsiString(src);
    src_P := PAnsiChar(src_A);
  end;
  Result := strcpy_API(dest_P, src_P);
  if dest_P <> nil then
    dest := string(dest_A);
  if src_P <> nil then
    src := string(src_A);
end;
{$ELSE}
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point strcpy in libc.so.6');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFNDEF MSWINDOWS}
function abs_(n: LongInt): LongInt; cdecl; external 'libc.so.6' name 'abs';
{$ELSE}
function abs_(n: LongInt): LongInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point abs in libc.so.6');
  Result := Default(LongInt);
end;
{$ENDIF}

{$IFNDEF MSWINDOWS}
function atoi_API(s: NativeInt): LongInt; cdecl; external 'libc.so.6' name 'atoi';
{$ENDIF}

function atoi(const s: Variant): LongInt;
{$IFNDEF MSWINDOWS}
var
  s_A: AnsiString;
begin
  Result := atoi_API(VBAnyValue(s, s_A));
end;
{$ELSE}
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point atoi in libc.so.6');
  Result := Default(LongInt);
end;
{$ENDIF}

procedure Main;
label
  _X;
var
  s: string;
  n: LongInt;
  r: TRECT;
  a: LongInt;
  b: LongInt;
  _t1: string;
  _t2: string;
  _t3: string;
  _t4: string;
  _eh: TVBErrScope;
begin
  n := 0;
  FillChar(r, SizeOf(r), 0);
  a := 0;
  b := 0;
  VBErrInit(_eh);
  VBOnError(_eh, -1);
  try
    n := GetVersion();
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    VBDebugPrint(['GetVersion:', Err.Number, Err.Description], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    s := VBSpace(255);
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    n := GetWindowsDirectory(s, 255);
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  // the failed call leaves n as it was
  try
    VBDebugPrint(['GetWindowsDirectory:', Err.Number, n], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    n := GetClientRect(0, r);
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    VBDebugPrint(['GetClientRect:', Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  a := 7;
  try
    System.Move(a, b, 4);  // RtlMoveMemory is a plain copy, done by Move on every system
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    VBDebugPrint(['CopyMemory:', Err.Number, b], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    n := SendMessage(0, 0, 0, PByte(VBAnyPointer(LongInt(0)))^);
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  try
    VBDebugPrint(['SendMessage:', Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  try
    _t1 := 'text';
    _t2 := 'caption';
    n := MessageBoxW(0, _t1, _t2, 0);
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  try
    VBDebugPrint(['MessageBoxW:', Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  VBOnError(_eh, 0);
  try
    VBDebugPrint(['pid > 0: ', getpid() > 0], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    _t3 := 'Quorlan';
    VBDebugPrint(['strlen:', strlen(_t3)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  // the API fills the buffer; VB copies it back into s after the call
  try
    s := VBSpace(10);
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  try
    _t4 := 'abc';
    strcpy(s, _t4);
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  try
    VBDebugPrint(['copied back: [', VBLeft(s, VBInStr(s, vbNullChar) - 1), ']', VBLen(s)], ';;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  try
    VBDebugPrint([abs_(-42)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 24) then raise;
  end;
  try
    VBDebugPrint([atoi('123') + 1], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 25) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
