{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Platform;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

const
  // VB's conditional compilation constants, for the {$IF}s below
  VBCC_Win32 = True;

{$IF VBCC_Win32}
const
  kBits = ProjectClasses.kBits;
{$IFNDEF MSWINDOWS}
function getpid: LongInt; cdecl;
{$ELSE}
function getpid: LongInt;
{$ENDIF}
{$IFDEF MSWINDOWS}
function GetVersion: LongInt; stdcall;
{$ELSE}
function GetVersion: LongInt;
{$ENDIF}
{$ELSE}
const
  kBits = 16;
type
  TTInfo = record
    Name: string;
  end;
  TVBArrayOfTInfo = array of TTInfo;
{$IFDEF MSWINDOWS}
function GetVersion: SmallInt; stdcall;
{$ELSE}
function GetVersion: SmallInt;
{$ENDIF}
{$IFEND}
function Describe: TTInfo;

implementation

// Public declarations under #If: other modules see the branch VB6 compiles.

{$IF VBCC_Win32}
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
function GetVersion: LongInt; stdcall; external 'kernel32.dll' name 'GetVersion';
{$ELSE}
function GetVersion: LongInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point GetVersion in kernel32');
  Result := Default(LongInt);
end;
{$ENDIF}

{$ELSE}
{$IFDEF MSWINDOWS}
function GetVersion: SmallInt; stdcall; external 'kernel.dll' name 'GetVersion';
{$ELSE}
function GetVersion: SmallInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point GetVersion in kernel');
  Result := Default(SmallInt);
end;
{$ENDIF}

{$IFEND}
function Describe: TTInfo;
var
  t: TTInfo;
  _zero: TTInfo;
begin
  FillChar(_zero, SizeOf(_zero), 0);
  Result := _zero;
  FillChar(t, SizeOf(t), 0);
  {$IF VBCC_Win32}
  t.Name := 'Win32';
  t.Bits := kBits;
  {$ELSE}
  t.Name := 'Win16';
  {$IFEND}
  Result := t;
end;

end.
