program WinApiprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  ProjectClasses in 'ProjectClasses.pas',
  WinApi in 'WinApi.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'WinApi';
  VBRunMain(WinApi.Main);
end.
