program GbkTextprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  Main in 'Main.pas',
  Tools in 'Tools.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := '工程1';
  VBAppMajor := 1;
  VBAppCompanyName := '文件管理工作室';
  VBRunMain(Main.Main);
end.
