{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmTick;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmTick = class(TVBForm)
    tmrTick: TTimer;
    tmrOther: TTimer;
    procedure FormCreate(Sender: TObject);
    procedure tmrTickTimer(Sender: TObject);
    procedure tmrOtherTimer(Sender: TObject);
  end;

var
  frmTick: TfrmTick;

/// The form, made on first use.
function frmTick__Form: TfrmTick;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure tmrTick_Timer; forward;
procedure tmrOther_Timer; forward;

procedure tmrTick_Timer;
begin
  // Every tick fails: the first error's box ends the program once it
  // is closed, and no tick after it, of this timer or the other, ends
  // the program first.
  Err.RaiseError(11, '', '');
end;

procedure tmrOther_Timer;
begin
  Err.RaiseError(5, '', '');
end;


procedure TfrmTick.FormCreate(Sender: TObject);
begin
  frmTick := Self;
end;

procedure TfrmTick.tmrTickTimer(Sender: TObject);
begin
  tmrTick_Timer;
end;

procedure TfrmTick.tmrOtherTimer(Sender: TObject);
begin
  tmrOther_Timer;
end;

function frmTick__Form: TfrmTick;
begin
  if frmTick = nil then
    Application.CreateForm(TfrmTick, frmTick);
  Result := frmTick;
end;

end.
