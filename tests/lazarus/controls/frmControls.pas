unit frmControls;

{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}

// A form with one control of every class the form writer maps, its form
// file written from frmControls.frm. The timer writes timer.txt; File/Exit
// (Ctrl+Q) closes the form, which first writes where each control is and
// what it holds to controls.txt, for the test to compare with the VB
// form's own numbers.

interface

uses
  SysUtils, Classes, Forms, Controls, StdCtrls, ExtCtrls, Menus, VBForms;

type
  TfrmControls = class(TForm)
    lblName: TLabel;
    txtName: TEdit;
    txtNotes: TMemo;
    chkActive: TCheckBox;
    fraSize: TGroupBox;
    optSize_1: TRadioButton;
    optSize_0: TRadioButton;
    lstItems: TListBox;
    cboKind: TComboBox;
    hsbLevel: TScrollBar;
    picBox: TVBPictureBox;
    lblInside: TLabel;
    tmrStart: TTimer;
    shpDot: TVBShape;
    linRule: TVBLine;
    imgLogo: TImage;
    oleDoc: TPanel;
    MainMenu1: TMainMenu;
    mnuFile: TMenuItem;
    mnuFileExit: TMenuItem;
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
    procedure tmrStartTimer(Sender: TObject);
    procedure mnuFileExitClick(Sender: TObject);
  end;

var
  frmControls: TfrmControls;

implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

function Bounds(C: TControl): string;
begin
  Result := C.Name + ' ' + IntToStr(C.Left) + ',' + IntToStr(C.Top) + ' ' +
    IntToStr(C.Width) + 'x' + IntToStr(C.Height);
end;

procedure TfrmControls.tmrStartTimer(Sender: TObject);
var
  Lines: TStringList;
begin
  tmrStart.Enabled := False;
  Lines := TStringList.Create;
  try
    Lines.Add('timer ' + IntToStr(tmrStart.Interval));
    Lines.SaveToFile(ExtractFilePath(ParamStr(0)) + 'timer.txt');
  finally
    Lines.Free;
  end;
end;

procedure TfrmControls.FormClose(Sender: TObject;
  var CloseAction: TCloseAction);
var
  Lines: TStringList;
begin
  Lines := TStringList.Create;
  try
    Lines.Add('caption ' + Caption);
    Lines.Add(Bounds(lblName));
    Lines.Add(Bounds(txtName) + ' ' + txtName.Text);
    Lines.Add(Bounds(txtNotes) + ' ' + txtNotes.Lines[0]);
    Lines.Add(Bounds(chkActive) + ' ' + BoolToStr(chkActive.Checked, True));
    Lines.Add(Bounds(fraSize));
    Lines.Add(Bounds(optSize_0) + ' ' + BoolToStr(optSize_0.Checked, True) +
      ' tag ' + IntToStr(optSize_0.Tag));
    Lines.Add(Bounds(optSize_1) + ' ' + BoolToStr(optSize_1.Checked, True) +
      ' tag ' + IntToStr(optSize_1.Tag));
    Lines.Add(Bounds(lstItems));
    Lines.Add(Bounds(hsbLevel) + ' ' + IntToStr(hsbLevel.Min) + '..' +
      IntToStr(hsbLevel.Max) + ' at ' + IntToStr(hsbLevel.Position));
    Lines.Add(Bounds(picBox));
    Lines.Add(Bounds(lblInside));
    Lines.Add(Bounds(shpDot));
    Lines.Add(Bounds(linRule));
    Lines.Add(Bounds(imgLogo));
    Lines.Add('menu ' + mnuFile.Caption + ' ' + mnuFileExit.Caption + ' ' +
      IntToStr(mnuFileExit.ShortCut));
    Lines.SaveToFile(ExtractFilePath(ParamStr(0)) + 'controls.txt');
  finally
    Lines.Free;
  end;
end;

procedure TfrmControls.mnuFileExitClick(Sender: TObject);
begin
  Close;
end;

end.
