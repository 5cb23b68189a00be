{$MODE DELPHIUNICODE}
{ The few declarations of Delphi's Windows unit (Winapi.Windows) that the
  runtime's Windows branches call, as Delphi declares them, for the check
  that compiles those branches with Free Pascal on Linux. Never part of a
  converted project. }
unit Windows;

interface

// learn.microsoft.com/windows/win32/api/processenv/nf-processenv-getenvironmentstringsw
function GetEnvironmentStringsW: PWideChar; stdcall;
function FreeEnvironmentStringsW(Block: PWideChar): LongBool; stdcall;

const
  SW_SHOWNORMAL = 1;

// learn.microsoft.com/windows/win32/api/winbase/nf-winbase-winexec
function WinExec(CmdLine: PAnsiChar; CmdShow: Cardinal): Cardinal; stdcall;

implementation

function GetEnvironmentStringsW: PWideChar; stdcall;
begin
  Result := nil;
end;

function FreeEnvironmentStringsW(Block: PWideChar): LongBool; stdcall;
begin
  Result := Block <> nil;
end;

function WinExec(CmdLine: PAnsiChar; CmdShow: Cardinal): Cardinal; stdcall;
begin
  Result := 0;
end;

end.
