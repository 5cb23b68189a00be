{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmMain = class(TVBForm)
    cmdQuit: TButton;
    cmdOpen: TButton;
    procedure FormCreate(Sender: TObject);
    procedure cmdOpenClick(Sender: TObject);
    procedure cmdQuitClick(Sender: TObject);
    procedure FormCloseQuery(Sender: TObject; var CanClose: Boolean);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
    procedure FormDestroy(Sender: TObject);
  end;

var
  frmMain: TfrmMain;

/// The form, made on first use.
function frmMain__Form: TfrmMain;


implementation

uses
  frmNotes, modPair;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure cmdOpen_Click; forward;
procedure cmdQuit_Click; forward;
procedure Form_QueryUnload(Cancel: SmallInt; UnloadMode: SmallInt); forward;
procedure Form_Unload(Cancel: SmallInt); forward;
procedure Form_Terminate; forward;

// The startup form. VB ends the program when its last form is unloaded:
// closing this one while frmNotes shows leaves the program running.
procedure cmdOpen_Click;
begin
  VBShowForm(frmNotes.frmNotes__Form);
end;

procedure cmdQuit_Click;
begin
  VBUnloadForm(frmMain);
end;

// UnloadMode is 0 (vbFormControlMenu) when the user closes the window,
// 1 (vbFormCode) for an Unload statement.
procedure Form_QueryUnload(Cancel: SmallInt; UnloadMode: SmallInt);
begin
  LogLine('frmMain QueryUnload ' + VBCStr(UnloadMode));
end;

procedure Form_Unload(Cancel: SmallInt);
begin
  LogLine('frmMain Unload');
end;

// The form variable holds the form after Unload: Terminate runs when the
// program ends, not when the form is unloaded.
procedure Form_Terminate;
begin
  LogLine('frmMain Terminate');
end;


procedure TfrmMain.FormCreate(Sender: TObject);
begin
  frmMain := Self;
end;

procedure TfrmMain.cmdOpenClick(Sender: TObject);
begin
  cmdOpen_Click;
end;

procedure TfrmMain.cmdQuitClick(Sender: TObject);
begin
  cmdQuit_Click;
end;

procedure TfrmMain.FormCloseQuery(Sender: TObject; var CanClose: Boolean);
var
  P1: SmallInt;
  P2: SmallInt;
begin
  P1 := 0;
  P2 := VBUnloadMode(Self);
  Form_QueryUnload(P1, P2);
  CanClose := P1 = 0;
end;

procedure TfrmMain.FormClose(Sender: TObject; var CloseAction: TCloseAction);
var
  P1: SmallInt;
begin
  P1 := 0;
  Form_Unload(P1);
  if P1 <> 0 then CloseAction := caNone;
end;

procedure TfrmMain.FormDestroy(Sender: TObject);
begin
  Form_Terminate;
end;

function frmMain__Form: TfrmMain;
begin
  if frmMain = nil then
    Application.CreateForm(TfrmMain, frmMain);
  Result := frmMain;
end;

end.
