{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses, UCInner, UCOuter;

type
  TfrmMain = class(TVBForm)
    UCInner2: TUCInner;
    UCOuter1: TUCOuter;
    procedure FormCreate(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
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
procedure Form_Unload(Cancel: SmallInt); forward;

procedure Form_Load;
begin
  LogLine('outer: ' + VBCStr((frmMain.UCOuter1 as IUCOuter).SameWindow) + ' ' + (frmMain.UCOuter1 as IUCOuter).InnerReport());
  LogLine('inner2: ' + VBCStr((frmMain.UCInner2 as IUCInner).SameWindow) + ' ' + (frmMain.UCInner2 as IUCInner).ClientSize());
end;

procedure Form_Unload(Cancel: SmallInt);
begin
  LogLine('unload');
end;


procedure TfrmMain.FormCreate(Sender: TObject);
begin
  frmMain := Self;
  Form_Load;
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
