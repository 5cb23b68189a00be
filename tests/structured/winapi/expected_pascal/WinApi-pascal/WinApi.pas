{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit WinApi;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;
procedure Modules;
procedure ProgramsAndSounds;
procedure Times;
procedure Memory;
procedure PrintRect(const title: string; const r: TRECT);
procedure Rectangles;
function Listed(const buffer: string; n: LongInt): string;
procedure IniFiles;
procedure UserAndMachine;

implementation

// Windows API functions that have a body on Linux too: time, memory, C
// strings, rectangles, INI files, the user and the machine.
type
  TSYSTEMTIME = record
    wYear: SmallInt;
    wMonth: SmallInt;
    wDayOfWeek: SmallInt;
    wDay: SmallInt;
    wHour: SmallInt;
    wMinute: SmallInt;
    wSecond: SmallInt;
    wMilliseconds: SmallInt;
  end;
  TVBArrayOfSYSTEMTIME = array of TSYSTEMTIME;

{$IFDEF MSWINDOWS}
function GetTickCount: LongInt; stdcall; external 'kernel32.dll' name 'GetTickCount';
{$ELSE}
function GetTickCount: LongInt;
begin
  Result := LongInt(VBApiGetTickCount);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function timeGetTime: LongInt; stdcall; external 'winmm.dll' name 'timeGetTime';
{$ELSE}
function timeGetTime: LongInt;
begin
  Result := LongInt(VBApiGetTickCount);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
procedure Sleep(dwMilliseconds: LongInt); stdcall; external 'kernel32.dll' name 'Sleep';
{$ELSE}
procedure Sleep(dwMilliseconds: LongInt);
begin
  VBApiSleep(NativeInt(dwMilliseconds));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function QueryPerformanceCounter(var lpPerformanceCount: Currency): LongInt; stdcall; external 'kernel32.dll' name 'QueryPerformanceCounter';
{$ELSE}
function QueryPerformanceCounter(var lpPerformanceCount: Currency): LongInt;
begin
  Result := LongInt(VBApiQueryPerformanceCounter(@lpPerformanceCount));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function QueryPerformanceFrequency(var lpFrequency: Currency): LongInt; stdcall; external 'kernel32.dll' name 'QueryPerformanceFrequency';
{$ELSE}
function QueryPerformanceFrequency(var lpFrequency: Currency): LongInt;
begin
  Result := LongInt(VBApiQueryPerformanceFrequency(@lpFrequency));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
procedure GetLocalTime(var lpSystemTime: TSYSTEMTIME); stdcall; external 'kernel32.dll' name 'GetLocalTime';
{$ELSE}
procedure GetLocalTime(var lpSystemTime: TSYSTEMTIME);
begin
  VBApiGetLocalTime(@lpSystemTime);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
procedure GetSystemTime(var lpSystemTime: TSYSTEMTIME); stdcall; external 'kernel32.dll' name 'GetSystemTime';
{$ELSE}
procedure GetSystemTime(var lpSystemTime: TSYSTEMTIME);
begin
  VBApiGetSystemTime(@lpSystemTime);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetMem1(Addr: NativeInt; var RetVal: Byte): LongInt; stdcall; external 'msvbvm60.dll' name 'GetMem1';
{$ELSE}
function GetMem1(Addr: NativeInt; var RetVal: Byte): LongInt;
begin
  Result := LongInt(VBApiGetMem1(Pointer(NativeInt(Addr)), @RetVal));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetMem2(Addr: NativeInt; var RetVal: SmallInt): LongInt; stdcall; external 'msvbvm60.dll' name 'GetMem2';
{$ELSE}
function GetMem2(Addr: NativeInt; var RetVal: SmallInt): LongInt;
begin
  Result := LongInt(VBApiGetMem2(Pointer(NativeInt(Addr)), @RetVal));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetMem4(Addr: NativeInt; var RetVal: LongInt): LongInt; stdcall; external 'msvbvm60.dll' name 'GetMem4';
{$ELSE}
function GetMem4(Addr: NativeInt; var RetVal: LongInt): LongInt;
begin
  Result := LongInt(VBApiGetMem4(Pointer(NativeInt(Addr)), @RetVal));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetMem8(Addr: NativeInt; var RetVal: Currency): LongInt; stdcall; external 'msvbvm60.dll' name 'GetMem8';
{$ELSE}
function GetMem8(Addr: NativeInt; var RetVal: Currency): LongInt;
begin
  Result := LongInt(VBApiGetMem8(Pointer(NativeInt(Addr)), @RetVal));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function PutMem1(Addr: NativeInt; NewVal: Byte): LongInt; stdcall; external 'msvbvm60.dll' name 'PutMem1';
{$ELSE}
function PutMem1(Addr: NativeInt; NewVal: Byte): LongInt;
begin
  Result := LongInt(VBApiPutMem1(Pointer(NativeInt(Addr)), NativeInt(NewVal)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function PutMem2(Addr: NativeInt; NewVal: SmallInt): LongInt; stdcall; external 'msvbvm60.dll' name 'PutMem2';
{$ELSE}
function PutMem2(Addr: NativeInt; NewVal: SmallInt): LongInt;
begin
  Result := LongInt(VBApiPutMem2(Pointer(NativeInt(Addr)), NativeInt(NewVal)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function PutMem4(Addr: NativeInt; NewVal: LongInt): LongInt; stdcall; external 'msvbvm60.dll' name 'PutMem4';
{$ELSE}
function PutMem4(Addr: NativeInt; NewVal: LongInt): LongInt;
begin
  Result := LongInt(VBApiPutMem4(Pointer(NativeInt(Addr)), NativeInt(NewVal)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function PutMem8(Addr: NativeInt; NewVal: Currency): LongInt; stdcall; external 'msvbvm60.dll' name 'PutMem8';
{$ELSE}
function PutMem8(Addr: NativeInt; NewVal: Currency): LongInt;
begin
  Result := LongInt(VBApiPutMem8(Pointer(NativeInt(Addr)), PInt64(@NewVal)^));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function lstrlen_API(lpString: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'lstrlenA';
{$ENDIF}

function lstrlen(var lpString: string): LongInt;
var
  lpString_A: AnsiString;
  lpString_P: PAnsiChar;
begin
  if @lpString = @VBNullStringArg then
    lpString_P := nil
  else
  begin
    lpString_A := AnsiString(lpString);
    lpString_P := PAnsiChar(lpString_A);
  end;
{$IFDEF MSWINDOWS}
  Result := lstrlen_API(lpString_P);
{$ELSE}
  Result := LongInt(VBApilstrlenA(Pointer(lpString_P)));
{$ENDIF}
  if lpString_P <> nil then
    lpString := string(lpString_A);
end;

{$IFDEF MSWINDOWS}
function lstrlenPtr(lpString: NativeInt): LongInt; stdcall; external 'kernel32.dll' name 'lstrlenA';
{$ELSE}
function lstrlenPtr(lpString: NativeInt): LongInt;
begin
  Result := LongInt(VBApilstrlenA(Pointer(lpString)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function lstrcpy_API(lpString1: PAnsiChar; lpString2: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'lstrcpyA';
{$ENDIF}

function lstrcpy(var lpString1: string; var lpString2: string): LongInt;
var
  lpString1_A: AnsiString;
  lpString1_P: PAnsiChar;
  lpString2_A: AnsiString;
  lpString2_P: PAnsiChar;
begin
  if @lpString1 = @VBNullStringArg then
    lpString1_P := nil
  else
  begin
    lpString1_A := AnsiString(lpString1);
    lpString1_P := PAnsiChar(lpString1_A);
  end;
  if @lpString2 = @VBNullStringArg then
    lpString2_P := nil
  else
  begin
    lpString2_A := AnsiString(lpString2);
    lpString2_P := PAnsiChar(lpString2_A);
  end;
{$IFDEF MSWINDOWS}
  Result := lstrcpy_API(lpString1_P, lpString2_P);
{$ELSE}
  Result := LongInt(VBApilstrcpyA(Pointer(lpString1_P), Pointer(lpString2_P)));
{$ENDIF}
  if lpString1_P <> nil then
    lpString1 := string(lpString1_A);
  if lpString2_P <> nil then
    lpString2 := string(lpString2_A);
end;

{$IFDEF MSWINDOWS}
function SetRect(var lpRect: TRECT; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt; stdcall; external 'user32.dll' name 'SetRect';
{$ELSE}
function SetRect(var lpRect: TRECT; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetRect(@lpRect, NativeInt(X1), NativeInt(Y1), NativeInt(X2), NativeInt(Y2)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function OffsetRect(var lpRect: TRECT; x: LongInt; y: LongInt): LongInt; stdcall; external 'user32.dll' name 'OffsetRect';
{$ELSE}
function OffsetRect(var lpRect: TRECT; x: LongInt; y: LongInt): LongInt;
begin
  Result := LongInt(VBApiOffsetRect(@lpRect, NativeInt(x), NativeInt(y)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function IntersectRect(var lpDestRect: TRECT; var lpSrc1Rect: TRECT; var lpSrc2Rect: TRECT): LongInt; stdcall; external 'user32.dll' name 'IntersectRect';
{$ELSE}
function IntersectRect(var lpDestRect: TRECT; var lpSrc1Rect: TRECT; var lpSrc2Rect: TRECT): LongInt;
begin
  Result := LongInt(VBApiIntersectRect(@lpDestRect, @lpSrc1Rect, @lpSrc2Rect));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function PtInRect(var lpRect: TRECT; x: LongInt; y: LongInt): LongInt; stdcall; external 'user32.dll' name 'PtInRect';
{$ELSE}
function PtInRect(var lpRect: TRECT; x: LongInt; y: LongInt): LongInt;
begin
  Result := LongInt(VBApiPtInRect(@lpRect, NativeInt(x), NativeInt(y)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetPrivateProfileString_API(lpApplicationName: PAnsiChar; lpKeyName: NativeInt; lpDefault: PAnsiChar; lpReturnedString: PAnsiChar; nSize: LongInt; lpFileName: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'GetPrivateProfileStringA';
{$ENDIF}

function GetPrivateProfileString(var lpApplicationName: string; const lpKeyName: Variant; var lpDefault: string; var lpReturnedString: string; nSize: LongInt; var lpFileName: string): LongInt;
var
  lpApplicationName_A: AnsiString;
  lpApplicationName_P: PAnsiChar;
  lpKeyName_A: AnsiString;
  lpDefault_A: AnsiString;
  lpDefault_P: PAnsiChar;
  lpReturnedString_A: AnsiString;
  lpReturnedString_P: PAnsiChar;
  lpFileName_A: AnsiString;
  lpFileName_P: PAnsiChar;
begin
  if @lpApplicationName = @VBNullStringArg then
    lpApplicationName_P := nil
  else
  begin
    lpApplicationName_A := AnsiString(lpApplicationName);
    lpApplicationName_P := PAnsiChar(lpApplicationName_A);
  end;
  if @lpDefault = @VBNullStringArg then
    lpDefault_P := nil
  else
  begin
    lpDefault_A := AnsiString(lpDefault);
    lpDefault_P := PAnsiChar(lpDefault_A);
  end;
  if @lpReturnedString = @VBNullStringArg then
    lpReturnedString_P := nil
  else
  begin
    lpReturnedString_A := AnsiString(lpReturnedString);
    lpReturnedString_P := PAnsiChar(lpReturnedString_A);
  end;
  if @lpFileName = @VBNullStringArg then
    lpFileName_P := nil
  else
  begin
    lpFileName_A := AnsiString(lpFileName);
    lpFileName_P := PAnsiChar(lpFileName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := GetPrivateProfileString_API(lpApplicationName_P, VBAnyValue(lpKeyName, lpKeyName_A), lpDefault_P, lpReturnedString_P, nSize, lpFileName_P);
{$ELSE}
  Result := LongInt(VBApiGetPrivateProfileStringA(Pointer(lpApplicationName_P), Pointer(VBAnyValue(lpKeyName, lpKeyName_A)), Pointer(lpDefault_P), Pointer(lpReturnedString_P), NativeInt(nSize), Pointer(lpFileName_P)));
{$ENDIF}
  if lpApplicationName_P <> nil then
    lpApplicationName := string(lpApplicationName_A);
  if lpDefault_P <> nil then
    lpDefault := string(lpDefault_A);
  if lpReturnedString_P <> nil then
    lpReturnedString := string(lpReturnedString_A);
  if lpFileName_P <> nil then
    lpFileName := string(lpFileName_A);
end;

{$IFDEF MSWINDOWS}
function GetPrivateProfileInt_API(lpApplicationName: PAnsiChar; lpKeyName: PAnsiChar; nDefault: LongInt; lpFileName: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'GetPrivateProfileIntA';
{$ENDIF}

function GetPrivateProfileInt(var lpApplicationName: string; var lpKeyName: string; nDefault: LongInt; var lpFileName: string): LongInt;
var
  lpApplicationName_A: AnsiString;
  lpApplicationName_P: PAnsiChar;
  lpKeyName_A: AnsiString;
  lpKeyName_P: PAnsiChar;
  lpFileName_A: AnsiString;
  lpFileName_P: PAnsiChar;
begin
  if @lpApplicationName = @VBNullStringArg then
    lpApplicationName_P := nil
  else
  begin
    lpApplicationName_A := AnsiString(lpApplicationName);
    lpApplicationName_P := PAnsiChar(lpApplicationName_A);
  end;
  if @lpKeyName = @VBNullStringArg then
    lpKeyName_P := nil
  else
  begin
    lpKeyName_A := AnsiString(lpKeyName);
    lpKeyName_P := PAnsiChar(lpKeyName_A);
  end;
  if @lpFileName = @VBNullStringArg then
    lpFileName_P := nil
  else
  begin
    lpFileName_A := AnsiString(lpFileName);
    lpFileName_P := PAnsiChar(lpFileName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := GetPrivateProfileInt_API(lpApplicationName_P, lpKeyName_P, nDefault, lpFileName_P);
{$ELSE}
  Result := LongInt(VBApiGetPrivateProfileIntA(Pointer(lpApplicationName_P), Pointer(lpKeyName_P), NativeInt(nDefault), Pointer(lpFileName_P)));
{$ENDIF}
  if lpApplicationName_P <> nil then
    lpApplicationName := string(lpApplicationName_A);
  if lpKeyName_P <> nil then
    lpKeyName := string(lpKeyName_A);
  if lpFileName_P <> nil then
    lpFileName := string(lpFileName_A);
end;

{$IFDEF MSWINDOWS}
function WritePrivateProfileString_API(lpApplicationName: PAnsiChar; lpKeyName: NativeInt; lpString: NativeInt; lpFileName: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'WritePrivateProfileStringA';
{$ENDIF}

function WritePrivateProfileString(var lpApplicationName: string; const lpKeyName: Variant; const lpString: Variant; var lpFileName: string): LongInt;
var
  lpApplicationName_A: AnsiString;
  lpApplicationName_P: PAnsiChar;
  lpKeyName_A: AnsiString;
  lpString_A: AnsiString;
  lpFileName_A: AnsiString;
  lpFileName_P: PAnsiChar;
begin
  if @lpApplicationName = @VBNullStringArg then
    lpApplicationName_P := nil
  else
  begin
    lpApplicationName_A := AnsiString(lpApplicationName);
    lpApplicationName_P := PAnsiChar(lpApplicationName_A);
  end;
  if @lpFileName = @VBNullStringArg then
    lpFileName_P := nil
  else
  begin
    lpFileName_A := AnsiString(lpFileName);
    lpFileName_P := PAnsiChar(lpFileName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := WritePrivateProfileString_API(lpApplicationName_P, VBAnyValue(lpKeyName, lpKeyName_A), VBAnyValue(lpString, lpString_A), lpFileName_P);
{$ELSE}
  Result := LongInt(VBApiWritePrivateProfileStringA(Pointer(lpApplicationName_P), Pointer(VBAnyValue(lpKeyName, lpKeyName_A)), Pointer(VBAnyValue(lpString, lpString_A)), Pointer(lpFileName_P)));
{$ENDIF}
  if lpApplicationName_P <> nil then
    lpApplicationName := string(lpApplicationName_A);
  if lpFileName_P <> nil then
    lpFileName := string(lpFileName_A);
end;

{$IFDEF MSWINDOWS}
function GetUserName_API(lpBuffer: PAnsiChar; var nSize: LongInt): LongInt; stdcall; external 'advapi32.dll' name 'GetUserNameA';
{$ENDIF}

function GetUserName(var lpBuffer: string; var nSize: LongInt): LongInt;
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
{$IFDEF MSWINDOWS}
  Result := GetUserName_API(lpBuffer_P, nSize);
{$ELSE}
  Result := LongInt(VBApiGetUserNameA(Pointer(lpBuffer_P), @nSize));
{$ENDIF}
  if lpBuffer_P <> nil then
    lpBuffer := string(lpBuffer_A);
end;

{$IFDEF MSWINDOWS}
function GetTempPath_API(nBufferLength: LongInt; lpBuffer: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'GetTempPathA';
{$ENDIF}

function GetTempPath(nBufferLength: LongInt; var lpBuffer: string): LongInt;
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
{$IFDEF MSWINDOWS}
  Result := GetTempPath_API(nBufferLength, lpBuffer_P);
{$ELSE}
  Result := LongInt(VBApiGetTempPathA(NativeInt(nBufferLength), Pointer(lpBuffer_P)));
{$ENDIF}
  if lpBuffer_P <> nil then
    lpBuffer := string(lpBuffer_A);
end;

{$IFDEF MSWINDOWS}
function GetTempFileName_API(lpszPath: PAnsiChar; lpPrefixString: PAnsiChar; wUnique: LongInt; lpTempFileName: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'GetTempFileNameA';
{$ENDIF}

function GetTempFileName(var lpszPath: string; var lpPrefixString: string; wUnique: LongInt; var lpTempFileName: string): LongInt;
var
  lpszPath_A: AnsiString;
  lpszPath_P: PAnsiChar;
  lpPrefixString_A: AnsiString;
  lpPrefixString_P: PAnsiChar;
  lpTempFileName_A: AnsiString;
  lpTempFileName_P: PAnsiChar;
begin
  if @lpszPath = @VBNullStringArg then
    lpszPath_P := nil
  else
  begin
    lpszPath_A := AnsiString(lpszPath);
    lpszPath_P := PAnsiChar(lpszPath_A);
  end;
  if @lpPrefixString = @VBNullStringArg then
    lpPrefixString_P := nil
  else
  begin
    lpPrefixString_A := AnsiString(lpPrefixString);
    lpPrefixString_P := PAnsiChar(lpPrefixString_A);
  end;
  if @lpTempFileName = @VBNullStringArg then
    lpTempFileName_P := nil
  else
  begin
    lpTempFileName_A := AnsiString(lpTempFileName);
    lpTempFileName_P := PAnsiChar(lpTempFileName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := GetTempFileName_API(lpszPath_P, lpPrefixString_P, wUnique, lpTempFileName_P);
{$ELSE}
  Result := LongInt(VBApiGetTempFileNameA(Pointer(lpszPath_P), Pointer(lpPrefixString_P), NativeInt(wUnique), Pointer(lpTempFileName_P)));
{$ENDIF}
  if lpszPath_P <> nil then
    lpszPath := string(lpszPath_A);
  if lpPrefixString_P <> nil then
    lpPrefixString := string(lpPrefixString_A);
  if lpTempFileName_P <> nil then
    lpTempFileName := string(lpTempFileName_A);
end;

{$IFDEF MSWINDOWS}
function GetEnvironmentVariable_API(lpName: PAnsiChar; lpBuffer: PAnsiChar; nSize: LongInt): LongInt; stdcall; external 'kernel32.dll' name 'GetEnvironmentVariableA';
{$ENDIF}

function GetEnvironmentVariable(var lpName: string; var lpBuffer: string; nSize: LongInt): LongInt;
var
  lpName_A: AnsiString;
  lpName_P: PAnsiChar;
  lpBuffer_A: AnsiString;
  lpBuffer_P: PAnsiChar;
begin
  if @lpName = @VBNullStringArg then
    lpName_P := nil
  else
  begin
    lpName_A := AnsiString(lpName);
    lpName_P := PAnsiChar(lpName_A);
  end;
  if @lpBuffer = @VBNullStringArg then
    lpBuffer_P := nil
  else
  begin
    lpBuffer_A := AnsiString(lpBuffer);
    lpBuffer_P := PAnsiChar(lpBuffer_A);
  end;
{$IFDEF MSWINDOWS}
  Result := GetEnvironmentVariable_API(lpName_P, lpBuffer_P, nSize);
{$ELSE}
  Result := LongInt(VBApiGetEnvironmentVariableA(Pointer(lpName_P), Pointer(lpBuffer_P), NativeInt(nSize)));
{$ENDIF}
  if lpName_P <> nil then
    lpName := string(lpName_A);
  if lpBuffer_P <> nil then
    lpBuffer := string(lpBuffer_A);
end;

{$IFDEF MSWINDOWS}
function ShellExecute_API(hwnd: NativeInt; lpOperation: PAnsiChar; lpFile: PAnsiChar; lpParameters: PAnsiChar; lpDirectory: PAnsiChar; nShowCmd: LongInt): LongInt; stdcall; external 'shell32.dll' name 'ShellExecuteA';
{$ENDIF}

function ShellExecute(hwnd: NativeInt; var lpOperation: string; var lpFile: string; var lpParameters: string; var lpDirectory: string; nShowCmd: LongInt): LongInt;
var
  lpOperation_A: AnsiString;
  lpOperation_P: PAnsiChar;
  lpFile_A: AnsiString;
  lpFile_P: PAnsiChar;
  lpParameters_A: AnsiString;
  lpParameters_P: PAnsiChar;
  lpDirectory_A: AnsiString;
  lpDirectory_P: PAnsiChar;
begin
  if @lpOperation = @VBNullStringArg then
    lpOperation_P := nil
  else
  begin
    lpOperation_A := AnsiString(lpOperation);
    lpOperation_P := PAnsiChar(lpOperation_A);
  end;
  if @lpFile = @VBNullStringArg then
    lpFile_P := nil
  else
  begin
    lpFile_A := AnsiString(lpFile);
    lpFile_P := PAnsiChar(lpFile_A);
  end;
  if @lpParameters = @VBNullStringArg then
    lpParameters_P := nil
  else
  begin
    lpParameters_A := AnsiString(lpParameters);
    lpParameters_P := PAnsiChar(lpParameters_A);
  end;
  if @lpDirectory = @VBNullStringArg then
    lpDirectory_P := nil
  else
  begin
    lpDirectory_A := AnsiString(lpDirectory);
    lpDirectory_P := PAnsiChar(lpDirectory_A);
  end;
{$IFDEF MSWINDOWS}
  Result := ShellExecute_API(hwnd, lpOperation_P, lpFile_P, lpParameters_P, lpDirectory_P, nShowCmd);
{$ELSE}
  Result := LongInt(VBApiShellExecuteA(hwnd, Pointer(lpOperation_P), Pointer(lpFile_P), Pointer(lpParameters_P), Pointer(lpDirectory_P), NativeInt(nShowCmd)));
{$ENDIF}
  if lpOperation_P <> nil then
    lpOperation := string(lpOperation_A);
  if lpFile_P <> nil then
    lpFile := string(lpFile_A);
  if lpParameters_P <> nil then
    lpParameters := string(lpParameters_A);
  if lpDirectory_P <> nil then
    lpDirectory := string(lpDirectory_A);
end;

{$IFDEF MSWINDOWS}
function PlaySound_API(lpszName: PAnsiChar; hModule: NativeInt; dwFlags: LongInt): LongInt; stdcall; external 'winmm.dll' name 'PlaySoundA';
{$ENDIF}

function PlaySound(var lpszName: string; hModule: NativeInt; dwFlags: LongInt): LongInt;
var
  lpszName_A: AnsiString;
  lpszName_P: PAnsiChar;
begin
  if @lpszName = @VBNullStringArg then
    lpszName_P := nil
  else
  begin
    lpszName_A := AnsiString(lpszName);
    lpszName_P := PAnsiChar(lpszName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := PlaySound_API(lpszName_P, hModule, dwFlags);
{$ELSE}
  Result := LongInt(VBApiPlaySoundA(Pointer(lpszName_P), hModule, NativeInt(dwFlags)));
{$ENDIF}
  if lpszName_P <> nil then
    lpszName := string(lpszName_A);
end;

{$IFDEF MSWINDOWS}
function sndPlaySound_API(lpszSoundName: PAnsiChar; uFlags: LongInt): LongInt; stdcall; external 'winmm.dll' name 'sndPlaySoundA';
{$ENDIF}

function sndPlaySound(var lpszSoundName: string; uFlags: LongInt): LongInt;
var
  lpszSoundName_A: AnsiString;
  lpszSoundName_P: PAnsiChar;
begin
  if @lpszSoundName = @VBNullStringArg then
    lpszSoundName_P := nil
  else
  begin
    lpszSoundName_A := AnsiString(lpszSoundName);
    lpszSoundName_P := PAnsiChar(lpszSoundName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := sndPlaySound_API(lpszSoundName_P, uFlags);
{$ELSE}
  Result := LongInt(VBApisndPlaySoundA(Pointer(lpszSoundName_P), NativeInt(uFlags)));
{$ENDIF}
  if lpszSoundName_P <> nil then
    lpszSoundName := string(lpszSoundName_A);
end;

{$IFDEF MSWINDOWS}
procedure InitCommonControls; stdcall; external 'comctl32.dll' name 'InitCommonControls';
{$ELSE}
procedure InitCommonControls;
begin
  VBApiInitCommonControls;
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetCurrentProcessId: LongInt; stdcall; external 'kernel32.dll' name 'GetCurrentProcessId';
{$ELSE}
function GetCurrentProcessId: LongInt;
begin
  Result := LongInt(VBApiGetCurrentProcessId);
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

{$IFDEF MSWINDOWS}
function LoadLibrary(lpLibFileName: NativeInt): LongInt; stdcall; external 'kernel32.dll' name 'LoadLibraryW';
{$ELSE}
function LoadLibrary(lpLibFileName: NativeInt): LongInt;
begin
  Result := LongInt(VBApiLoadLibrary(Pointer(lpLibFileName)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function FreeLibrary(hLibModule: NativeInt): LongInt; stdcall; external 'kernel32.dll' name 'FreeLibrary';
{$ELSE}
function FreeLibrary(hLibModule: NativeInt): LongInt;
begin
  Result := LongInt(VBApiFreeLibrary(hLibModule));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetProcAddress_API(hModule: NativeInt; lpProcName: PAnsiChar): LongInt; stdcall; external 'kernel32.dll' name 'GetProcAddress';
{$ENDIF}

function GetProcAddress(hModule: NativeInt; var lpProcName: string): LongInt;
var
  lpProcName_A: AnsiString;
  lpProcName_P: PAnsiChar;
begin
  if @lpProcName = @VBNullStringArg then
    lpProcName_P := nil
  else
  begin
    lpProcName_A := AnsiString(lpProcName);
    lpProcName_P := PAnsiChar(lpProcName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := GetProcAddress_API(hModule, lpProcName_P);
{$ELSE}
  Result := LongInt(VBApiGetProcAddress(hModule, NativeInt(lpProcName_P)));
{$ENDIF}
  if lpProcName_P <> nil then
    lpProcName := string(lpProcName_A);
end;

{$IFDEF MSWINDOWS}
function CreateWindowEx_API(dwExStyle: LongInt; lpClassName: PAnsiChar; lpWindowName: PAnsiChar; dwStyle: LongInt; X: LongInt; Y: LongInt; nWidth: LongInt; nHeight: LongInt; hWndParent: NativeInt; hMenu: NativeInt; hInstance: NativeInt; var lpParam): LongInt; stdcall; external 'user32.dll' name 'CreateWindowExA';
{$ENDIF}

function CreateWindowEx(dwExStyle: LongInt; var lpClassName: string; var lpWindowName: string; dwStyle: LongInt; X: LongInt; Y: LongInt; nWidth: LongInt; nHeight: LongInt; hWndParent: NativeInt; hMenu: NativeInt; hInstance: NativeInt; var lpParam): LongInt;
var
  lpClassName_A: AnsiString;
  lpClassName_P: PAnsiChar;
  lpWindowName_A: AnsiString;
  lpWindowName_P: PAnsiChar;
begin
  if @lpClassName = @VBNullStringArg then
    lpClassName_P := nil
  else
  begin
    lpClassName_A := AnsiString(lpClassName);
    lpClassName_P := PAnsiChar(lpClassName_A);
  end;
  if @lpWindowName = @VBNullStringArg then
    lpWindowName_P := nil
  else
  begin
    lpWindowName_A := AnsiString(lpWindowName);
    lpWindowName_P := PAnsiChar(lpWindowName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := CreateWindowEx_API(dwExStyle, lpClassName_P, lpWindowName_P, dwStyle, X, Y, nWidth, nHeight, hWndParent, hMenu, hInstance, lpParam);
{$ELSE}
  Result := LongInt(VBApiCreateWindowExA(NativeInt(dwExStyle), Pointer(lpClassName_P), Pointer(lpWindowName_P), NativeInt(dwStyle), NativeInt(X), NativeInt(Y), NativeInt(nWidth), NativeInt(nHeight), hWndParent, hMenu, hInstance, @lpParam));
{$ENDIF}
  if lpClassName_P <> nil then
    lpClassName := string(lpClassName_A);
  if lpWindowName_P <> nil then
    lpWindowName := string(lpWindowName_A);
end;

{$IFDEF MSWINDOWS}
function DestroyWindow(hWnd: NativeInt): LongInt; stdcall; external 'user32.dll' name 'DestroyWindow';
{$ELSE}
function DestroyWindow(hWnd: NativeInt): LongInt;
begin
  Result := LongInt(VBApiDestroyWindow(hWnd));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetComputerName_API(lpBuffer: PAnsiChar; var nSize: LongInt): LongInt; stdcall; external 'kernel32.dll' name 'GetComputerNameA';
{$ENDIF}

function GetComputerName(var lpBuffer: string; var nSize: LongInt): LongInt;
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
{$IFDEF MSWINDOWS}
  Result := GetComputerName_API(lpBuffer_P, nSize);
{$ELSE}
  Result := LongInt(VBApiGetComputerNameA(Pointer(lpBuffer_P), @nSize));
{$ENDIF}
  if lpBuffer_P <> nil then
    lpBuffer := string(lpBuffer_A);
end;

procedure Main;
begin
  Times();
  Memory();
  Rectangles();
  IniFiles();
  UserAndMachine();
  ProgramsAndSounds();
  Modules();
end;

// A DLL that is not there: LoadLibrary gives 0 and the code goes without
// it, as it must when Windows lacks one.
procedure Modules;
label
  _X;
var
  hModule: LongInt;
  hWnd: LongInt;
  _t1: string;
  _t2: string;
  _t3: string;
  _t4: string;
  _t5: string;
  _eh: TVBErrScope;
begin
  hModule := 0;
  hWnd := 0;
  VBErrInit(_eh);
  try
    hModule := LoadLibrary(VBStrPtr('no_such_module.dll'));
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    _t1 := 'DllGetVersion';
    VBDebugPrint(['LoadLibrary:', hModule, FreeLibrary(hModule), GetProcAddress(hModule, _t1)], ';;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  // A window of a class no one registered (RegisterClass fails here):
  // 0, ERROR_CANNOT_FIND_WND_CLASS; destroying what was not made,
  // ERROR_INVALID_WINDOW_HANDLE. One of Windows' own classes would be
  // made there: here it is a missing entry point.
  try
    _t2 := 'MyListClass';
    _t3 := '';
    hWnd := CreateWindowEx(0, _t2, _t3, 0, 0, 0, 10, 10, 0, 0, 0, PByte(VBAnyPointer(LongInt(0)))^);
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    VBDebugPrint(['CreateWindowEx:', hWnd, VBLastDllError, DestroyWindow(hWnd), VBLastDllError], ';;;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  VBOnError(_eh, -1);
  try
    _t4 := 'Static';
    _t5 := '';
    hWnd := CreateWindowEx(0, _t4, _t5, 0, 0, 0, 10, 10, 0, 0, 0, PByte(VBAnyPointer(LongInt(0)))^);
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    VBDebugPrint(['Static:', Err.Number, Err.Description], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  VBOnError(_eh, 0);
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure ProgramsAndSounds;
const
  SND_ASYNC = 1;
  SND_NODEFAULT = 2;
  SND_ALIAS = 65536;
  SND_FILENAME = 131072;
var
  _t1: string;
  _t2: string;
  _t3: string;
  _t4: string;
  _t5: string;
  _t6: string;
  _t7: string;
begin
  InitCommonControls();
  // Above 32 is success: 2 is a file not found, 31 no program for the verb.
  _t1 := 'open';
  _t2 := VBAppPath + '\missing.txt';
  _t3 := 'print';
  _t4 := VBAppPath + '\WinApi.bas';
  VBDebugPrint(['ShellExecute:', ShellExecute(0, _t1, _t2, VBNullStringArg, VBNullStringArg, 1), ShellExecute(0, _t3, _t4, VBNullStringArg, VBNullStringArg, 1)], ';;');
  // No such file, and a sound alias (no system sounds here), play nothing;
  // a null name stops what plays.
  _t5 := VBAppPath + '\missing.wav';
  _t6 := 'SystemExclamation';
  _t7 := VBAppPath + '\missing.wav';
  VBDebugPrint(['PlaySound:', PlaySound(_t5, 0, SND_FILENAME or SND_NODEFAULT), PlaySound(_t6, 0, SND_ALIAS or SND_ASYNC), PlaySound(VBNullStringArg, 0, 0), sndPlaySound(_t7, SND_ASYNC or SND_NODEFAULT)], ';;;;');
end;

procedure Times;
var
  t: LongInt;
  c1: Currency;
  c2: Currency;
  f: Currency;
  st: TSYSTEMTIME;
  d: TDateTime;
begin
  c1 := 0;
  c2 := 0;
  f := 0;
  FillChar(st, SizeOf(st), 0);
  t := GetTickCount();
  Sleep(60);
  VBDebugPrint(['slept:', GetTickCount() - t >= 50], ';');
  VBDebugPrint(['timeGetTime:', VBAbs(timeGetTime() - GetTickCount()) < 1000], ';');
  VBDebugPrint(['frequency:', QueryPerformanceFrequency(f) <> 0, f > 0], ';;');
  QueryPerformanceCounter(c1);
  Sleep(30);
  QueryPerformanceCounter(c2);
  // A Currency holds the count / 10000: the ratio is in seconds all the same.
  VBDebugPrint(['counter:', (c2 - c1) / f >= 0.025], ';');
  GetLocalTime(st);
  d := VBNow;
  VBDebugPrint(['local:', st.wYear = VBYear(d), st.wMonth = VBMonth(d), st.wDay = VBDay(d), st.wDayOfWeek = VBWeekday(d) - 1], ';;;;');
  GetSystemTime(st);
  VBDebugPrint(['utc:', VBAbs(VBAsDate(VBDateSerial(st.wYear, st.wMonth, st.wDay) - VBInt(d))) <= 1, st.wHour < 24], ';;');
end;

procedure Memory;
var
  a: LongInt;
  b: LongInt;
  i: SmallInt;
  y: Byte;
  c: Currency;
  e_: Currency;
  s: string;
  _t1: string;
  _t2: string;
  _t3: string;
begin
  b := 0;
  i := 0;
  y := 0;
  e_ := 0;
  a := 305419896;
  GetMem4(NativeInt(@a), b);
  GetMem2(NativeInt(@a), i);
  GetMem1(NativeInt(@a) + 3, y);
  VBDebugPrint(['GetMem:', VBHex(b), ' ', VBHex(i), ' ', VBHex(y)], ';;;;;');
  PutMem4(NativeInt(@b), 7);
  PutMem2(NativeInt(@b), -1);
  PutMem1(NativeInt(@b) + 3, 1);
  // Little-endian: the low word first, the byte at +3 the highest.
  VBDebugPrint(['PutMem:', VBHex(b)], ';');
  c := 1.2345;
  GetMem8(NativeInt(@c), e_);
  PutMem8(NativeInt(@c), 2.5);
  VBDebugPrint(['Mem8:', e_, c], ';;');
  _t1 := 'hello';
  _t2 := '';
  VBDebugPrint(['lstrlen:', lstrlen(_t1), lstrlen(_t2), lstrlenPtr(0)], ';;;');
  s := VBString(10, 'x');
  _t3 := 'abc';
  lstrcpy(s, _t3);
  // The API writes a C string into the buffer: VB keeps its length.
  VBDebugPrint(['lstrcpy:', VBLen(s), VBLeft(s, VBInStr(s, vbNullChar) - 1), VBRight(s, 6)], ';;;');
end;

procedure PrintRect(const title: string; const r: TRECT);
begin
  VBDebugPrint([title, r.Left, r.Top, r.Right, r.Bottom], ';;;;');
end;

procedure Rectangles;
var
  r: TRECT;
  r2: TRECT;
  r3: TRECT;
begin
  FillChar(r, SizeOf(r), 0);
  FillChar(r2, SizeOf(r2), 0);
  FillChar(r3, SizeOf(r3), 0);
  SetRect(r, 10, 20, 110, 70);
  PrintRect('SetRect:', r);
  OffsetRect(r, 5, -5);
  PrintRect('OffsetRect:', r);
  SetRect(r2, 100, 50, 200, 150);
  VBDebugPrint(['IntersectRect:', IntersectRect(r3, r, r2)], ';;');
  PrintRect('', r3);
  SetRect(r2, 500, 500, 600, 600);
  VBDebugPrint(['apart:', IntersectRect(r3, r, r2)], ';;');
  PrintRect('', r3);
  // The right and bottom edges are outside.
  VBDebugPrint(['PtInRect:', PtInRect(r, 15, 15), PtInRect(r, 114, 64), PtInRect(r, 115, 20), PtInRect(r, 20, 65)], ';;;;');
end;

function Listed(const buffer: string; n: LongInt): string;
begin
  Result := VBReplace(VBLeft(buffer, n), vbNullChar, '|');
end;

procedure IniFiles;
var
  f: string;
  buffer: string;
  n: LongInt;
  _t1: string;
  _t2: string;
  _t3: string;
  _t4: string;
  _t5: string;
  _t6: string;
  _t7: string;
  _t8: string;
  _t9: string;
  _t10: string;
  _t11: string;
  _t12: string;
  _t13: string;
  _t14: string;
  _t15: string;
  _t16: string;
  _t17: string;
  _t18: string;
  _t19: string;
  _t20: string;
  _t21: string;
  _t22: string;
  _t23: string;
begin
  f := VBAppPath + '\settings\test.ini';
  VBMkDir(VBAppPath + '\settings');
  _t1 := 'Main';
  VBDebugPrint(['write:', WritePrivateProfileString(_t1, 'Name', 'Alice', f)], ';');
  _t2 := 'Main';
  WritePrivateProfileString(_t2, 'Count', '42', f);
  _t3 := 'Other';
  WritePrivateProfileString(_t3, 'X', '1', f);
  buffer := VBSpace(255);
  _t4 := 'Main';
  _t5 := 'none';
  n := GetPrivateProfileString(_t4, 'Name', _t5, buffer, VBLen(buffer), f);
  VBDebugPrint(['read:', n, VBLeft(buffer, n)], ';;');
  _t6 := 'Main';
  _t7 := 'none  ';
  n := GetPrivateProfileString(_t6, 'Missing', _t7, buffer, VBLen(buffer), f);
  // The default loses its trailing spaces.
  VBDebugPrint(['default:', n, '[', VBLeft(buffer, n), ']'], ';;;;');
  _t8 := 'Main';
  _t9 := '';
  n := GetPrivateProfileString(_t8, 'Name', _t9, buffer, 4, f);
  VBDebugPrint(['cut:', n, VBLeft(buffer, n)], ';;');
  // A value that is no number is 0, not the default.
  _t10 := 'main';
  _t11 := 'COUNT';
  _t12 := 'Main';
  _t13 := 'Name';
  _t14 := 'Main';
  _t15 := 'None';
  VBDebugPrint(['int:', GetPrivateProfileInt(_t10, _t11, 0, f), GetPrivateProfileInt(_t12, _t13, 5, f), GetPrivateProfileInt(_t14, _t15, -1, f)], ';;;');
  _t16 := 'Main';
  _t17 := '';
  n := GetPrivateProfileString(_t16, LongInt(0), _t17, buffer, VBLen(buffer), f);
  VBDebugPrint(['keys:', n, Listed(buffer, n)], ';;');
  _t18 := '';
  n := GetPrivateProfileString(VBNullStringArg, LongInt(0), _t18, buffer, VBLen(buffer), f);
  VBDebugPrint(['sections:', n, Listed(buffer, n)], ';;');
  _t19 := 'Main';
  WritePrivateProfileString(_t19, 'Count', LongInt(0), f);
  _t20 := 'Other';
  WritePrivateProfileString(_t20, LongInt(0), LongInt(0), f);
  _t21 := 'Main';
  _t22 := 'Count';
  VBDebugPrint(['deleted:', GetPrivateProfileInt(_t21, _t22, -1, f)], ';;');
  _t23 := '';
  n := GetPrivateProfileString(VBNullStringArg, LongInt(0), _t23, buffer, VBLen(buffer), f);
  VBDebugPrint([Listed(buffer, n)], '');
end;

procedure UserAndMachine;
var
  buffer: string;
  n: LongInt;
  tempDir: string;
  tempFile: string;
  _t1: string;
  _t2: string;
  _t3: string;
  _t4: string;
begin
  buffer := VBSpace(256);
  n := VBLen(buffer);
  // nSize comes back as the name's length with its null.
  VBDebugPrint(['user:', GetUserName(buffer, n), n - 1 = VBInStr(buffer, vbNullChar) - 1, n > 1], ';;;');
  n := 1;
  VBDebugPrint(['user, small buffer:', GetUserName(buffer, n), n > 1], ';;');
  buffer := VBSpace(256);
  n := VBLen(buffer);
  // ... and GetComputerName's without it.
  VBDebugPrint(['computer:', GetComputerName(buffer, n), n = VBInStr(buffer, vbNullChar) - 1, n > 0], ';;;');
  // The value's length; too small a buffer gives the size it needs.
  buffer := VBSpace(256);
  _t1 := 'HOME';
  n := GetEnvironmentVariable(_t1, buffer, VBLen(buffer));
  VBDebugPrint(['HOME:', n = VBLen(VBEnviron('HOME')), VBLeft(buffer, n) = VBEnviron('HOME')], ';;');
  _t2 := 'HOME';
  VBDebugPrint(['small:', GetEnvironmentVariable(_t2, buffer, 1) = n + 1], ';');
  _t3 := 'QUORLAN_NOT_SET_ANYWHERE';
  VBDebugPrint(['unset:', GetEnvironmentVariable(_t3, buffer, VBLen(buffer))], ';');
  VBDebugPrint(['process:', GetCurrentProcessId() = getpid()], ';');
  // The folder of temporary files ends in its separator; GetTempFileName
  // makes an empty file there, named by the prefix and a number.
  buffer := VBSpace(260);
  n := GetTempPath(VBLen(buffer), buffer);
  tempDir := VBLeft(buffer, n);
  VBDebugPrint(['temp:', n > 0, (VBRight(tempDir, 1) = '/') or (VBRight(tempDir, 1) = '\')], ';;');
  VBDebugPrint(['temp, small:', GetTempPath(1, buffer) = n + 1], ';');
  buffer := VBString(260, 0);
  _t4 := 'QRL';
  n := GetTempFileName(tempDir, _t4, 0, buffer);
  tempFile := VBLeft(buffer, VBInStr(buffer, vbNullChar) - 1);
  VBDebugPrint(['temp file:', n > 0, VBLeft(tempFile, VBLen(tempDir) + 3) = tempDir + 'QRL', VBFileLen(tempFile)], ';;;');
  VBKill(tempFile);
end;

end.
