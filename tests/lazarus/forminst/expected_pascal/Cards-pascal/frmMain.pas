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
    cmdDeal: TButton;
    cmdQuit: TButton;
    procedure FormCreate(Sender: TObject);
    procedure cmdDealClick(Sender: TObject);
    procedure cmdQuitClick(Sender: TObject);
    procedure Handle_mSecond_Told(Text: string);
  end;

var
  frmMain: TfrmMain;

/// The form, made on first use.
function frmMain__Form: TfrmMain;


implementation

uses
  CDeck, frmCard, modCards;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

var
  mDeck: ICDeck;
// A form may hold a form WithEvents too.
var
  mSecond: TForm;

procedure cmdDeal_Click; forward;
procedure mSecond_Told(const Text: string); forward;
procedure cmdQuit_Click; forward;
procedure WithEvents_mSecond(Value: TForm); forward;

procedure cmdDeal_Click;
var
  first: TForm;
  _t1: TForm;
begin
  first := nil;
  // As New: made on first use (here by Load), a card apart from the
  // default frmCard.
  if first = nil then first := VBNewForm(TfrmCard);
  VBLoadInstance(TfrmCard(first));
  if first = nil then first := VBNewForm(TfrmCard);
  frmCard.Me__Fill(TfrmCard(first), 'Card One', '1');
  if first = nil then first := VBNewForm(TfrmCard);
  VBShowForm(TfrmCard(first));
  WithEvents_mSecond(VBNewForm(TfrmCard));
  frmCard.Me__Fill(TfrmCard(mSecond), 'Card Two', '2');
  TfrmCard(mSecond).lblValue.Caption := TfrmCard(mSecond).lblValue.Caption + '2';
  VBShowForm(TfrmCard(mSecond));
  if first = nil then first := VBNewForm(TfrmCard);
  if first = nil then first := VBNewForm(TfrmCard);
  LogLine(frmCard.Me__Describe(TfrmCard(first)) + ' ' + frmCard.Me__Describe(TfrmCard(mSecond)));
  // The default instance is neither of them.
  LogLine('Default ' + frmCard.frmCard__Form.Caption + ' ' + frmCard.frmCard__Form.lblValue.Caption);
  VBUnloadForm(frmCard.frmCard__Form);
  mDeck := TCDeck.Create;
  mDeck.Deal('Card Three', '3');
  LogLine(TfrmCard(mDeck.Card).Caption + ' asked ' + VBCStr(frmCard.Asked));
  mDeck.Target := TfrmCard(mSecond).lblValue;
  LogLine('Second ' + TfrmCard(mSecond).lblValue.Caption);
  _t1 := VBNewForm(TfrmCard);
  frmCard.Me__Fill(TfrmCard(_t1), 'Card Four', '4');
  VBShowForm(TfrmCard(_t1));
  LogLine('With New ' + frmCard.Me__Describe(TfrmCard(_t1)));
  if first = nil then first := VBNewForm(TfrmCard);
  VBUnloadForm(TfrmCard(first));
  if first = nil then first := VBNewForm(TfrmCard);
  first := nil;
end;

procedure mSecond_Told(const Text: string);
begin
  LogLine('Main heard ' + Text);
end;

// The fourth card has no variable left: End closes every form.
procedure cmdQuit_Click;
begin
  VBEnd;
end;

procedure _ReleaseObjects;
begin
  mDeck := nil;
  mSecond := nil;
end;


procedure TfrmMain.FormCreate(Sender: TObject);
begin
  frmMain := Self;
end;

procedure TfrmMain.cmdDealClick(Sender: TObject);
begin
  cmdDeal_Click;
end;

procedure TfrmMain.cmdQuitClick(Sender: TObject);
begin
  cmdQuit_Click;
end;

procedure TfrmMain.Handle_mSecond_Told(Text: string);
begin
  mSecond_Told(Text);
end;

procedure WithEvents_mSecond(Value: TForm);
begin
  if (mSecond <> nil) and (frmMain <> nil) then
  begin
    TfrmCard(mSecond).Unadvise_Told(frmMain.Handle_mSecond_Told);
  end;
  mSecond := Value;
  if (mSecond <> nil) and (frmMain <> nil) then
  begin
    TfrmCard(mSecond).Advise_Told(frmMain.Handle_mSecond_Told);
  end;
end;

function frmMain__Form: TfrmMain;
begin
  if frmMain = nil then
    Application.CreateForm(TfrmMain, frmMain);
  Result := frmMain;
end;

initialization
  VBAddEndRelease(_ReleaseObjects);
end.
