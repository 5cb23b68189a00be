{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses, UCBadge, UCEdit, UCGauge, UCLabelled, UCSwatch;

type
  TfrmMain = class(TVBForm)
    UCLabelled1: TUCLabelled;
    UCGauge1: TUCGauge;
    cmdDone: TButton;
    UCBadge3: TUCBadge;
    UCBadge2: TUCBadge;
    UCBadge1: TUCBadge;
    UCSwatch1_9: TUCSwatch;
    UCSwatch1_8: TUCSwatch;
    UCSwatch1_7: TUCSwatch;
    UCSwatch1_6: TUCSwatch;
    UCSwatch1_5: TUCSwatch;
    UCSwatch1_4: TUCSwatch;
    UCSwatch1_3: TUCSwatch;
    UCSwatch1_2: TUCSwatch;
    UCSwatch1_1: TUCSwatch;
    UCSwatch1_0: TUCSwatch;
    UCEdit1: TUCEdit;
    lblInfo: TLabel;
    procedure Handle_UCLabelled1_Changed(var NewText: string);
    procedure Handle_UCSwatch1_Click(var X: Single; var Y: Single);
    procedure Handle_UCEdit1_Change;
    procedure FormCreate(Sender: TObject);
    procedure cmdDoneClick(Sender: TObject);
  end;

var
  frmMain: TfrmMain;

/// The form, made on first use.
function frmMain__Form: TfrmMain;


implementation

uses
  modLog;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Load; forward;
procedure UCEdit1_Change; forward;
procedure UCSwatch1_Click(Index: SmallInt; X: Single; Y: Single); forward;
procedure UCLabelled1_Changed(var NewText: string); forward;
procedure cmdDone_Click; forward;

procedure Form_Load;
begin
  LogLine('form load');
  LogLine('UCBadge1: ' + (frmMain.UCBadge1 as IUCBadge).Caption + ' ' + VBHex((frmMain.UCBadge1 as IUCBadge).Colour) + ' ' + VBCStr((frmMain.UCBadge1 as IUCBadge).Style));
  LogLine('UCBadge2: ' + (frmMain.UCBadge2 as IUCBadge).Caption + ' ' + VBHex((frmMain.UCBadge2 as IUCBadge).Colour) + ' ' + VBCStr((frmMain.UCBadge2 as IUCBadge).Style));
  LogLine('UCBadge3: ' + (frmMain.UCBadge3 as IUCBadge).Caption + ' ' + VBHex((frmMain.UCBadge3 as IUCBadge).Colour));
  LogLine('UCBadge3 shown: ' + VBCStr(frmMain.UCBadge3.Visible) + ' ' + VBCStr(frmMain.UCBadge3.Enabled));
  LogLine('UCEdit1: ' + (frmMain.UCEdit1 as IUCEdit).Text);
  LogLine('pictures: ' + VBCStr((frmMain.UCBadge1 as IUCBadge).HasPicture) + ' ' + VBCStr((frmMain.UCBadge1 as IUCBadge).PictureWidth) + ' ' + VBCStr((frmMain.UCBadge2 as IUCBadge).HasPicture));
  LogLine('TypeOf UCEdit1 Is UCEdit: ' + VBCStr((frmMain.UCEdit1 is TUCEdit)));
  (TUCSwatch(VBControlItem(frmMain, 'UCSwatch1', 3)) as IUCSwatch).Lit := True;
end;

procedure UCEdit1_Change;
begin
  frmMain.lblInfo.Caption := 'Text: ' + (frmMain.UCEdit1 as IUCEdit).Text;
end;

// One handler for the ten swatches: each click lights or darkens the one
// clicked, with where the click fell in its own twips.
procedure UCSwatch1_Click(Index: SmallInt; X: Single; Y: Single);
begin
  (TUCSwatch(VBControlItem(frmMain, 'UCSwatch1', Index)) as IUCSwatch).Lit := not (TUCSwatch(VBControlItem(frmMain, 'UCSwatch1', Index)) as IUCSwatch).Lit;
  LogLine('UCSwatch1(' + VBCStr(Index) + ') at ' + VBCStr(VarAsType(X, varSingle)) + ',' + VBCStr(VarAsType(Y, varSingle)) + ': ' + VBCStr((TUCSwatch(VBControlItem(frmMain, 'UCSwatch1', Index)) as IUCSwatch).Lit));
end;

// The text typed into UCLabelled1's UCEdit, made upper case on its way.
procedure UCLabelled1_Changed(var NewText: string);
begin
  NewText := VBUCase(NewText);
end;

procedure cmdDone_Click;
var
  c: TControl;
  swatches: SmallInt;
  _t1: TVBControlArray;
  _t2: LongInt;
begin
  swatches := 0;
  (frmMain.UCEdit1 as IUCEdit).Text := 'done';
  LogLine('UCEdit1 now: ' + (frmMain.UCEdit1 as IUCEdit).Text + ' / ' + frmMain.lblInfo.Caption);
  _t1 := VBControlsOf(frmMain);
  for _t2 := System.Low(_t1) to System.High(_t1) do
  begin
    c := _t1[_t2];
    if (c is TUCSwatch) then
      swatches := VBCInt(swatches + 1);
  end;
  LogLine('swatches: ' + VBCStr(swatches));
  LogLine('labelled: ' + (frmMain.UCLabelled1 as IUCLabelled).Title);
  VBUnloadForm(frmMain);
end;


procedure TfrmMain.Handle_UCLabelled1_Changed(var NewText: string);
begin
  UCLabelled1_Changed(NewText);
end;

procedure TfrmMain.Handle_UCSwatch1_Click(var X: Single; var Y: Single);
var
  _Index: SmallInt;
begin
  _Index := VBEventSender.Tag;
  UCSwatch1_Click(_Index, X, Y);
end;

procedure TfrmMain.Handle_UCEdit1_Change;
begin
  UCEdit1_Change;
end;

procedure TfrmMain.FormCreate(Sender: TObject);
begin
  frmMain := Self;
  UCLabelled1.Advise_Changed(Handle_UCLabelled1_Changed);
  UCSwatch1_9.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_8.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_7.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_6.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_5.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_4.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_3.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_2.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_1.Advise_Click(Handle_UCSwatch1_Click);
  UCSwatch1_0.Advise_Click(Handle_UCSwatch1_Click);
  UCEdit1.Advise_Change(Handle_UCEdit1_Change);
  Form_Load;
end;

procedure TfrmMain.cmdDoneClick(Sender: TObject);
begin
  cmdDone_Click;
end;

function frmMain__Form: TfrmMain;
begin
  if frmMain = nil then
    Application.CreateForm(TfrmMain, frmMain);
  Result := frmMain;
end;

end.
