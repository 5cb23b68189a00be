program Inventoryprj;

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
  modStock in 'modStock.pas',
  modUtil in 'Util/modUtil.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  VBProjectName := 'Inventory';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  VBAppCompanyName := 'Müller & Söhne';
  Application.CreateForm(TfrmMain, frmMain.frmMain);
  Application.Run;
end.
