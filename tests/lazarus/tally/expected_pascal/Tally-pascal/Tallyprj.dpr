program Tallyprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  ProjectClasses in 'ProjectClasses.pas',
  frmMain in 'frmMain.pas' {frmMain},
  frmAbout in 'frmAbout.pas' {frmAbout},
  modTally in 'modTally.pas',
  CGoal in 'CGoal.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'Tally';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  Application.CreateForm(TfrmMain, frmMain.frmMain);
  Application.Run;
end.
