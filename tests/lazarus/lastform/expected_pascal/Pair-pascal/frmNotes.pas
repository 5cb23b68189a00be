{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmNotes;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmNotes = class(TVBForm)
    cmdBack: TButton;
    cmdCount: TButton;
    procedure FormCreate(Sender: TObject);
    procedure cmdCountClick(Sender: TObject);
    procedure cmdBackClick(Sender: TObject);
    procedure FormCloseQuery(Sender: TObject; var CanClose: Boolean);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
    procedure FormDestroy(Sender: TObject);
  end;

var
  frmNotes: TfrmNotes;

/// The form, made on first use.
function frmNotes__Form: TfrmNotes;


implementation

uses
  frmMain, modPair;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure cmdCount_Click; forward;
procedure cmdBack_Click; forward;
procedure Form_QueryUnload(Cancel: SmallInt; UnloadMode: SmallInt); forward;
procedure Form_Unload(Cancel: SmallInt); forward;
procedure Form_Terminate; forward;

procedure cmdCount_Click;
begin
  Count := VBCInt(Count + 1);
  WriteText('count.txt', 'Count ' + VBCStr(Count));
end;

// No form shows between the two statements, but code is running: VB ends
// a program only once no form is loaded and its code has returned.
procedure cmdBack_Click;
begin
  VBUnloadForm(frmNotes);
  VBShowForm(frmMain.frmMain__Form);
end;

procedure Form_QueryUnload(Cancel: SmallInt; UnloadMode: SmallInt);
begin
  LogLine('frmNotes QueryUnload ' + VBCStr(UnloadMode));
end;

procedure Form_Unload(Cancel: SmallInt);
begin
  LogLine('frmNotes Unload');
end;

procedure Form_Terminate;
begin
  LogLine('frmNotes Terminate');
end;


procedure TfrmNotes.FormCreate(Sender: TObject);
begin
  frmNotes := Self;
end;

procedure TfrmNotes.cmdCountClick(Sender: TObject);
begin
  cmdCount_Click;
end;

procedure TfrmNotes.cmdBackClick(Sender: TObject);
begin
  cmdBack_Click;
end;

procedure TfrmNotes.FormCloseQuery(Sender: TObject; var CanClose: Boolean);
var
  P1: SmallInt;
  P2: SmallInt;
begin
  P1 := 0;
  P2 := VBUnloadMode(Self);
  Form_QueryUnload(P1, P2);
  CanClose := P1 = 0;
end;

procedure TfrmNotes.FormClose(Sender: TObject; var CloseAction: TCloseAction);
var
  P1: SmallInt;
begin
  P1 := 0;
  Form_Unload(P1);
  if P1 <> 0 then CloseAction := caNone;
end;

procedure TfrmNotes.FormDestroy(Sender: TObject);
begin
  Form_Terminate;
end;

function frmNotes__Form: TfrmNotes;
begin
  if frmNotes = nil then
    Application.CreateForm(TfrmNotes, frmNotes);
  Result := frmNotes;
end;

end.
