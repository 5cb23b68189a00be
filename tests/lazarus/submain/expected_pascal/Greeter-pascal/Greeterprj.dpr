program Greeterprj;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}
  VBRuntime in 'VBRuntime.pas',
  {$IFDEF FPC}Interfaces,{$ENDIF}
  Forms,
  VBForms in 'VBForms.pas',
  frmGreet in 'frmGreet.pas' {frmGreet},
  frmSplash in 'frmSplash.pas' {frmSplash},
  modMain in 'modMain.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

function AnyFormVisible: Boolean;
var
  I: Integer;
begin
  Result := False;
  for I := 0 to Screen.FormCount - 1 do
    if Screen.Forms[I].Visible then
      Result := True;
end;

begin
  Application.Initialize;
  VBProjectName := 'Greeter';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  VBAppCompanyName := 'Müller GmbH';
  try
    modMain.Main;
  except
    Application.HandleException(nil);
  end;
  Application.ShowMainForm := False;
  if AnyFormVisible then
    Application.Run;
end.
