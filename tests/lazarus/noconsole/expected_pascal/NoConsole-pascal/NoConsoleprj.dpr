program NoConsoleprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmConsole in 'frmConsole.pas' {frmConsole};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'NoConsole';
  VBAppMajor := 2;
  VBAppMinor := 1;
  VBAppRevision := 7;
  VBAppCompanyName := 'Quiet Works';
  VBAppFileDescription := 'Debug.Print without a console';
  Application.CreateForm(TfrmConsole, frmConsole.frmConsole);
  Application.Run;
end.
