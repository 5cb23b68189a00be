{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmWrap;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmWrap = class(TVBForm)
    lblWrap: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure FormResize(Sender: TObject);
  end;

var
  frmWrap: TfrmWrap;

/// The form, made on first use.
function frmWrap__Form: TfrmWrap;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Resize; forward;

// A Label with AutoSize and WordWrap keeps the width it is given and
// grows only in height; setting it on each Resize must not start the
// layout again.
procedure Form_Resize;
var
  f: SmallInt;
begin
  VBSetWidth(frmWrap.lblWrap, 1500);
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\wrap.txt', vbModeOutput);
  VBPrintFile(f, ['width', VarAsType(VBGetWidth(frmWrap.lblWrap), varSingle)], ';');
  VBClose([f]);
end;


procedure TfrmWrap.FormCreate(Sender: TObject);
begin
  frmWrap := Self;
end;

procedure TfrmWrap.FormResize(Sender: TObject);
begin
  Form_Resize;
end;

function frmWrap__Form: TfrmWrap;
begin
  if frmWrap = nil then
    Application.CreateForm(TfrmWrap, frmWrap);
  Result := frmWrap;
end;

end.
