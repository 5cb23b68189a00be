program GdiApiprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmGdi in 'frmGdi.pas' {frmGdi};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'GdiApi';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  Application.CreateForm(TfrmGdi, frmGdi.frmGdi);
  Application.Run;
end.
