{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmRes;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmRes = class(TVBForm)
    imgIcon: TImage;
    procedure FormCreate(Sender: TObject);
  end;

var
  frmRes: TfrmRes;

/// The form, made on first use.
function frmRes__Form: TfrmRes;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// LoadResPicture: a bitmap and an icon of the project's resource file.
var
  &Out: SmallInt;

function Head(const Path: string): string; forward;
procedure Form_Load; forward;

function Head(const Path: string): string;
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, Path, vbModeBinary);
  Result := VBInput(4, f);
  VBClose([f]);
end;

procedure Form_Load;
var
  p: Variant;
begin
  &Out := VBFreeFile;
  VBOpen(&Out, VBAppPath + '\respictures.txt', vbModeOutput);
  p := VBLoadResPicture(SmallInt(101), vbResBitmap);
  VBPrintFile(&Out, [VBTypeName(p)], '');
  // Saved, it is the .bmp it was made from, file header and all.
  VBSavePicture(p, VBAppPath + '\resdot.bmp');
  VBPrintFile(&Out, ['bmp ', VBLeft(Head(VBAppPath + '\resdot.bmp'), 2)], ';');
  VBSetPicture(frmRes.imgIcon, VBLoadResPicture(SmallInt(201), vbResIcon));
  VBSavePicture(VBGetPicture(frmRes.imgIcon), VBAppPath + '\resdot.ico');
  VBPrintFile(&Out, ['ico type', VBAsc(VBMid(Head(VBAppPath + '\resdot.ico'), 3, 1))], ';');
  Err.Clear;
  // 101 is a bitmap, not an icon group.
  try
    p := VBLoadResPicture(SmallInt(101), vbResIcon);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBPrintFile(&Out, [Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBClose([&Out]);
  except
    on E: Exception do VBSetErr(E);
  end;
end;


procedure TfrmRes.FormCreate(Sender: TObject);
begin
  frmRes := Self;
  Form_Load;
end;

function frmRes__Form: TfrmRes;
begin
  if frmRes = nil then
    Application.CreateForm(TfrmRes, frmRes);
  Result := frmRes;
end;

end.
