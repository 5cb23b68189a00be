program WrapLabelprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmWrap in 'frmWrap.pas' {frmWrap};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'WrapLabel';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  Application.CreateForm(TfrmWrap, frmWrap.frmWrap);
  Application.Run;
end.
