{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmDraw;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmDraw = class(TVBForm)
    picPix: TVBPictureBox;
    picUser: TVBPictureBox;
    picPaint: TVBPictureBox;
    shpBox: TVBShape;
    linMark: TVBLine;
    procedure FormCreate(Sender: TObject);
    procedure FormResize(Sender: TObject);
    procedure picPaintPaint(Sender: TObject);
    procedure FormClick(Sender: TObject);
  end;

var
  frmDraw: TfrmDraw;

/// The form, made on first use.
function frmDraw__Form: TfrmDraw;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

var
  Events: string;
var
  Paints: SmallInt;
var
  Results: string;

var
  Form_Click_Clicks: SmallInt;
  Form_Click_PaintsBefore: SmallInt;

procedure Note(const Text: string); forward;
procedure Form_Load; forward;
procedure Form_Resize; forward;
procedure picPaint_Paint; forward;
procedure Form_Click; forward;

procedure Note(const Text: string);
begin
  Results := Results + Text + vbCrLf;
end;

procedure Form_Load;
begin
  Events := Events + 'Load ';
  // A pixel canvas kept in its image (AutoRedraw): a diagonal that Cls
  // clears, then a filled box, an empty box, a filled circle and dots.
  VBLine(frmDraw.picPix, 0, 0, 119, 99, vbBlack);
  Note('diagonal ' + VBCStr(VBPoint(frmDraw.picPix, 60, 50)));
  VBCls(TWinControl(frmDraw.picPix));
  Note('after Cls ' + VBCStr(VBPoint(frmDraw.picPix, 60, 50)) + ' ' + VBCStr(VarAsType(VBCurrentX(frmDraw.picPix), varSingle)));
  VBLine(frmDraw.picPix, 10, 10, 50, 40, vbRed, VBLineBoxFilled);
  Note('CurrentX ' + VBCStr(VarAsType(VBCurrentX(frmDraw.picPix), varSingle)) + ' CurrentY ' + VBCStr(VarAsType(VBCurrentY(frmDraw.picPix), varSingle)));
  VBLine(frmDraw.picPix, 60, 10, 110, 40, vbBlue, VBLineBox);
  VBSetFillStyle(frmDraw.picPix, vbFSSolid);
  VBSetFillColor(frmDraw.picPix, vbGreen);
  VBCircle(frmDraw.picPix, 30, 70, 20, vbGreen);
  VBPSet(frmDraw.picPix, 90, 70, vbRed);
  VBPSet(frmDraw.picPix, 5, 0, vbRed, VBStepFirst);
  // Point: red is 255, white 16777215; off the picture -1.
  Note('points ' + VBCStr(VBPoint(frmDraw.picPix, 90, 70)) + ' ' + VBCStr(VBPoint(frmDraw.picPix, 95, 70)) + ' ' + VBCStr(VBPoint(frmDraw.picPix, 91, 70)) + ' ' + VBCStr(VBPoint(frmDraw.picPix, -1, 0)));
  Note('box edge ' + VBCStr(VBPoint(frmDraw.picPix, 60, 25)) + ' inside ' + VBCStr(VBPoint(frmDraw.picPix, 85, 25)));
  // A dot over what Point has just read is read back as it is now.
  VBPSet(frmDraw.picPix, 85, 25, vbGreen);
  Note('dot read back ' + VBCStr(VBPoint(frmDraw.picPix, 85, 25)));
  // Line -(x, y) goes on from CurrentX/CurrentY (85, 25 after the dot).
  VBLine(frmDraw.picPix, 0, 0, 100, 90, vbBlue, VBLineFromCurrent);
  Note('line on to ' + VBCStr(VarAsType(VBCurrentX(frmDraw.picPix), varSingle)) + ',' + VBCStr(VarAsType(VBCurrentY(frmDraw.picPix), varSingle)) + ' ' + VBCStr(VBPoint(frmDraw.picPix, 100, 90)));
  VBSetCurrentX(frmDraw.picPix, 5);
  VBSetCurrentY(frmDraw.picPix, 80);
  VBFormPrint(frmDraw.picPix, ['A'], ';');
  Note('print moved ' + VBCStr(VBCurrentX(frmDraw.picPix) > 5) + ' ' + VBCStr(VarAsType(VBCurrentY(frmDraw.picPix), varSingle)));
  VBFormPrint(frmDraw.picPix, [], '');
  Note('print line ' + VBCStr(VarAsType(VBCurrentX(frmDraw.picPix), varSingle)) + ' ' + VBCStr(VBCurrentY(frmDraw.picPix) = 80 + VBTextHeight(frmDraw.picPix, 'A')));

  // A user scale with y upwards: (0, 0) is the bottom left corner.
  VBScale(frmDraw.picUser, 0, 100, 100, 0);
  Note('user scale ' + VBCStr(VarAsType(VBScaleLeft(frmDraw.picUser), varSingle)) + ' ' + VBCStr(VarAsType(VBScaleTop(frmDraw.picUser), varSingle)) + ' ' + VBCStr(VarAsType(VBScaleWidth(frmDraw.picUser), varSingle)) + ' ' + VBCStr(VarAsType(VBScaleHeight(frmDraw.picUser), varSingle)) + ' ' + VBCStr(VBScaleMode(frmDraw.picUser)));
  VBLine(frmDraw.picUser, 0, 0, 50, 50, vbRed, VBLineBoxFilled);
  Note('user points ' + VBCStr(VBPoint(frmDraw.picUser, 25, 25)) + ' ' + VBCStr(VBPoint(frmDraw.picUser, 25, 75)));
  Note('scaled ' + VBCStr(VarAsType(VBScaleX(frmDraw.picUser, 100, vbPixels, vbTwips), varSingle)) + ' ' + VBCStr(VarAsType(VBScaleX(frmDraw.picUser, 50, vbPixels, vbUser), varSingle)) + ' ' + VBCStr(VarAsType(VBScaleY(frmDraw.picUser, 50, vbPixels, vbUser), varSingle)));

  // The form's own image: a magenta box in twips, and text.
  VBLine(frmDraw, 4000, 2000, 5000, 2600, vbMagenta, VBLineBoxFilled);
  VBSetCurrentX(frmDraw, 4000);
  VBSetCurrentY(frmDraw, 3000);
  VBFormPrint(frmDraw, ['Hello'], '');
  Note('form print ' + VBCStr(VarAsType(VBCurrentX(frmDraw), varSingle)) + ' ' + VBCStr(VBCurrentY(frmDraw) > 3000));
end;

procedure Form_Resize;
begin
  Events := Events + 'Resize ';
end;

procedure picPaint_Paint;
begin
  // No AutoRedraw: drawn again at each repaint.
  Paints := VBCInt(Paints + 1);
  VBLine(frmDraw.picPaint, 300, 300, 1200, 1200, vbBlue, VBLineBoxFilled);
end;

procedure Form_Click;
var
  f: SmallInt;
begin
  Form_Click_Clicks := VBCInt(Form_Click_Clicks + 1);
  f := VBFreeFile;
  if Form_Click_Clicks = 1 then
  begin
    // The Shape and the Line move; the Shape turns green.
    VBMove(frmDraw.shpBox, 1200, 1800);
    VBShapeSet(frmDraw.shpBox, 'FillColor', vbGreen);
    VBShapeSet(frmDraw.linMark, 'Y1', SmallInt(2400));
    VBShapeSet(frmDraw.linMark, 'Y2', SmallInt(2400));
    Note('line ' + VBConcatText(VBShapeGet(frmDraw.linMark, 'X1')) + ' ' + VBConcatText(VBShapeGet(frmDraw.linMark, 'Y1')) + ' ' + VBConcatText(VBShapeGet(frmDraw.linMark, 'X2')) + ' ' + VBConcatText(VBShapeGet(frmDraw.linMark, 'Y2')));
    Note('events ' + Events + VBCStr(Paints > 0));
    // Without AutoRedraw this strip shows until the next repaint.
    VBLine(frmDraw.picPaint, 0, 0, 1500, 150, vbRed, VBLineBoxFilled);
    Form_Click_PaintsBefore := Paints;
    VBOpen(f, VBAppPath + '\drawing.txt', vbModeOutput);
    VBPrintFile(f, [Results], ';');
    VBClose([f]);
  end
  else if Form_Click_Clicks = 2 then
  begin
    VBOpen(f, VBAppPath + '\repaint.txt', vbModeOutput);
    VBPrintFile(f, ['repainted ', Paints > Form_Click_PaintsBefore, VBPoint(frmDraw.picPix, 30, 25)], ';;');
    VBClose([f]);
  end
  else
  begin
    // Two pages on the Printer: a box and text, then a filled circle.
    VBLine(VBPrinter, 1440, 1440, 2880, 2880, vbRed, VBLineBoxFilled);
    VBSetCurrentX(VBPrinter, 1440);
    VBSetCurrentY(VBPrinter, 3600);
    VBFormPrint(VBPrinter, ['Page one'], '');
    VBPrinterNewPage;
    VBSetFillStyle(VBPrinter, vbFSSolid);
    VBSetFillColor(VBPrinter, vbBlue);
    VBCircle(VBPrinter, 3000, 3000, 1000, vbBlue);
    VBOpen(f, VBAppPath + '\printer.txt', vbModeOutput);
    VBPrintFile(f, ['printer', VBPrinterPage, VBPrinterOrientation, VarAsType(VBGetWidth(VBPrinter), varSingle), VarAsType(VBGetHeight(VBPrinter), varSingle)], ';;;;');
    VBClose([f]);
    VBPrinterEndDoc;
  end;
end;


procedure TfrmDraw.FormCreate(Sender: TObject);
begin
  frmDraw := Self;
  Form_Load;
end;

procedure TfrmDraw.FormResize(Sender: TObject);
begin
  Form_Resize;
end;

procedure TfrmDraw.picPaintPaint(Sender: TObject);
begin
  picPaint_Paint;
end;

procedure TfrmDraw.FormClick(Sender: TObject);
begin
  Form_Click;
end;

function frmDraw__Form: TfrmDraw;
begin
  if frmDraw = nil then
    Application.CreateForm(TfrmDraw, frmDraw);
  Result := frmDraw;
end;

end.
