{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ApiSystem;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;
procedure TimersAndTime;
procedure Process;
procedure Version;
procedure Folders;
procedure Winsock;
procedure NoEntryPoint;

implementation

// What game servers and tools call as they start: the timer resolution, the
// process's priority, the system's version and time, a temporary folder,
// the folders of a log file, winsock's start and byte orders. Off Windows
// these have bodies; where there is no such object (a handle the program
// never opened) they fail as Windows does, with Err.LastDllError.
type
  TOSVERSIONINFO = record
    dwOSVersionInfoSize: LongInt;
    dwMajorVersion: LongInt;
    dwMinorVersion: LongInt;
    dwBuildNumber: LongInt;
    dwPlatformId: LongInt;
    szCSDVersion: string;
  end;
  TVBArrayOfOSVERSIONINFO = array of TOSVERSIONINFO;
type
  TWSADATA = record
    wVersion: SmallInt;
    wHighVersion: SmallInt;
    szDescription: array[0..256] of Byte;
    szSystemStatus: array[0..128] of Byte;
    iMaxSockets: SmallInt;
    iMaxUdpDg: SmallInt;
    lpVendorInfo: LongInt;
  end;
  TVBArrayOfWSADATA = array of TWSADATA;
type
  TSTARTUPINFO = record
    cb: LongInt;
    lpReserved: LongInt;
    lpDesktop: LongInt;
    lpTitle: LongInt;
    dwX: LongInt;
    dwY: LongInt;
    dwXSize: LongInt;
    dwYSize: LongInt;
    dwXCountChars: LongInt;
    dwYCountChars: LongInt;
    dwFillAttribute: LongInt;
    dwFlags: LongInt;
    wShowWindow: SmallInt;
    cbReserved2: SmallInt;
    lpReserved2: LongInt;
    hStdInput: LongInt;
    hStdOutput: LongInt;
    hStdError: LongInt;
  end;
  TVBArrayOfSTARTUPINFO = array of TSTARTUPINFO;
type
  TPROCESS_INFORMATION = record
    hProcess: LongInt;
    hThread: LongInt;
    dwProcessId: LongInt;
    dwThreadId: LongInt;
  end;
  TVBArrayOfPROCESS_INFORMATION = array of TPROCESS_INFORMATION;

{$IFDEF MSWINDOWS}
function timeBeginPeriod(uPeriod: LongInt): LongInt; stdcall; external 'winmm.dll' name 'timeBeginPeriod';
{$ELSE}
function timeBeginPeriod(uPeriod: LongInt): LongInt;
begin
  Result := LongInt(VBApiTimePeriod(NativeInt(uPeriod)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function timeEndPeriod(uPeriod: LongInt): LongInt; stdcall; external 'winmm.dll' name 'timeEndPeriod';
{$ELSE}
function timeEndPeriod(uPeriod: LongInt): LongInt;
begin
  Result := LongInt(VBApiTimePeriod(NativeInt(uPeriod)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
procedure GetSystemTimeAsFileTime(var lpSystemTimeAsFileTime: Currency); stdcall; external 'kernel32.dll' name 'GetSystemTimeAsFileTime';
{$ELSE}
procedure GetSystemTimeAsFileTime(var lpSystemTimeAsFileTime: Currency);
begin
  VBApiGetSystemTimeAsFileTime(@lpSystemTimeAsFileTime);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetCurrentProcess: LongInt; stdcall; external 'kernel32.dll' name 'GetCurrentProcess';
{$ELSE}
function GetCurrentProcess: LongInt;
begin
  Result := LongInt(VBApiGetCurrentProcess);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetCurrentThread: LongInt; stdcall; external 'kernel32.dll' name 'GetCurrentThread';
{$ELSE}
function GetCurrentThread: LongInt;
begin
  Result := LongInt(VBApiGetCurrentThread);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetPriorityClass(hProcess: NativeInt; dwPriorityClass: LongInt): LongInt; stdcall; external 'kernel32.dll' name 'SetPriorityClass';
{$ELSE}
function SetPriorityClass(hProcess: NativeInt; dwPriorityClass: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetPriority(hProcess, NativeInt(dwPriorityClass)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetThreadPriority(hThread: NativeInt; nPriority: LongInt): LongInt; stdcall; external 'kernel32.dll' name 'SetThreadPriority';
{$ELSE}
function SetThreadPriority(hThread: NativeInt; nPriority: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetPriority(hThread, NativeInt(nPriority)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function CloseHandle(hObject: NativeInt): LongInt; stdcall; external 'kernel32.dll' name 'CloseHandle';
{$ELSE}
function CloseHandle(hObject: NativeInt): LongInt;
begin
  Result := LongInt(VBApiCloseHandle(hObject));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function WaitForSingleObject(hHandle: NativeInt; dwMilliseconds: LongInt): LongInt; stdcall; external 'kernel32.dll' name 'WaitForSingleObject';
{$ELSE}
function WaitForSingleObject(hHandle: NativeInt; dwMilliseconds: LongInt): LongInt;
begin
  Result := LongInt(VBApiWaitForSingleObject(hHandle, NativeInt(dwMilliseconds)));
end;
{$ENDIF}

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
function GetVersionEx(var lpVersionInformation: TOSVERSIONINFO): LongInt; stdcall; external 'kernel32.dll' name 'GetVersionExA';
{$ELSE}
function GetVersionEx(var lpVersionInformation: TOSVERSIONINFO): LongInt;
begin
  Result := LongInt(VBApiGetVersionExA(@lpVersionInformation));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function MakeSureDirectoryPathExists_API(lpPath: PAnsiChar): LongInt; stdcall; external 'imagehlp.dll' name 'MakeSureDirectoryPathExists';
{$ENDIF}

function MakeSureDirectoryPathExists(var lpPath: string): LongInt;
var
  lpPath_A: AnsiString;
  lpPath_P: PAnsiChar;
begin
  if @lpPath = @VBNullStringArg then
    lpPath_P := nil
  else
  begin
    lpPath_A := AnsiString(lpPath);
    lpPath_P := PAnsiChar(lpPath_A);
  end;
{$IFDEF MSWINDOWS}
  Result := MakeSureDirectoryPathExists_API(lpPath_P);
{$ELSE}
  Result := LongInt(VBApiMakeSureDirectoryPathExists(Pointer(lpPath_P)));
{$ENDIF}
  if lpPath_P <> nil then
    lpPath := string(lpPath_A);
end;

{$IFDEF MSWINDOWS}
function WSAStartup(wVersionRequired: LongInt; var lpWSADATA: TWSADATA): LongInt; stdcall; external 'wsock32.dll' name 'WSAStartup';
{$ELSE}
function WSAStartup(wVersionRequired: LongInt; var lpWSADATA: TWSADATA): LongInt;
begin
  Result := LongInt(VBApiWSAStartup(NativeInt(wVersionRequired), @lpWSADATA));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function WSACleanup: LongInt; stdcall; external 'WS2_32.dll' name 'WSACleanup';
{$ELSE}
function WSACleanup: LongInt;
begin
  Result := LongInt(VBApiWSACleanup);
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function htons(hostshort: LongInt): SmallInt; stdcall; external 'WS2_32.dll' name 'htons';
{$ELSE}
function htons(hostshort: LongInt): SmallInt;
begin
  Result := SmallInt(VBApiSwap16(NativeInt(hostshort)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function ntohs(netshort: SmallInt): SmallInt; stdcall; external 'wsock32.dll' name 'ntohs';
{$ELSE}
function ntohs(netshort: SmallInt): SmallInt;
begin
  Result := SmallInt(VBApiSwap16(NativeInt(netshort)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function htonl(hostlong: LongInt): LongInt; stdcall; external 'ws2_32.dll' name 'htonl';
{$ELSE}
function htonl(hostlong: LongInt): LongInt;
begin
  Result := LongInt(VBApiSwap32(NativeInt(hostlong)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function inet_addr_API(cp: PAnsiChar): LongInt; stdcall; external 'WS2_32.dll' name 'inet_addr';
{$ENDIF}

function inet_addr(var cp: string): LongInt;
var
  cp_A: AnsiString;
  cp_P: PAnsiChar;
begin
  if @cp = @VBNullStringArg then
    cp_P := nil
  else
  begin
    cp_A := AnsiString(cp);
    cp_P := PAnsiChar(cp_A);
  end;
{$IFDEF MSWINDOWS}
  Result := inet_addr_API(cp_P);
{$ELSE}
  Result := LongInt(VBApiInetAddr(Pointer(cp_P)));
{$ENDIF}
  if cp_P <> nil then
    cp := string(cp_A);
end;

{$IFDEF MSWINDOWS}
function CreateProcessA_API(lpApplicationName: NativeInt; lpCommandLine: PAnsiChar; lpProcessAttributes: NativeInt; lpThreadAttributes: NativeInt; bInheritHandles: LongInt; dwCreationFlags: LongInt; lpEnvironment: NativeInt; lpCurrentDirectory: NativeInt; var lpStartupInfo: TSTARTUPINFO; var lpProcessInformation: TPROCESS_INFORMATION): LongInt; stdcall; external 'kernel32.dll' name 'CreateProcessA';
{$ENDIF}

function CreateProcessA(lpApplicationName: NativeInt; var lpCommandLine: string; lpProcessAttributes: NativeInt; lpThreadAttributes: NativeInt; bInheritHandles: LongInt; dwCreationFlags: LongInt; lpEnvironment: NativeInt; lpCurrentDirectory: NativeInt; var lpStartupInfo: TSTARTUPINFO; var lpProcessInformation: TPROCESS_INFORMATION): LongInt;
var
  lpCommandLine_A: AnsiString;
  lpCommandLine_P: PAnsiChar;
begin
  if @lpCommandLine = @VBNullStringArg then
    lpCommandLine_P := nil
  else
  begin
    lpCommandLine_A := AnsiString(lpCommandLine);
    lpCommandLine_P := PAnsiChar(lpCommandLine_A);
  end;
{$IFDEF MSWINDOWS}
  Result := CreateProcessA_API(lpApplicationName, lpCommandLine_P, lpProcessAttributes, lpThreadAttributes, bInheritHandles, dwCreationFlags, lpEnvironment, lpCurrentDirectory, lpStartupInfo, lpProcessInformation);
{$ELSE}
  Result := LongInt(VBApiCreateProcessA(lpApplicationName, NativeInt(lpCommandLine_P), lpProcessAttributes, lpThreadAttributes, NativeInt(bInheritHandles), NativeInt(dwCreationFlags), lpEnvironment, lpCurrentDirectory, NativeInt(@lpStartupInfo), NativeInt(@lpProcessInformation)));
{$ENDIF}
  if lpCommandLine_P <> nil then
    lpCommandLine := string(lpCommandLine_A);
end;

{$IFDEF MSWINDOWS}
function MD5Init(n: LongInt): LongInt; stdcall; external 'md5.dll' name 'MD5Init';
{$ELSE}
function MD5Init(n: LongInt): LongInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point MD5Init in md5.dll');
  Result := Default(LongInt);
end;
{$ENDIF}

procedure Main;
begin
  TimersAndTime();
  Process();
  Version();
  Folders();
  Winsock();
  NoEntryPoint();
end;

procedure TimersAndTime;
var
  ft: Currency;
  secs: Double;
begin
  ft := 0;
  VBDebugPrint(['timeBeginPeriod:', timeBeginPeriod(1), timeEndPeriod(1)], ';;');
  GetSystemTimeAsFileTime(ft);
  // 100 ns steps since 1601 read as a Currency (the 64 bits / 10000):
  // ft / 1000 seconds. 1601 to 1970 is 11644473600 s.
  secs := ft / 1000 - 11644473600.0;
  VBDebugPrint(['FILETIME:', VBAbs(secs - VBDateDiff('s', VBAsDate(EncodeDate(1970, 1, 1)), VBNow)) < 86400 * 2], ';');
end;

procedure Process;
var
  si: TSTARTUPINFO;
  pi: TPROCESS_INFORMATION;
  _t1: string;
begin
  FillChar(si, SizeOf(si), 0);
  FillChar(pi, SizeOf(pi), 0);
  // Programs name their helper windows after these.
  VBDebugPrint(['App:', VBAppThreadID <> 0, VBAppHInstance <> 0], ';;');
  // The pseudo handles are -1 and -2 as on Windows.
  VBDebugPrint(['pseudo:', GetCurrentProcess(), GetCurrentThread()], ';;');
  VBDebugPrint(['priority:', SetPriorityClass(GetCurrentProcess(), 128), SetThreadPriority(GetCurrentThread(), 2), CloseHandle(GetCurrentProcess())], ';;;');
  // A handle never opened: 0 and ERROR_INVALID_HANDLE (6).
  VBDebugPrint(['bad handle:', SetPriorityClass(1234, 128), VBLastDllError], ';;');
  VBDebugPrint(['CloseHandle:', CloseHandle(1234), VBLastDllError], ';;');
  // A Windows program to start: ERROR_FILE_NOT_FOUND (2), as on a
  // Windows without it.
  si.cb := 68;
  _t1 := 'packer.exe -x data.bin';
  VBDebugPrint(['CreateProcess:', CreateProcessA(0, _t1, 0, 0, 0, 0, 0, 0, si, pi), VBLastDllError, pi.hProcess], ';;;');
  // WAIT_FAILED is &HFFFFFFFF.
  VBDebugPrint(['wait:', VBHex(WaitForSingleObject(1234, 0)), VBLastDllError], ';;');
end;

procedure Version;
var
  v: TOSVERSIONINFO;
  n: LongInt;
begin
  FillChar(v, SizeOf(v), 0);
  v.szCSDVersion := StringOfChar(#0, 128);
  v.dwOSVersionInfoSize := 148;
  n := GetVersionEx(v);
  VBDebugPrint(['GetVersionEx:', n, 148, v.dwMajorVersion, v.dwMinorVersion, v.dwBuildNumber, v.dwPlatformId], ';;;;;;');
  // A size that is neither structure's: ERROR_INSUFFICIENT_BUFFER (122).
  v.dwOSVersionInfoSize := 10;
  VBDebugPrint(['wrong size:', GetVersionEx(v), VBLastDllError], ';;');
end;

procedure Folders;
var
  s: string;
  n: LongInt;
  need: LongInt;
  _t1: string;
  _t2: string;
begin
  s := VBSpace(260);
  n := GetTempPath(VBLen(s), s);
  s := VBLeft(s, n);
  VBDebugPrint(['temp:', n > 1, (VBRight(s, 1) = '/') or (VBRight(s, 1) = '\'), VBLen(VBDir(s, VBCInt(vbDirectory))) > 0], ';;;');
  // Too small a buffer: the size needed with the null.
  need := GetTempPath(1, s);
  VBDebugPrint(['temp, small:', need = n + 1], ';');
  // Only the folders: "today.log" is the file's name, left to the program.
  _t1 := VBAppPath + '\logs\2027\today.log';
  VBDebugPrint(['folders:', MakeSureDirectoryPathExists(_t1), VBLen(VBDir(VBAppPath + '\logs\2027', VBCInt(vbDirectory))) > 0, VBDir(VBAppPath + '\logs\2027\*.*')], ';;;');
  _t2 := VBAppPath + '\logs\2027\';
  VBDebugPrint(['again:', MakeSureDirectoryPathExists(_t2)], ';');
end;

procedure Winsock;
var
  d: TWSADATA;
  i: LongInt;
  s: string;
  _t1: string;
  _t2: string;
  _t3: string;
  _t4: string;
begin
  FillChar(d, SizeOf(d), 0);
  VBDebugPrint(['WSAStartup:', WSAStartup(257, d), VBHex(d.wVersion), VBHex(d.wHighVersion), d.iMaxSockets > 0], ';;;;');
  i := 0;
  while i <= 256 do
  begin
    if d.szDescription[i] = 0 then
      Break;
    s := s + VBChr(d.szDescription[i]);
    i := i + 1;
  end;
  VBDebugPrint(['description:', VBLen(s) > 0], ';');
  VBDebugPrint(['2.2:', WSAStartup(514, d), VBHex(d.wVersion), d.iMaxSockets], ';;;');
  // Below 1.1: WSAVERNOTSUPPORTED.
  VBDebugPrint(['0.1:', WSAStartup(256, d)], ';');
  VBDebugPrint(['WSACleanup:', WSACleanup()], ';');
  // Network order is big-endian: the bytes swapped here.
  VBDebugPrint(['htons:', VBHex(htons(4660)), VBHex(htons(10200)), ntohs(htons(8080)), VBHex(htonl(16909060))], ';;;;');
  // The first number is the first byte in memory; INADDR_NONE for no address.
  _t1 := '127.0.0.1';
  _t2 := '192.168.1.20';
  _t3 := 'localhost';
  _t4 := '1.2.3';
  VBDebugPrint(['inet_addr:', VBHex(inet_addr(_t1)), VBHex(inet_addr(_t2)), inet_addr(_t3), inet_addr(_t4)], ';;;;');
end;

procedure NoEntryPoint;
begin
  // A DLL the system has not: VB names the entry point and the library.
  Err.Clear;
  try
    MD5Init(0);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['md5:', Err.Number, Err.Description], ';;');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
