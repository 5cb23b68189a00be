{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmPics;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmPics = class(TVBForm)
    picShow: TVBPictureBox;
    imgDot: TImage;
    procedure FormCreate(Sender: TObject);
  end;

var
  frmPics: TfrmPics;

/// The form, made on first use.
function frmPics__Form: TfrmPics;


implementation

uses
  frmLate;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// LoadPicture and SavePicture with each kind of picture VB reads, and a
// form that code loads (its form file is broken by the test on a rerun).
var
  &Out: SmallInt;

function Head(const Path: string): string; forward;
procedure &Try(const What: string; const Path: string); forward;
procedure Form_Load; forward;

function Head(const Path: string): string;
var
  f: SmallInt;
begin
  // The first four bytes of a file: "BM" and the size for a bitmap; 0,
  // 0, 1 (an icon), 0 for an icon.
  f := VBFreeFile;
  VBOpen(f, Path, vbModeBinary);
  Result := VBInput(4, f);
  VBClose([f]);
end;

procedure &Try(const What: string; const Path: string);
begin
  // A picture that does not load: VB's error number and text.
  Err.Clear;
  try
    VBSetPicture(frmPics.imgDot, VBLoadPicture(Path));
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBPrintFile(&Out, [What, ' error', Err.Number, Err.Description], ';;;');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

procedure Form_Load;
label
  _X;
var
  p: Variant;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    &Out := VBFreeFile;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    VBOpen(&Out, VBAppPath + '\pictures.txt', vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  // A Windows path in other letter case finds images/dot.bmp. A bitmap
  // is saved as it was loaded: the same bytes.
  try
    VBSetPicture(frmPics.imgDot, VBLoadPicture(VBAppPath + '\Images\DOT.BMP'));
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    VBSavePicture(VBGetPicture(frmPics.imgDot), VBAppPath + '\saved.bmp');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    VBPrintFile(&Out, ['bmp same size ', VBFileLen(VBAppPath + '\saved.bmp') = VBFileLen(VBAppPath + '\images\dot.bmp')], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  // An icon stays an icon; JPEG and GIF are saved as bitmaps, as VB does.
  try
    p := VBLoadPicture(VBAppPath + '\images\dot.ico');
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBPrintFile(&Out, [VBTypeName(p)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    VBSetBoxPicture(frmPics.picShow, p);
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    VBSavePicture(VBGetBoxPicture(frmPics.picShow), VBAppPath + '\saved.ico');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBPrintFile(&Out, ['ico type', VBAsc(VBMid(Head(VBAppPath + '\saved.ico'), 3, 1))], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    VBSetBoxPicture(frmPics.picShow, VBLoadPicture(VBAppPath + '\images\dot.jpg'));
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    VBSavePicture(VBGetImage(frmPics.picShow), VBAppPath + '\jpg.bmp');
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    VBPrintFile(&Out, ['jpg ', VBLeft(Head(VBAppPath + '\jpg.bmp'), 2)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    VBSetPicture(frmPics.imgDot, VBLoadPicture(VBAppPath + '\images\dot.gif'));
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  try
    VBSavePicture(VBGetPicture(frmPics.imgDot), VBAppPath + '\gif.bmp');
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  try
    VBPrintFile(&Out, ['gif ', VBLeft(Head(VBAppPath + '\gif.bmp'), 2)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  // A picture is read by its bytes, whatever its file is called (a GIF
  // written to a temporary file).
  try
    p := VBLoadPicture(VBAppPath + '\images\dot.tmp');
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  try
    VBPrintFile(&Out, ['tmp ', VBTypeName(p)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  // LoadPicture() and Nothing clear a picture.
  try
    VBSetPicture(frmPics.imgDot, VBLoadPicture);
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    VBSetBoxPicture(frmPics.picShow, Unassigned);
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  try
    &Try('missing', VBAppPath + '\images\none.bmp');
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  try
    &Try('text', VBAppPath + '\images\notes.bmp');
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  // A form whose form file does not load: the library's message, not a
  // file error.
  VBOnError(_eh, -1);
  try
    frmLate.frmLate__Form;
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  try
    VBPrintFile(&Out, ['frmLate', Err.Number, Err.Description], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 24) then raise;
  end;
  VBOnError(_eh, 0);
  try
    VBClose([&Out]);
  except
    on E: Exception do if not VBTrap(E, _eh, 25) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;


procedure TfrmPics.FormCreate(Sender: TObject);
begin
  frmPics := Self;
  Form_Load;
end;

function frmPics__Form: TfrmPics;
begin
  if frmPics = nil then
    Application.CreateForm(TfrmPics, frmPics);
  Result := frmPics;
end;

end.
