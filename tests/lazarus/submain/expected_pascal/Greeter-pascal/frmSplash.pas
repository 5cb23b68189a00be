{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmSplash;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmSplash = class(TVBForm)
    lblStarting: TLabel;
    procedure FormCreate(Sender: TObject);
  end;

var
  frmSplash: TfrmSplash;

/// The form, made on first use.
function frmSplash__Form: TfrmSplash;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}


procedure TfrmSplash.FormCreate(Sender: TObject);
begin
  frmSplash := Self;
end;

function frmSplash__Form: TfrmSplash;
begin
  if frmSplash = nil then
    Application.CreateForm(TfrmSplash, frmSplash);
  Result := frmSplash;
end;

end.
