program Picturesprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmPics in 'frmPics.pas' {frmPics},
  frmLate in 'frmLate.pas' {frmLate};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'Pictures';
  VBAppMajor := 1;
  VBAppMinor := 0;
  Application.CreateForm(TfrmPics, frmPics.frmPics);
  Application.Run;
end.
