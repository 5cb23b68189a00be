program Frxprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmFrx in 'frmFrx.pas' {frmFrx};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'Frx';
  VBAppMajor := 1;
  VBAppMinor := 0;
  Application.CreateForm(TfrmFrx, frmFrx.frmFrx);
  Application.Run;
end.
