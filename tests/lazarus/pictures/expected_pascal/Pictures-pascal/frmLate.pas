{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmLate;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmLate = class(TVBForm)
    lblLate: TLabel;
    procedure FormCreate(Sender: TObject);
  end;

var
  frmLate: TfrmLate;

/// The form, made on first use.
function frmLate__Form: TfrmLate;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}


procedure TfrmLate.FormCreate(Sender: TObject);
begin
  frmLate := Self;
end;

function frmLate__Form: TfrmLate;
begin
  if frmLate = nil then
    Application.CreateForm(TfrmLate, frmLate);
  Result := frmLate;
end;

end.
