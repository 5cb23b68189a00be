program unitnamesprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  ProjectClasses in 'ProjectClasses.pas',
  modMain in 'Code/modMain.pas',
  DialogsUnit in 'DialogsUnit.pas',
  modGeneral in 'modGeneral.pas',
  MathUnit in 'MathUnit.pas',
  LogsUnit in 'LogsUnit.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'UnitNames';
  VBRunMain(modMain.Main);
end.
