program AppInfoprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  Main in 'Main.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'InfoDemo';
  VBAppMajor := 2;
  VBAppMinor := 10;
  VBAppRevision := 7;
  VBAppCompanyName := 'Müller & Söhne';
  VBAppProductName := 'Tally Pro';
  VBAppLegalCopyright := '(c) 2026';
  VBRunMain(Main.Main);
end.
