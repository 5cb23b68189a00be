unit frmHello;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

// The form unit of frmHello.frm as the structured translator is to write
// it: the controls as published fields, each VB event procedure a method
// named in the form file. Written by hand until the generator writes forms.

interface

uses
  SysUtils, Classes, Forms, Controls, StdCtrls;

type
  TfrmHello = class(TForm)
    cmdQuit: TButton;
    cmdSay: TButton;
    lblOut: TLabel;
    procedure cmdQuitClick(Sender: TObject);
    procedure cmdSayClick(Sender: TObject);
  end;

var
  frmHello: TfrmHello;

implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// Private Sub cmdSay_Click(): the label shows the form's caption, and
// Print #f writes the label's text and a line end to App.Path/clicked.txt.
procedure TfrmHello.cmdSayClick(Sender: TObject);
var
  Lines: TStringList;
begin
  lblOut.Caption := 'Hello, ' + Self.Caption;
  Lines := TStringList.Create;
  try
    Lines.Add(lblOut.Caption);
    Lines.SaveToFile(ExtractFilePath(ParamStr(0)) + 'clicked.txt');
  finally
    Lines.Free;
  end;
end;

// Private Sub cmdQuit_Click(): Unload Me on the only form ends the program.
procedure TfrmHello.cmdQuitClick(Sender: TObject);
begin
  Close;
end;

end.
