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
    txtIn: TEdit;
    lblOut: TLabel;
    procedure cmdQuitClick(Sender: TObject);
    procedure cmdSayClick(Sender: TObject);
    procedure txtInKeyPress(Sender: TObject;
      var Key: {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF});
  end;

var
  frmHello: TfrmHello;

implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// Private Sub cmdSay_Click(): the label shows the form's caption, and
// Print #f writes the label's text and the text box's, each with a line
// end, to App.Path/clicked.txt.
procedure TfrmHello.cmdSayClick(Sender: TObject);
var
  Lines: TStringList;
begin
  lblOut.Caption := 'Hello, ' + Self.Caption;
  Lines := TStringList.Create;
  try
    Lines.Add(lblOut.Caption);
    Lines.Add(txtIn.Text);
    Lines.SaveToFile(ExtractFilePath(ParamStr(0)) + 'clicked.txt');
  finally
    Lines.Free;
  end;
end;

// Private Sub txtIn_KeyPress(KeyAscii As Integer): the key typed, in
// capitals. The LCL hands the key over as an AnsiChar.
procedure TfrmHello.txtInKeyPress(Sender: TObject;
  var Key: {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF});
begin
  Key := UpCase(Key);
end;

// Never called: makes the compiler check the handler against the
// library's event type, which the form file's binding by name does not.
procedure CheckHandlerTypes(Form: TfrmHello);
begin
  Form.txtIn.OnKeyPress := Form.txtInKeyPress;
end;

// Private Sub cmdQuit_Click(): Unload Me on the only form ends the program.
procedure TfrmHello.cmdQuitClick(Sender: TObject);
begin
  Close;
end;

end.
