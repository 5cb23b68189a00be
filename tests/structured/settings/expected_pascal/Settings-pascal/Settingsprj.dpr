program Settingsprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  Settings in 'Settings.pas';

begin
  VBProjectName := 'Settings';
  VBRunMain(Settings.Main);
end.
