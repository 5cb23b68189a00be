program Drawingprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmDraw in 'frmDraw.pas' {frmDraw};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'Drawing';
  VBAppMajor := 1;
  VBAppMinor := 0;
  Application.CreateForm(TfrmDraw, frmDraw.frmDraw);
  Application.Run;
end.
