program Tickerprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmTick in 'frmTick.pas' {frmTick};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'TickTest';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  Application.CreateForm(TfrmTick, frmTick.frmTick);
  Application.Run;
end.
