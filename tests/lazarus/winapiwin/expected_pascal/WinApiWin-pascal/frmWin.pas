{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmWin;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmWin = class(TVBForm)
    fraHost: TGroupBox;
    picMoved: TVBPictureBox;
    tmrShown: TTimer;
    procedure FormCreate(Sender: TObject);
    procedure FormActivate(Sender: TObject);
    procedure tmrShownTimer(Sender: TObject);
  end;

var
  frmWin: TfrmWin;

/// The form, made on first use.
function frmWin__Form: TfrmWin;


implementation

uses
  modProc;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// user32's window functions on the form's and its controls' hWnds, and a
// tray icon, as programs call them once their first form shows.
type
  TPOINTAPI = record
    x: LongInt;
    y: LongInt;
  end;
  TVBArrayOfPOINTAPI = array of TPOINTAPI;
type
  TNOTIFYICONDATA = record
    cbSize: LongInt;
    hwnd: LongInt;
    uID: LongInt;
    uFlags: LongInt;
    uCallbackMessage: LongInt;
    hIcon: LongInt;
    szTip: string;
  end;
  TVBArrayOfNOTIFYICONDATA = array of TNOTIFYICONDATA;
const
  GWL_WNDPROC = -4;
const
  GWL_STYLE = -16;
const
  GWL_EXSTYLE = -20;
const
  GWL_USERDATA = -21;
const
  WS_VISIBLE = 268435456;
const
  WS_CHILD = 1073741824;
const
  WM_COMMAND = 273;
const
  NIM_ADD = 0;
const
  NIM_MODIFY = 1;
const
  NIM_DELETE = 2;
const
  NIF_MESSAGE = 1;
const
  NIF_TIP = 4;
const
  WM_MOUSEMOVE = 512;

procedure Form_Activate; forward;
procedure tmrShown_Timer; forward;

{$IFDEF MSWINDOWS}
function FindWindow_API(lpClassName: PAnsiChar; lpWindowName: PAnsiChar): LongInt; stdcall; external 'user32.dll' name 'FindWindowA';
{$ENDIF}

function FindWindow(var lpClassName: string; var lpWindowName: string): LongInt;
var
  lpClassName_A: AnsiString;
  lpClassName_P: PAnsiChar;
  lpWindowName_A: AnsiString;
  lpWindowName_P: PAnsiChar;
begin
  if @lpClassName = @VBNullStringArg then
    lpClassName_P := nil
  else
  begin
    lpClassName_A := AnsiString(lpClassName);
    lpClassName_P := PAnsiChar(lpClassName_A);
  end;
  if @lpWindowName = @VBNullStringArg then
    lpWindowName_P := nil
  else
  begin
    lpWindowName_A := AnsiString(lpWindowName);
    lpWindowName_P := PAnsiChar(lpWindowName_A);
  end;
{$IFDEF MSWINDOWS}
  Result := FindWindow_API(lpClassName_P, lpWindowName_P);
{$ELSE}
  Result := LongInt(VBApiFindWindowA(Pointer(lpClassName_P), Pointer(lpWindowName_P)));
{$ENDIF}
  if lpClassName_P <> nil then
    lpClassName := string(lpClassName_A);
  if lpWindowName_P <> nil then
    lpWindowName := string(lpWindowName_A);
end;

{$IFDEF MSWINDOWS}
function FindWindowEx_API(hWnd1: NativeInt; hWnd2: NativeInt; lpsz1: PAnsiChar; lpsz2: PAnsiChar): LongInt; stdcall; external 'user32.dll' name 'FindWindowExA';
{$ENDIF}

function FindWindowEx(hWnd1: NativeInt; hWnd2: NativeInt; var lpsz1: string; var lpsz2: string): LongInt;
var
  lpsz1_A: AnsiString;
  lpsz1_P: PAnsiChar;
  lpsz2_A: AnsiString;
  lpsz2_P: PAnsiChar;
begin
  if @lpsz1 = @VBNullStringArg then
    lpsz1_P := nil
  else
  begin
    lpsz1_A := AnsiString(lpsz1);
    lpsz1_P := PAnsiChar(lpsz1_A);
  end;
  if @lpsz2 = @VBNullStringArg then
    lpsz2_P := nil
  else
  begin
    lpsz2_A := AnsiString(lpsz2);
    lpsz2_P := PAnsiChar(lpsz2_A);
  end;
{$IFDEF MSWINDOWS}
  Result := FindWindowEx_API(hWnd1, hWnd2, lpsz1_P, lpsz2_P);
{$ELSE}
  Result := LongInt(VBApiFindWindowExA(hWnd1, hWnd2, Pointer(lpsz1_P), Pointer(lpsz2_P)));
{$ENDIF}
  if lpsz1_P <> nil then
    lpsz1 := string(lpsz1_A);
  if lpsz2_P <> nil then
    lpsz2 := string(lpsz2_A);
end;

{$IFDEF MSWINDOWS}
function PostMessage(hwnd: NativeInt; wMsg: LongInt; wParam: LongInt; lParam: LongInt): LongInt; stdcall; external 'user32.dll' name 'PostMessageA';
{$ELSE}
function PostMessage(hwnd: NativeInt; wMsg: LongInt; wParam: LongInt; lParam: LongInt): LongInt;
begin
  Result := LongInt(VBApiPostMessageA(hwnd, NativeInt(wMsg), NativeInt(wParam), NativeInt(lParam)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetWindowLong(hwnd: NativeInt; nIndex: LongInt): LongInt; stdcall; external 'user32.dll' name 'GetWindowLongA';
{$ELSE}
function GetWindowLong(hwnd: NativeInt; nIndex: LongInt): LongInt;
begin
  Result := LongInt(VBApiGetWindowLongA(hwnd, NativeInt(nIndex)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetWindowLong(hwnd: NativeInt; nIndex: LongInt; dwNewLong: NativeInt): LongInt; stdcall; external 'user32.dll' name 'SetWindowLongA';
{$ELSE}
function SetWindowLong(hwnd: NativeInt; nIndex: LongInt; dwNewLong: NativeInt): LongInt;
begin
  Result := LongInt(VBApiSetWindowLongA(hwnd, NativeInt(nIndex), NativeInt(dwNewLong)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function CallWindowProc(lpPrevWndFunc: NativeInt; hwnd: NativeInt; Msg: LongInt; wParam: LongInt; lParam: LongInt): LongInt; stdcall; external 'user32.dll' name 'CallWindowProcA';
{$ELSE}
function CallWindowProc(lpPrevWndFunc: NativeInt; hwnd: NativeInt; Msg: LongInt; wParam: LongInt; lParam: LongInt): LongInt;
begin
  Result := LongInt(VBApiCallWindowProcA(lpPrevWndFunc, hwnd, NativeInt(Msg), NativeInt(wParam), NativeInt(lParam)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function WindowFromDC(hdc: NativeInt): LongInt; stdcall; external 'user32.dll' name 'WindowFromDC';
{$ELSE}
function WindowFromDC(hdc: NativeInt): LongInt;
begin
  Result := LongInt(VBApiWindowFromDC(hdc));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetParent(hWndChild: NativeInt; hWndNewParent: NativeInt): LongInt; stdcall; external 'user32.dll' name 'SetParent';
{$ELSE}
function SetParent(hWndChild: NativeInt; hWndNewParent: NativeInt): LongInt;
begin
  Result := LongInt(VBApiSetParent(hWndChild, hWndNewParent));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function LockWindowUpdate(hwndLock: NativeInt): LongInt; stdcall; external 'user32.dll' name 'LockWindowUpdate';
{$ELSE}
function LockWindowUpdate(hwndLock: NativeInt): LongInt;
begin
  Result := LongInt(VBApiLockWindowUpdate(hwndLock));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function MessageBeep(wType: LongInt): LongInt; stdcall; external 'user32.dll' name 'MessageBeep';
{$ELSE}
function MessageBeep(wType: LongInt): LongInt;
begin
  Result := LongInt(VBApiMessageBeep(NativeInt(wType)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function SetCursorPos(x: LongInt; y: LongInt): LongInt; stdcall; external 'user32.dll' name 'SetCursorPos';
{$ELSE}
function SetCursorPos(x: LongInt; y: LongInt): LongInt;
begin
  Result := LongInt(VBApiSetCursorPos(NativeInt(x), NativeInt(y)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function GetCursorPos(var lpPoint: TPOINTAPI): LongInt; stdcall; external 'user32.dll' name 'GetCursorPos';
{$ELSE}
function GetCursorPos(var lpPoint: TPOINTAPI): LongInt;
begin
  Result := LongInt(VBApiGetCursorPos(@lpPoint));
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
function CreateSolidBrush(crColor: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'CreateSolidBrush';
{$ELSE}
function CreateSolidBrush(crColor: LongInt): LongInt;
begin
  Result := LongInt(VBApiCreateSolidBrush(NativeInt(crColor)));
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
function RoundRect(hdc: NativeInt; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt; X3: LongInt; Y3: LongInt): LongInt; stdcall; external 'gdi32.dll' name 'RoundRect';
{$ELSE}
function RoundRect(hdc: NativeInt; X1: LongInt; Y1: LongInt; X2: LongInt; Y2: LongInt; X3: LongInt; Y3: LongInt): LongInt;
begin
  Result := LongInt(VBApiRoundRect(hdc, NativeInt(X1), NativeInt(Y1), NativeInt(X2), NativeInt(Y2), NativeInt(X3), NativeInt(Y3)));
end;
{$ENDIF}

{$IFDEF MSWINDOWS}
function Shell_NotifyIcon(dwMessage: LongInt; var pnid: TNOTIFYICONDATA): Boolean; stdcall; external 'shell32.dll' name 'Shell_NotifyIconA';
{$ELSE}
function Shell_NotifyIcon(dwMessage: LongInt; var pnid: TNOTIFYICONDATA): Boolean;
begin
  Result := VBApiShell_NotifyIconA(NativeInt(dwMessage), @pnid) <> 0;
end;
{$ENDIF}

procedure Form_Activate;
begin
  frmWin.tmrShown.Enabled := True;
end;

procedure tmrShown_Timer;
var
  f: SmallInt;
  old: LongInt;
  pt: TPOINTAPI;
  nid: TNOTIFYICONDATA;
  oldBrush: LongInt;
  _t1: string;
  _t2: string;
  _t3: string;
  _t4: string;
  _t5: string;
begin
  FillChar(pt, SizeOf(pt), 0);
  FillChar(nid, SizeOf(nid), 0);
  nid.szTip := StringOfChar(#0, 64);
  frmWin.tmrShown.Enabled := False;
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\win.txt', vbModeOutput);
  // This program's forms by caption (any case), no other program's.
  _t1 := 'Win Api';
  _t2 := 'ThunderRT6FormDC';
  _t3 := 'WIN API';
  _t4 := 'Shell_TrayWnd';
  _t5 := 'Progman';
  VBPrintFile(f, ['find:', FindWindow(VBNullStringArg, _t1) = VBhWnd(frmWin), FindWindow(_t2, _t3) = VBhWnd(frmWin), FindWindow(_t4, VBNullStringArg), FindWindowEx(0, 0, _t5, VBNullStringArg)], ';;;;');
  // To 0 the thread's queue; a window that is not: 0, ERROR_INVALID_WINDOW_HANDLE.
  VBPrintFile(f, ['post:', PostMessage(0, WM_COMMAND, 419, 0), PostMessage(VBhWnd(frmWin), 0, 0, 0), PostMessage(2147418112, 0, 0, 0), VBLastDllError], ';;;;');
  VBPrintFile(f, ['style:', GetWindowLong(VBhWnd(frmWin), GWL_STYLE) and WS_VISIBLE <> 0, GetWindowLong(VBhWnd(frmWin.picMoved), GWL_STYLE) and WS_CHILD <> 0, GetWindowLong(VBhWnd(frmWin), GWL_STYLE) and WS_CHILD <> 0], ';;;');
  // SetWindowLong gives the value before.
  VBPrintFile(f, ['userdata:', SetWindowLong(VBhWnd(frmWin), GWL_USERDATA, 42), GetWindowLong(VBhWnd(frmWin), GWL_USERDATA), SetWindowLong(VBhWnd(frmWin), GWL_EXSTYLE, 8) = GetWindowLong(VBhWnd(frmWin.picMoved), GWL_EXSTYLE) + 256, GetWindowLong(VBhWnd(frmWin), GWL_EXSTYLE)], ';;;;');
  old := SetWindowLong(VBhWnd(frmWin), GWL_WNDPROC, NativeInt(@WindowProc));
  VBPrintFile(f, ['wndproc:', old <> 0, GetWindowLong(VBhWnd(frmWin), GWL_WNDPROC) = Addr(NativeInt(@WindowProc)), CallWindowProc(old, VBhWnd(frmWin), 0, 0, 0), SetWindowLong(VBhWnd(frmWin), GWL_WNDPROC, old) = Addr(NativeInt(@WindowProc)), GetWindowLong(VBhWnd(frmWin), GWL_WNDPROC) = old], ';;;;;');
  VBPrintFile(f, ['no window:', GetWindowLong(0, GWL_STYLE), VBLastDllError], ';;');
  VBPrintFile(f, ['WindowFromDC:', WindowFromDC(VBhDC(frmWin.picMoved)) = VBhWnd(frmWin.picMoved), WindowFromDC(0)], ';;');
  // A blue rounded rectangle on the red picture box, moved with it.
  oldBrush := SelectObject(VBhDC(frmWin.picMoved), CreateSolidBrush(vbBlue));
  VBPrintFile(f, ['RoundRect:', RoundRect(VBhDC(frmWin.picMoved), 20, 10, 60, 30, 10, 10)], ';');
  DeleteObject(SelectObject(VBhDC(frmWin.picMoved), oldBrush));
  // The picture box moves into the frame; nothing moves into itself or
  // into a window it holds (ERROR_INVALID_PARAMETER).
  VBPrintFile(f, ['SetParent:', SetParent(VBhWnd(frmWin.picMoved), VBhWnd(frmWin.fraHost)) = VBhWnd(frmWin), SetParent(VBhWnd(frmWin.fraHost), VBhWnd(frmWin.fraHost)), VBLastDllError, SetParent(VBhWnd(frmWin), VBhWnd(frmWin.fraHost)), VBLastDllError], ';;;;;');
  VBPrintFile(f, ['lock:', LockWindowUpdate(VBhWnd(frmWin)), LockWindowUpdate(0), MessageBeep(0)], ';;;');
  SetCursorPos(100, 120);
  GetCursorPos(pt);
  VBPrintFile(f, ['cursor:', pt.x, pt.y], ';;');
  nid.cbSize := 88;
  nid.hwnd := VBhWnd(frmWin);
  nid.uID := 1;
  nid.uFlags := NIF_MESSAGE or NIF_TIP;
  nid.uCallbackMessage := WM_MOUSEMOVE;
  nid.szTip := VBFixStr('Win Api' + vbNullChar, 64);
  // The same icon twice is an error; one not added cannot change.
  VBPrintFile(f, ['tray:', Shell_NotifyIcon(NIM_ADD, nid), Shell_NotifyIcon(NIM_ADD, nid), Shell_NotifyIcon(NIM_MODIFY, nid), Shell_NotifyIcon(NIM_DELETE, nid), Shell_NotifyIcon(NIM_DELETE, nid)], ';;;;;');
  pt.x := 0;
  pt.y := 0;
  ClientToScreen(VBhWnd(frmWin), pt);
  VBPrintFile(f, ['origin', pt.x, pt.y], ';;');
  VBClose([f]);
end;


procedure TfrmWin.FormCreate(Sender: TObject);
begin
  frmWin := Self;
end;

procedure TfrmWin.FormActivate(Sender: TObject);
begin
  Form_Activate;
end;

procedure TfrmWin.tmrShownTimer(Sender: TObject);
begin
  tmrShown_Timer;
end;

function frmWin__Form: TfrmWin;
begin
  if frmWin = nil then
    Application.CreateForm(TfrmWin, frmWin);
  Result := frmWin;
end;

end.
