{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmGdi;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmGdi = class(TVBForm)
    picCanvas: TVBPictureBox;
    lstItems: TListBox;
    tmrShown: TTimer;
    txtLines: TMemo;
    procedure FormCreate(Sender: TObject);
    procedure FormActivate(Sender: TObject);
    procedure tmrShownTimer(Sender: TObject);
  end;

var
  frmGdi: TfrmGdi;

/// The form, made on first use.
function frmGdi__Form: TfrmGdi;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// gdi32 and user32 functions drawing on a PictureBox's hDC and sending
// messages to a list box and a text box's hWnd, as on Windows.
type
  TRECT = record
    Left: LongInt;
    Top: LongInt;
    Right: LongInt;
    Bottom: LongInt;
  end;
  TVBArrayOfRECT = array of TRECT;
type
  TTEXTMETRIC = record
    tmHeight: LongInt;
    tmAscent: LongInt;
    tmDescent: LongInt;
    tmInternalLeading: LongInt;
    tmExternalLeading: LongInt;
    tmAveCharWidth: LongInt;
    tmMaxCharWidth: LongInt;
    tmWeight: LongInt;
    tmOverhang: LongInt;
    tmDigitizedAspectX: LongInt;
    tmDigitizedAspectY: LongInt;
    tmFirstChar: SmallInt;
    tmLastChar: SmallInt;
    tmDefaultChar: SmallInt;
    tmBreakChar: SmallInt;
    tmItalic: Byte;
    tmUnderlined: Byte;
    tmStruckOut: Byte;
    tmPitchAndFamily: Byte;
    tmCharSet: Byte;
  end;
  TVBArrayOfTEXTMETRIC = array of TTEXTMETRIC;
type
  TPOINTAPI = record
    x: LongInt;
    y: LongInt;
  end;
  TVBArrayOfPOINTAPI = array of TPOINTAPI;
const
  SRCCOPY = 13369376;
const
  PS_SOLID = 0;
const
  SM_CXSCREEN = 0;
const
  LB_FINDSTRING = 399;
const
  LB_FINDSTRINGEXACT = 418;
const
  EM_GETLINECOUNT = 186;
const
  WM_SETREDRAW = 11;
const
  LB_SETTOPINDEX = 407;

procedure Solid(dc: LongInt; colour: LongInt; var oldBrush: LongInt; var oldPen: LongInt); forward;
procedure Restore(dc: LongInt; oldBrush: LongInt; oldPen: LongInt); forward;
procedure Form_Load; forward;
procedure Form_Activate; forward;
procedure tmrShown_Timer; forward;

{$IFDEF MSWINDOWS}
function CreateSolidBrush(crColor: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'CreateSolidBrush';
{$ELSE}
function CreateSolidBrush(crColor: LongInt): LongInt;
begin
  Result := LongInt(VBApiCreateSolidBrush(NativeInt(crColor)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function CreatePen(nPenStyle: LongInt; nWidth: LongInt; crColor: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'CreatePen';
{$ELSE}
function CreatePen(nPenStyle: LongInt; nWidth: LongInt; crColor: LongInt): LongInt;
begin
  Result := LongInt(VBApiCreatePen(NativeInt(nPenStyle), NativeInt(nWidth), NativeInt(crColor)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SelectObject(hdc: NativeInt; hObject: NativeInt): LongInt; stdcall; external 'gdi32.dll' name 'SelectObject';
{$ELSE}
function SelectObject(hdc: NativeInt; hObject: NativeInt): LongInt;
begin
  Result := LongInt(VBApiSelectObject(hdc, hObject));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function DeleteObject(hObject: NativeInt): LongInt; stdcall; external 'gdi32.dll' name 'DeleteObject';
{$ELSE}
function DeleteObject(hObject: NativeInt): LongInt;
begin
  Result := LongInt(VBApiDeleteObject(hObject));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function CreateCompatibleDC(hdc: NativeInt): LongInt; stdcall; external 'gdi32.dll' name 'CreateCompatibleDC';
{$ELSE}
function CreateCompatibleDC(hdc: NativeInt): LongInt;
begin
  Result := LongInt(VBApiCreateCompatibleDC(hdc));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function CreateCompatibleBitmap(hdc: NativeInt; nWidth: LongInt; nHeight: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'CreateCompatibleBitmap';
{$ELSE}
function CreateCompatibleBitmap(hdc: NativeInt; nWidth: LongInt; nHeight: LongInt): LongInt;
begin
  Result := LongInt(VBApiCreateCompatibleBitmap(hdc, NativeInt(nWidth), NativeInt(nHeight)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function DeleteDC(hdc: NativeInt): LongInt; stdcall; external 'gdi32.dll' name 'DeleteDC';
{$ELSE}
function DeleteDC(hdc: NativeInt): LongInt;
begin
  Result := LongInt(VBApiDeleteDC(hdc));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function BitBlt(hDestDC: NativeInt; x: LongInt; y: LongInt; nWidth: LongInt; nHeight: LongInt; hSrcDC: NativeInt; xSrc: LongInt; ySrc: LongInt; dwRop: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'BitBlt';
{$ELSE}
function BitBlt(hDestDC: NativeInt; x: LongInt; y: LongInt; nWidth: LongInt; nHeight: LongInt; hSrcDC: NativeInt; xSrc: LongInt; ySrc: LongInt; dwRop: LongInt): LongInt;
begin
  Result := LongInt(VBApiBitBlt(hDestDC, NativeInt(x), NativeInt(y), NativeInt(nWidth), NativeInt(nHeight), hSrcDC, NativeInt(xSrc), NativeInt(ySrc), NativeInt(dwRop)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function StretchBlt(hdc: NativeInt; x: LongInt; y: LongInt; nWidth: LongInt; nHeight: LongInt; hSrcDC: NativeInt; xSrc: LongInt; ySrc: LongInt; nSrcWidth: LongInt; nSrcHeight: LongInt; dwRop: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'StretchBlt';
{$ELSE}
function StretchBlt(hdc: NativeInt; x: LongInt; y: LongInt; nWidth: LongInt; nHeight: LongInt; hSrcDC: NativeInt; xSrc: LongInt; ySrc: LongInt; nSrcWidth: LongInt; nSrcHeight: LongInt; dwRop: LongInt): LongInt;
begin
  Result := LongInt(VBApiStretchBlt(hdc, NativeInt(x), NativeInt(y), NativeInt(nWidth), NativeInt(nHeight), hSrcDC, NativeInt(xSrc), NativeInt(ySrc), NativeInt(nSrcWidth), NativeInt(nSrcHeight), NativeInt(dwRop)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function FillRect(hdc: NativeInt; var lpRect: TRECT; hBrush: NativeInt): LongInt; stdcall; external 'user32.dll' name 'FillRect';
{$ELSE}
function FillRect(hdc: NativeInt; var lpRect: TRECT; hBrush: NativeInt): LongInt;
begin
  Result := LongInt(VBApiFillRect(hdc, @lpRect, hBrush));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetRect(var lpRect: TRECT; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt; stdcall; external 'user32.dll' name 'SetRect';
{$ELSE}
function SetRect(var lpRect: TRECT; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetRect(@lpRect, NativeInt(X1), NativeInt(Y1), NativeInt(X2), NativeInt(Y2)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function Rectangle(hdc: NativeInt; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'Rectangle';
{$ELSE}
function Rectangle(hdc: NativeInt; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt;
begin
  Result := LongInt(VBApiRectangle(hdc, NativeInt(X1), NativeInt(Y1), NativeInt(X2), NativeInt(Y2)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function Ellipse(hdc: NativeInt; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'Ellipse';
{$ELSE}
function Ellipse(hdc: NativeInt; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt): LongInt;
begin
  Result := LongInt(VBApiEllipse(hdc, NativeInt(X1), NativeInt(Y1), NativeInt(X2), NativeInt(Y2)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function Polygon(hdc: NativeInt; var lpPoint: TPOINTAPI; nCount: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'Polygon';
{$ELSE}
function Polygon(hdc: NativeInt; var lpPoint: TPOINTAPI; nCount: LongInt): LongInt;
begin
  Result := LongInt(VBApiPolygon(hdc, @lpPoint, NativeInt(nCount)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function MoveToEx(hdc: NativeInt; x: LongInt; y: LongInt; var lpPoint): LongInt; stdcall; external 'gdi32.dll' name 'MoveToEx';
{$ELSE}
function MoveToEx(hdc: NativeInt; x: LongInt; y: LongInt; var lpPoint): LongInt;
begin
  Result := LongInt(VBApiMoveToEx(hdc, NativeInt(x), NativeInt(y), @lpPoint));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function LineTo(hdc: NativeInt; x: LongInt; y: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'LineTo';
{$ELSE}
function LineTo(hdc: NativeInt; x: LongInt; y: LongInt): LongInt;
begin
  Result := LongInt(VBApiLineTo(hdc, NativeInt(x), NativeInt(y)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetPixel(hdc: NativeInt; x: LongInt; y: LongInt; crColor: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'SetPixel';
{$ELSE}
function SetPixel(hdc: NativeInt; x: LongInt; y: LongInt; crColor: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetPixel(hdc, NativeInt(x), NativeInt(y), NativeInt(crColor)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetPixel(hdc: NativeInt; x: LongInt; y: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'GetPixel';
{$ELSE}
function GetPixel(hdc: NativeInt; x: LongInt; y: LongInt): LongInt;
begin
  Result := LongInt(VBApiGetPixel(hdc, NativeInt(x), NativeInt(y)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetClientRect(hwnd: NativeInt; var lpRect: TRECT): LongInt; stdcall; external 'user32.dll' name 'GetClientRect';
{$ELSE}
function GetClientRect(hwnd: NativeInt; var lpRect: TRECT): LongInt;
begin
  Result := LongInt(VBApiGetClientRect(hwnd, @lpRect));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function ClientToScreen(hwnd: NativeInt; var lpPoint: TPOINTAPI): LongInt; stdcall; external 'user32.dll' name 'ClientToScreen';
{$ELSE}
function ClientToScreen(hwnd: NativeInt; var lpPoint: TPOINTAPI): LongInt;
begin
  Result := LongInt(VBApiClientToScreen(hwnd, @lpPoint));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetSystemMetrics(nIndex: LongInt): LongInt; stdcall; external 'user32.dll' name 'GetSystemMetrics';
{$ELSE}
function GetSystemMetrics(nIndex: LongInt): LongInt;
begin
  Result := LongInt(VBApiGetSystemMetrics(NativeInt(nIndex)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function TextOut_API(hdc: NativeInt; x: LongInt; y: LongInt; lpString: PAnsiChar; nCount: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'TextOutA';
{$ENDIF}

function TextOut(hdc: NativeInt; x: LongInt; y: LongInt; var lpString: string; nCount: LongInt): LongInt;
var
  lpString_A: AnsiString;
  lpString_P: PAnsiChar;
begin
  if @lpString = @VBNullStringArg then
    lpString_P := nil
  else
  begin
    lpString_A := AnsiString(lpString);
    lpString_P := PAnsiChar(lpString_A);
  end;
{$IFDEF MSWINDOWS}
  Result := TextOut_API(hdc, x, y, lpString_P, nCount);
{$ELSE}
  Result := LongInt(VBApiTextOutA(hdc, NativeInt(x), NativeInt(y), Pointer(lpString_P), NativeInt(nCount)));
{$ENDIF}
  if lpString_P <> nil then
    lpString := string(lpString_A);
end;

{$IFDEF MSWINDOWS}
function DrawText_API(hdc: NativeInt; lpStr: PAnsiChar; nCount: LongInt; var lpRect: TRECT; wFormat: LongInt): LongInt; stdcall; external 'user32.dll' name 'DrawTextA';
{$ENDIF}

function DrawText(hdc: NativeInt; var lpStr: string; nCount: LongInt; var lpRect: TRECT; wFormat: LongInt): LongInt;
var
  lpStr_A: AnsiString;
  lpStr_P: PAnsiChar;
begin
  if @lpStr = @VBNullStringArg then
    lpStr_P := nil
  else
  begin
    lpStr_A := AnsiString(lpStr);
    lpStr_P := PAnsiChar(lpStr_A);
  end;
{$IFDEF MSWINDOWS}
  Result := DrawText_API(hdc, lpStr_P, nCount, lpRect, wFormat);
{$ELSE}
  Result := LongInt(VBApiDrawTextA(hdc, Pointer(lpStr_P), NativeInt(nCount), @lpRect, NativeInt(wFormat)));
{$ENDIF}
  if lpStr_P <> nil then
    lpStr := string(lpStr_A);
end;

{$IFDEF MSWINDOWS}
function SetTextColor(hdc: NativeInt; crColor: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'SetTextColor';
{$ELSE}
function SetTextColor(hdc: NativeInt; crColor: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetTextColor(hdc, NativeInt(crColor)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetBkMode(hdc: NativeInt; nBkMode: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'SetBkMode';
{$ELSE}
function SetBkMode(hdc: NativeInt; nBkMode: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetBkMode(hdc, NativeInt(nBkMode)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetWindowRect(hwnd: NativeInt; var lpRect: TRECT): LongInt; stdcall; external 'user32.dll' name 'GetWindowRect';
{$ELSE}
function GetWindowRect(hwnd: NativeInt; var lpRect: TRECT): LongInt;
begin
  Result := LongInt(VBApiGetWindowRect(hwnd, @lpRect));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function ScreenToClient(hwnd: NativeInt; var lpPoint: TPOINTAPI): LongInt; stdcall; external 'user32.dll' name 'ScreenToClient';
{$ELSE}
function ScreenToClient(hwnd: NativeInt; var lpPoint: TPOINTAPI): LongInt;
begin
  Result := LongInt(VBApiScreenToClient(hwnd, @lpPoint));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetKeyState(nVirtKey: LongInt): SmallInt; stdcall; external 'user32.dll' name 'GetKeyState';
{$ELSE}
function GetKeyState(nVirtKey: LongInt): SmallInt;
begin
  Result := SmallInt(VBApiGetKeyState(NativeInt(nVirtKey)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetAsyncKeyState(vKey: LongInt): SmallInt; stdcall; external 'user32.dll' name 'GetAsyncKeyState';
{$ELSE}
function GetAsyncKeyState(vKey: LongInt): SmallInt;
begin
  Result := SmallInt(VBApiGetAsyncKeyState(NativeInt(vKey)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function ShowCursor(bShow: LongInt): LongInt; stdcall; external 'user32.dll' name 'ShowCursor';
{$ELSE}
function ShowCursor(bShow: LongInt): LongInt;
begin
  Result := LongInt(VBApiShowCursor(NativeInt(bShow)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetDeviceCaps(hdc: NativeInt; nIndex: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'GetDeviceCaps';
{$ELSE}
function GetDeviceCaps(hdc: NativeInt; nIndex: LongInt): LongInt;
begin
  Result := LongInt(VBApiGetDeviceCaps(hdc, NativeInt(nIndex)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetTextMetrics(hdc: NativeInt; var lpMetrics: TTEXTMETRIC): LongInt; stdcall; external 'gdi32.dll' name 'GetTextMetricsW';
{$ELSE}
function GetTextMetrics(hdc: NativeInt; var lpMetrics: TTEXTMETRIC): LongInt;
begin
  Result := LongInt(VBApiGetTextMetricsW(hdc, @lpMetrics));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function LoadCursor(hInstance: NativeInt; lpCursorName: NativeInt): LongInt; stdcall; external 'user32.dll' name 'LoadCursorW';
{$ELSE}
function LoadCursor(hInstance: NativeInt; lpCursorName: NativeInt): LongInt;
begin
  Result := LongInt(VBApiLoadCursor(hInstance, lpCursorName));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetProp(hwnd: NativeInt; lpString: NativeInt; hData: NativeInt): LongInt; stdcall; external 'user32.dll' name 'SetPropW';
{$ELSE}
function SetProp(hwnd: NativeInt; lpString: NativeInt; hData: NativeInt): LongInt;
begin
  Result := LongInt(VBApiSetPropW(hwnd, Pointer(lpString), hData));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetProp(hwnd: NativeInt; lpString: NativeInt): LongInt; stdcall; external 'user32.dll' name 'GetPropW';
{$ELSE}
function GetProp(hwnd: NativeInt; lpString: NativeInt): LongInt;
begin
  Result := LongInt(VBApiGetPropW(hwnd, Pointer(lpString)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function RemoveProp(hwnd: NativeInt; lpString: NativeInt): LongInt; stdcall; external 'user32.dll' name 'RemovePropW';
{$ELSE}
function RemoveProp(hwnd: NativeInt; lpString: NativeInt): LongInt;
begin
  Result := LongInt(VBApiRemovePropW(hwnd, Pointer(lpString)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SendMessage(hwnd: NativeInt; wMsg: LongInt; wParam: LongInt; var lParam): LongInt; stdcall; external 'user32.dll' name 'SendMessageA';
{$ELSE}
function SendMessage(hwnd: NativeInt; wMsg: LongInt; wParam: LongInt; var lParam): LongInt;
begin
  Result := LongInt(VBApiSendMessageA(hwnd, NativeInt(wMsg), NativeInt(wParam), @lParam));
end;
{$ENDIF}

procedure Solid(dc: LongInt; colour: LongInt; var oldBrush: LongInt; var oldPen: LongInt);
begin
  oldBrush := SelectObject(dc, CreateSolidBrush(colour));
  oldPen := SelectObject(dc, CreatePen(PS_SOLID, 1, colour));
end;

procedure Restore(dc: LongInt; oldBrush: LongInt; oldPen: LongInt);
begin
  DeleteObject(SelectObject(dc, oldBrush));
  DeleteObject(SelectObject(dc, oldPen));
end;

procedure Form_Load;
var
  f: SmallInt;
  dc: LongInt;
  brush: LongInt;
  r: TRECT;
  oldBrush: LongInt;
  oldPen: LongInt;
  mem: LongInt;
  bmp: LongInt;
  oldBmp: LongInt;
  pts: array[0..2] of TPOINTAPI;
  i: SmallInt;
  tm: TTEXTMETRIC;
  key: string;
  _t1: string;
  _t2: string;
begin
  FillChar(r, SizeOf(r), 0);
  oldBrush := 0;
  oldPen := 0;
  FillChar(pts, SizeOf(pts), 0);
  FillChar(tm, SizeOf(tm), 0);
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\gdi.txt', vbModeOutput);
  // The picture drawn on is made at the first hDC, of the BackColor.
  VBSetCanvasBackColor(frmGdi.picCanvas, vbWhite);
  dc := VBhDC(frmGdi.picCanvas);
  VBPrintFile(f, ['hDC:', dc <> 0], ';');
  // Red: FillRect with a brush of its own.
  brush := CreateSolidBrush(VBRGB(255, 0, 0));
  SetRect(r, 10, 10, 50, 50);
  FillRect(dc, r, brush);
  DeleteObject(brush);
  // Blue: Rectangle with the brush and pen selected into the DC.
  Solid(dc, VBRGB(0, 0, 255), oldBrush, oldPen);
  Rectangle(dc, 60, 10, 100, 50);
  Restore(dc, oldBrush, oldPen);
  // Green: an ellipse; magenta: a triangle.
  Solid(dc, VBRGB(0, 160, 0), oldBrush, oldPen);
  Ellipse(dc, 110, 10, 150, 50);
  Restore(dc, oldBrush, oldPen);
  Solid(dc, VBRGB(255, 0, 255), oldBrush, oldPen);
  pts[0].x := 155;
  pts[0].y := 50;
  pts[1].x := 165;
  pts[1].y := 10;
  pts[2].x := 175;
  pts[2].y := 50;
  Polygon(dc, pts[0], 3);
  Restore(dc, oldBrush, oldPen);
  // Black: a line across below them.
  MoveToEx(dc, 10, 55, PByte(VBAnyPointer(LongInt(0)))^);
  LineTo(dc, 170, 55);
  // Yellow: drawn on a memory DC, then copied and stretched.
  mem := CreateCompatibleDC(dc);
  bmp := CreateCompatibleBitmap(dc, 40, 40);
  oldBmp := SelectObject(mem, bmp);
  brush := CreateSolidBrush(VBRGB(255, 255, 0));
  SetRect(r, 0, 0, 40, 40);
  FillRect(mem, r, brush);
  DeleteObject(brush);
  BitBlt(dc, 10, 65, 40, 40, mem, 0, 0, SRCCOPY);
  StretchBlt(dc, 60, 65, 80, 40, mem, 0, 0, 40, 40, SRCCOPY);
  SelectObject(mem, oldBmp);
  DeleteObject(bmp);
  DeleteDC(mem);
  // Text, transparent, below the shapes (its pixels are not checked).
  SetTextColor(dc, VBRGB(0, 0, 0));
  SetBkMode(dc, 1);
  _t1 := 'Text';
  VBPrintFile(f, ['TextOut:', TextOut(dc, 150, 70, _t1, 4)], ';');
  SetRect(r, 150, 90, 180, 120);
  _t2 := 'Text';
  VBPrintFile(f, ['DrawText:', DrawText(dc, _t2, -1, r, 0) > 0], ';');
  // A pixel written and read back.
  SetPixel(dc, 5, 5, VBRGB(1, 2, 3));
  VBPrintFile(f, ['GetPixel: ', VBHex(GetPixel(dc, 5, 5)), ' ', VBHex(GetPixel(dc, 30, 30))], ';;;');
  GetClientRect(VBhWnd(frmGdi), r);
  VBPrintFile(f, ['client:', r.Right - r.Left, r.Bottom - r.Top], ';;');
  VBPrintFile(f, ['screen:', GetSystemMetrics(SM_CXSCREEN) = VBIntDiv(VBScreenWidth, VBTwipsPerPixel)], ';');
  // No key is down; the cursor's display count goes below 0 and back.
  VBPrintFile(f, ['keys:', GetKeyState(vbKeyShift) and -32768, GetAsyncKeyState(vbKeyA) and -32768], ';;');
  VBPrintFile(f, ['cursor:', ShowCursor(0), ShowCursor(1)], ';;');
  VBAddItem(frmGdi.lstItems.Items, 'apple');
  VBAddItem(frmGdi.lstItems.Items, 'banana');
  VBAddItem(frmGdi.lstItems.Items, 'blueberry');
  VBAddItem(frmGdi.lstItems.Items, 'cherry');
  // LB_FINDSTRING: from after wParam, ignoring case, wrapping round.
  VBPrintFile(f, ['find:', SendMessage(VBhWnd(frmGdi.lstItems), LB_FINDSTRING, -1, PByte(VBAnyPointer('B'))^), SendMessage(VBhWnd(frmGdi.lstItems), LB_FINDSTRING, 1, PByte(VBAnyPointer('b'))^), SendMessage(VBhWnd(frmGdi.lstItems), LB_FINDSTRING, 3, PByte(VBAnyPointer('a'))^), SendMessage(VBhWnd(frmGdi.lstItems), LB_FINDSTRINGEXACT, -1, PByte(VBAnyPointer('CHERRY'))^), SendMessage(VBhWnd(frmGdi.lstItems), LB_FINDSTRING, -1, PByte(VBAnyPointer('z'))^)], ';;;;;');
  SendMessage(VBhWnd(frmGdi.lstItems), WM_SETREDRAW, 0, PByte(VBAnyPointer(LongInt(0)))^);
  for i := 1 to 20 do
    VBAddItem(frmGdi.lstItems.Items, 'item' + VBCStr(i));
  SendMessage(VBhWnd(frmGdi.lstItems), WM_SETREDRAW, 1, PByte(VBAnyPointer(LongInt(0)))^);
  VBPrintFile(f, ['items:', frmGdi.lstItems.Items.Count], ';');
  frmGdi.txtLines.Text := 'one' + vbCrLf + 'two' + vbCrLf + 'three';
  VBPrintFile(f, ['lines:', SendMessage(VBhWnd(frmGdi.txtLines), EM_GETLINECOUNT, 0, PByte(VBAnyPointer(LongInt(0)))^)], ';');
  // The screen's pixels per inch, as Screen's twips per pixel give them.
  VBPrintFile(f, ['caps:', GetDeviceCaps(dc, 88) = 1440 div VBTwipsPerPixel], ';');
  VBPrintFile(f, ['metrics:', GetTextMetrics(dc, tm), tm.tmHeight > 0, tm.tmAscent + tm.tmDescent = tm.tmHeight], ';;;');
  // IDC_ARROW is a system cursor; a value kept under the form's window
  // comes back until it is removed.
  key := 'QuorlanTag';
  VBPrintFile(f, ['arrow:', LoadCursor(0, 32512) <> 0], ';');
  VBPrintFile(f, ['props:', SetProp(VBhWnd(frmGdi), VBStrPtr(key), 42), GetProp(VBhWnd(frmGdi), VBStrPtr(key)), RemoveProp(VBhWnd(frmGdi), VBStrPtr(key)), GetProp(VBhWnd(frmGdi), VBStrPtr(key))], ';;;;');
  VBClose([f]);
end;

procedure Form_Activate;
begin
  frmGdi.tmrShown.Enabled := True;
end;

// Once the form shows: where its client area is on the screen (the test
// looks there), and back.
procedure tmrShown_Timer;
var
  f: SmallInt;
  pt: TPOINTAPI;
  r: TRECT;
begin
  FillChar(pt, SizeOf(pt), 0);
  FillChar(r, SizeOf(r), 0);
  frmGdi.tmrShown.Enabled := False;
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\where.txt', vbModeOutput);
  ClientToScreen(VBhWnd(frmGdi), pt);
  VBPrintFile(f, ['origin', pt.x, pt.y], ';;');
  ScreenToClient(VBhWnd(frmGdi), pt);
  VBPrintFile(f, ['back:', pt.x, pt.y], ';;');
  GetWindowRect(VBhWnd(frmGdi), r);
  VBPrintFile(f, ['window:', r.Right - r.Left >= 320, r.Bottom - r.Top >= 240], ';;');
  SendMessage(VBhWnd(frmGdi.lstItems), LB_SETTOPINDEX, 10, PByte(VBAnyPointer(LongInt(0)))^);
  VBPrintFile(f, ['top:', frmGdi.lstItems.TopIndex], ';');
  VBClose([f]);
end;


procedure TfrmGdi.FormCreate(Sender: TObject);
begin
  frmGdi := Self;
  Form_Load;
end;

procedure TfrmGdi.FormActivate(Sender: TObject);
begin
  Form_Activate;
end;

procedure TfrmGdi.tmrShownTimer(Sender: TObject);
begin
  tmrShown_Timer;
end;

function frmGdi__Form: TfrmGdi;
begin
  if frmGdi = nil then
    Application.CreateForm(TfrmGdi, frmGdi);
  Result := frmGdi;
end;

end.
