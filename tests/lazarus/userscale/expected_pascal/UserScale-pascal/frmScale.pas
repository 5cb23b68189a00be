{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmScale;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmScale = class(TVBForm)
    cmdQuit: TButton;
    procedure FormCreate(Sender: TObject);
    procedure cmdQuitClick(Sender: TObject);
  end;

var
  frmScale: TfrmScale;

/// The form, made on first use.
function frmScale__Form: TfrmScale;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Load; forward;
procedure cmdQuit_Click; forward;

// The form keeps the user scale its form file gives (ScaleMode 0): its
// client area is 200 x 100 units from (10, 20), and a control's place is
// read in those units.
procedure Form_Load;
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '/scale.txt', vbModeOutput);
  VBPrintFile(f, [VBScaleMode(frmScale), VarAsType(VBScaleLeft(frmScale), varSingle), VarAsType(VBScaleTop(frmScale), varSingle), VarAsType(VBScaleWidth(frmScale), varSingle), VarAsType(VBScaleHeight(frmScale), varSingle)], ';;;;');
  // cmdQuit is 1500 twips from the left of 3000, 750 from the top of
  // 1500: half-way across (10 + 100) and down (20 + 50).
  VBPrintFile(f, [VarAsType(VBGetLeft(frmScale.cmdQuit), varSingle), VarAsType(VBGetTop(frmScale.cmdQuit), varSingle)], ';');
  VBClose([f]);
end;

procedure cmdQuit_Click;
begin
  VBUnloadForm(frmScale);
end;


procedure TfrmScale.FormCreate(Sender: TObject);
begin
  frmScale := Self;
  Form_Load;
end;

procedure TfrmScale.cmdQuitClick(Sender: TObject);
begin
  cmdQuit_Click;
end;

function frmScale__Form: TfrmScale;
begin
  if frmScale = nil then
    Application.CreateForm(TfrmScale, frmScale);
  Result := frmScale;
end;

end.
