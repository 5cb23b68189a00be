{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmFrx;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmFrx = class(TVBForm)
    picGif: TImage;
    lstColours: TListBox;
    txtNotes: TMemo;
    lblLong: TLabel;
    imgIcon: TImage;
    imgJpeg: TImage;
    imgStretch: TImage;
    imgRed: TImage;
    procedure FormCreate(Sender: TObject);
  end;

var
  frmFrx: TfrmFrx;

/// The form, made on first use.
function frmFrx__Form: TfrmFrx;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Load; forward;

// Pictures, a list and texts that the form keeps in its .frx (written by
// make_frx.py): what code reads of them goes to a file.
procedure Form_Load;
var
  f: SmallInt;
  i: SmallInt;
  p: Variant;
  _t1: SmallInt;
  _t2: Variant;
begin
  f := VBFreeFile;
  VBOpen(f, 'frx.txt', vbModeOutput);
  VBPrintFile(f, [frmFrx.lstColours.Items.Count], '');
  _t1 := VBCInt(frmFrx.lstColours.Items.Count - 1);
  i := 0;
  while i <= _t1 do
  begin
    VBPrintFile(f, [VBListItem(frmFrx.lstColours.Items, i)], '');
    i := VBCInt(i + 1);
  end;
  VBPrintFile(f, [VBLen(frmFrx.txtNotes.Text)], '');
  VBPrintFile(f, [VBLen(frmFrx.lblLong.Caption)], '');
  p := VBGetPicture(frmFrx.imgRed);
  try
    _t2 := VBLate(p, 'Width', vbCallGet, []);
    VBPrintFile(f, [_t2], '');
  finally
    _t2 := Unassigned;
  end;
  VBClose([f]);
end;


procedure TfrmFrx.FormCreate(Sender: TObject);
begin
  frmFrx := Self;
  Form_Load;
end;

function frmFrx__Form: TfrmFrx;
begin
  if frmFrx = nil then
    Application.CreateForm(TfrmFrx, frmFrx);
  Result := frmFrx;
end;

end.
