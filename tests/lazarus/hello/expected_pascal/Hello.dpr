program Hello;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF} Interfaces,{$ENDIF}
  Forms,
  frmHello in 'frmHello.pas' {frmHello};

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  Application.Initialize;
  Application.CreateForm(TfrmHello, frmHello.frmHello);
  Application.Run;
end.
