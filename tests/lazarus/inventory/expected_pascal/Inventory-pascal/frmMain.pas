{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TfrmMain = class(TVBForm)
    fraItem: TGroupBox;
    txtName: TEdit;
    lblName: TLabel;
    cmdAction_0: TButton;
    cmdAction_1: TButton;
    picLogo: TVBPictureBox;
    cmdQuit: TButton;
    lstItems: TListBox;
    lblStatus: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure cmdActionClick(Sender: TObject);
    procedure lstItemsClick(Sender: TObject);
    procedure picLogoClick(Sender: TObject);
    procedure cmdQuitClick(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
  end;

var
  frmMain: TfrmMain;

/// The form, made on first use.
function frmMain__Form: TfrmMain;


implementation

uses
  frmAbout, modStock;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Load; forward;
procedure ShowStock; forward;
procedure cmdAction_Click(Index: SmallInt); forward;
procedure lstItems_Click; forward;
procedure picLogo_Click; forward;
procedure cmdQuit_Click; forward;
procedure Form_Unload(Cancel: SmallInt); forward;

// The stock as a list: a click on a line puts its article in the text
// box; Add and Remove (one handler for the control array) change the
// stock; closing the form saves it.
procedure Form_Load;
begin
  frmMain.txtName.Text := '';
  frmMain.Caption := 'Inventory ' + VBCStr(VBAppMajor) + '.' + VBCStr(VBAppMinor);
  ShowStock();
end;

procedure ShowStock;
var
  i: LongInt;
  _t1: LongInt;
begin
  frmMain.lstItems.Items.Clear;
  _t1 := ItemCount();
  i := 1;
  while i <= _t1 do
  begin
    VBAddItem(frmMain.lstItems.Items, ItemLine(i));
    i := i + 1;
  end;
  frmMain.lblStatus.Caption := VBCStr(frmMain.lstItems.Items.Count) + ' articles';
end;

procedure cmdAction_Click(Index: SmallInt);
begin
  case Index of
    0:
      begin
        AddItem(frmMain.txtName.Text, 1);
      end;
    1:
      begin
        RemoveItem(frmMain.txtName.Text);
      end;
  end;
  ShowStock();
  frmMain.txtName.Text := '';
  VBSetFocus(frmMain.txtName);
end;

// ListIndex counts from 0, the stock from 1.
procedure lstItems_Click;
begin
  if frmMain.lstItems.ItemIndex >= 0 then
    frmMain.txtName.Text := ItemName(frmMain.lstItems.ItemIndex + 1);
end;

procedure picLogo_Click;
begin
  VBShowForm(frmAbout.frmAbout__Form, vbModal);
end;

procedure cmdQuit_Click;
begin
  VBUnloadForm(frmMain);
end;

procedure Form_Unload(Cancel: SmallInt);
begin
  SaveStock(VBAppPath + '/stock.txt');
end;


procedure TfrmMain.FormCreate(Sender: TObject);
begin
  frmMain := Self;
  Form_Load;
end;

procedure TfrmMain.cmdActionClick(Sender: TObject);
var
  P1: SmallInt;
begin
  P1 := (Sender as TComponent).Tag;
  cmdAction_Click(P1);
end;

procedure TfrmMain.lstItemsClick(Sender: TObject);
begin
  lstItems_Click;
end;

procedure TfrmMain.picLogoClick(Sender: TObject);
begin
  picLogo_Click;
end;

procedure TfrmMain.cmdQuitClick(Sender: TObject);
begin
  cmdQuit_Click;
end;

procedure TfrmMain.FormClose(Sender: TObject; var CloseAction: TCloseAction);
var
  P1: SmallInt;
begin
  P1 := 0;
  Form_Unload(P1);
  if P1 <> 0 then CloseAction := caNone;
end;

function frmMain__Form: TfrmMain;
begin
  if frmMain = nil then
    Application.CreateForm(TfrmMain, frmMain);
  Result := frmMain;
end;

end.
