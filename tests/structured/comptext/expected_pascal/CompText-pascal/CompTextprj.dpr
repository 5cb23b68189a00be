program CompTextprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  CompText in 'CompText.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'CompTextTest';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  VBRunMain(CompText.Main);
end.
