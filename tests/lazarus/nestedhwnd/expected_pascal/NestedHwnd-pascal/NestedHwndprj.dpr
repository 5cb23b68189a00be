program NestedHwndprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  ProjectClasses in 'ProjectClasses.pas',
  frmMain in 'frmMain.pas' {frmMain},
  modLog in 'modLog.pas',
  UCInner in 'UCInner.pas',
  UCOuter in 'UCOuter.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'NestedHwnd';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  Application.CreateForm(TfrmMain, frmMain.frmMain);
  Application.Run;
end.
