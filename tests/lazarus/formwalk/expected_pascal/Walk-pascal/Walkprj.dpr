program Walkprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmMain in 'frmMain.pas' {frmMain},
  frmOther in 'frmOther.pas' {frmOther};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'Walk';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  Application.CreateForm(TfrmMain, frmMain.frmMain);
  Application.Run;
end.
