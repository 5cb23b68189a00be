program Branchesprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  Branches in 'Branches.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'BranchesTest';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  VBRunMain(Branches.Main);
end.
