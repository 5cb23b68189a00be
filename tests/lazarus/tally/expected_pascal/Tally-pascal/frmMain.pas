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
    tmrTick: TTimer;
    cmdQuit: TButton;
    cmdAbout: TButton;
    cmdSave: TButton;
    txtNote: TEdit;
    cmdAdd_2: TButton;
    cmdAdd_1: TButton;
    cmdAdd_0: TButton;
    lblTicks: TLabel;
    lblTotal: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure cmdAddClick(Sender: TObject);
    procedure txtNoteKeyPress(Sender: TObject; var Key: {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF});
    procedure tmrTickTimer(Sender: TObject);
    procedure cmdSaveClick(Sender: TObject);
    procedure cmdAboutClick(Sender: TObject);
    procedure cmdQuitClick(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
    procedure Handle_mGoal_Reached(Total: LongInt);
  end;

var
  frmMain: TfrmMain;

/// The form, made on first use.
function frmMain__Form: TfrmMain;


implementation

uses
  CGoal, frmAbout, modTally;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// The goal raises Reached once the tally gets to its target.
var
  mGoal: ICGoal;

procedure Form_Load; forward;
procedure mGoal_Reached(Total: LongInt); forward;
procedure cmdAdd_Click(Index: SmallInt); forward;
procedure txtNote_KeyPress(var KeyAscii: SmallInt); forward;
procedure tmrTick_Timer; forward;
procedure cmdSave_Click; forward;
procedure cmdAbout_Click; forward;
procedure cmdQuit_Click; forward;
procedure Form_Unload(Cancel: SmallInt); forward;
procedure WithEvents_mGoal(Value: ICGoal); forward;

procedure Form_Load;
var
  _t1: ICGoal;
begin
  Total := 0;
  frmMain.lblTotal.Caption := 'Total: ' + VBCStr(Total);
  _t1 := TCGoal.Create;
  WithEvents_mGoal(_t1);
  mGoal.Target := 15;
end;

procedure mGoal_Reached(Total: LongInt);
begin
  WriteText('goal.txt', 'Goal of ' + VBCStr(mGoal.Target) + ' reached at ' + VBCStr(Total));
end;

// One handler for the three buttons of the array: each adds the number
// on its caption (Val reads "+5" as 5).
procedure cmdAdd_Click(Index: SmallInt);
begin
  Total := VBCLng(Total + VBVal(TButton(VBControlItem(frmMain, 'cmdAdd', Index)).Caption));
  frmMain.lblTotal.Caption := 'Total: ' + VBCStr(Total);
  mGoal.Check(Total);
end;

// Digits only: KeyAscii = 0 drops the key; Backspace (8) still edits.
procedure txtNote_KeyPress(var KeyAscii: SmallInt);
begin
  if ((KeyAscii < 48) or (KeyAscii > 57)) and (KeyAscii <> 8) then
    KeyAscii := 0;
end;

procedure tmrTick_Timer;
begin
  Ticks := VBCInt(Ticks + 1);
  frmMain.lblTicks.Caption := 'Ticks: ' + VBCStr(Ticks);
  if Ticks = 3 then
  begin
    frmMain.tmrTick.Enabled := False;
    WriteText('ticks.txt', frmMain.lblTicks.Caption);
  end;
end;

procedure cmdSave_Click;
begin
  WriteText('state.txt', frmMain.lblTotal.Caption + vbCrLf + 'Note: ' + frmMain.txtNote.Text + vbCrLf + 'About: ' + VBCStr(AboutSeen));
end;

// Show vbModal returns only once the about box is closed.
procedure cmdAbout_Click;
begin
  VBShowForm(frmAbout.frmAbout__Form, vbModal);
  AboutSeen := VBCInt(AboutSeen + 1);
end;

procedure cmdQuit_Click;
begin
  VBUnloadForm(frmMain);
end;

procedure Form_Unload(Cancel: SmallInt);
begin
  WriteText('bye.txt', 'Bye at ' + VBCStr(Total));
end;

procedure _ReleaseObjects;
begin
  mGoal := nil;
end;


procedure TfrmMain.FormCreate(Sender: TObject);
begin
  frmMain := Self;
  Form_Load;
end;

procedure TfrmMain.cmdAddClick(Sender: TObject);
var
  P1: SmallInt;
begin
  P1 := (Sender as TComponent).Tag;
  cmdAdd_Click(P1);
end;

procedure TfrmMain.txtNoteKeyPress(Sender: TObject; var Key: {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF});
var
  P1: SmallInt;
begin
  P1 := Ord(Key);
  txtNote_KeyPress(P1);
  Key := {$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF}(P1);
end;

procedure TfrmMain.tmrTickTimer(Sender: TObject);
begin
  tmrTick_Timer;
end;

procedure TfrmMain.cmdSaveClick(Sender: TObject);
begin
  cmdSave_Click;
end;

procedure TfrmMain.cmdAboutClick(Sender: TObject);
begin
  cmdAbout_Click;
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

procedure TfrmMain.Handle_mGoal_Reached(Total: LongInt);
begin
  mGoal_Reached(Total);
end;

procedure WithEvents_mGoal(Value: ICGoal);
begin
  if (mGoal <> nil) and (frmMain <> nil) then
  begin
    mGoal.Unadvise_Reached(frmMain.Handle_mGoal_Reached);
  end;
  mGoal := Value;
  if (mGoal <> nil) and (frmMain <> nil) then
  begin
    mGoal.Advise_Reached(frmMain.Handle_mGoal_Reached);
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
