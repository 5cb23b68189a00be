program Loopsprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  Loops in 'Loops.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'LoopsTest';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  VBRunMain(Loops.Main);
end.
