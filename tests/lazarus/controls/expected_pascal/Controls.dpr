program Controls;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF} Interfaces,{$ENDIF}
  Forms,
  frmControls in 'frmControls.pas' {frmControls};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  Application.CreateForm(TfrmControls, frmControls.frmControls);
  Application.Run;
end.
