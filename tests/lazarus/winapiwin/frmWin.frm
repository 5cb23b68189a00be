VERSION 5.00
Begin VB.Form frmWin 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Win Api"
   ClientHeight    =   3600
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   4800
   ScaleHeight     =   3600
   ScaleWidth      =   4800
   StartUpPosition =   0  'Manual
   Begin VB.Frame fraHost 
      Caption         =   "Host"
      Height          =   2250
      Left            =   2400
      TabIndex        =   1
      Top             =   150
      Width           =   2250
   End
   Begin VB.PictureBox picMoved 
      BackColor       =   &H000000FF&
      BorderStyle     =   0  'None
      Height          =   600
      Left            =   150
      ScaleHeight     =   600
      ScaleWidth      =   1200
      TabIndex        =   0
      Top             =   300
      Width           =   1200
   End
   Begin VB.Timer tmrShown 
      Enabled         =   0   'False
      Interval        =   300
      Left            =   0
      Top             =   0
   End
End
Attribute VB_Name = "frmWin"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' user32's window functions on the form's and its controls' hWnds, and a
' tray icon, as programs call them once their first form shows.
Private Type POINTAPI
    x As Long
    y As Long
End Type

Private Type NOTIFYICONDATA
    cbSize As Long
    hwnd As Long
    uID As Long
    uFlags As Long
    uCallbackMessage As Long
    hIcon As Long
    szTip As String * 64
End Type

Private Declare Function FindWindow Lib "user32" Alias "FindWindowA" (ByVal lpClassName As String, ByVal lpWindowName As String) As Long
Private Declare Function FindWindowEx Lib "user32" Alias "FindWindowExA" (ByVal hWnd1 As Long, ByVal hWnd2 As Long, ByVal lpsz1 As String, ByVal lpsz2 As String) As Long
Private Declare Function PostMessage Lib "user32" Alias "PostMessageA" (ByVal hwnd As Long, ByVal wMsg As Long, ByVal wParam As Long, ByVal lParam As Long) As Long
Private Declare Function GetWindowLong Lib "user32" Alias "GetWindowLongA" (ByVal hwnd As Long, ByVal nIndex As Long) As Long
Private Declare Function SetWindowLong Lib "user32" Alias "SetWindowLongA" (ByVal hwnd As Long, ByVal nIndex As Long, ByVal dwNewLong As Long) As Long
Private Declare Function CallWindowProc Lib "user32" Alias "CallWindowProcA" (ByVal lpPrevWndFunc As Long, ByVal hwnd As Long, ByVal Msg As Long, ByVal wParam As Long, ByVal lParam As Long) As Long
Private Declare Function WindowFromDC Lib "user32" (ByVal hdc As Long) As Long
Private Declare Function SetParent Lib "user32" (ByVal hWndChild As Long, ByVal hWndNewParent As Long) As Long
Private Declare Function LockWindowUpdate Lib "user32" (ByVal hwndLock As Long) As Long
Private Declare Function MessageBeep Lib "user32" (ByVal wType As Long) As Long
Private Declare Function SetCursorPos Lib "user32" (ByVal x As Long, ByVal y As Long) As Long
Private Declare Function GetCursorPos Lib "user32" (lpPoint As POINTAPI) As Long
Private Declare Function ClientToScreen Lib "user32" (ByVal hwnd As Long, lpPoint As POINTAPI) As Long
Private Declare Function CreateSolidBrush Lib "gdi32" (ByVal crColor As Long) As Long
Private Declare Function SelectObject Lib "gdi32" (ByVal hdc As Long, ByVal hObject As Long) As Long
Private Declare Function DeleteObject Lib "gdi32" (ByVal hObject As Long) As Long
Private Declare Function RoundRect Lib "gdi32" (ByVal hdc As Long, ByVal X1 As Long, ByVal Y1 As Long, ByVal X2 As Long, ByVal Y2 As Long, ByVal X3 As Long, ByVal Y3 As Long) As Long
Private Declare Function Shell_NotifyIcon Lib "shell32" Alias "Shell_NotifyIconA" (ByVal dwMessage As Long, pnid As NOTIFYICONDATA) As Boolean

Private Const GWL_WNDPROC = -4
Private Const GWL_STYLE = -16
Private Const GWL_EXSTYLE = -20
Private Const GWL_USERDATA = -21
Private Const WS_VISIBLE = &H10000000
Private Const WS_CHILD = &H40000000
Private Const WM_COMMAND = &H111
Private Const NIM_ADD = 0
Private Const NIM_MODIFY = 1
Private Const NIM_DELETE = 2
Private Const NIF_MESSAGE = 1
Private Const NIF_TIP = 4
Private Const WM_MOUSEMOVE = &H200

Private Sub Form_Activate()
    tmrShown.Enabled = True
End Sub

Private Sub tmrShown_Timer()
    Dim f As Integer, old As Long, pt As POINTAPI, nid As NOTIFYICONDATA
    Dim oldBrush As Long
    tmrShown.Enabled = False
    f = FreeFile
    Open App.Path & "\win.txt" For Output As #f
    ' This program's forms by caption (any case), no other program's.
    Print #f, "find:"; FindWindow(vbNullString, "Win Api") = Me.hwnd; FindWindow("ThunderRT6FormDC", "WIN API") = Me.hwnd; FindWindow("Shell_TrayWnd", vbNullString); FindWindowEx(0, 0, "Progman", vbNullString)
    ' To 0 the thread's queue; a window that is not: 0, ERROR_INVALID_WINDOW_HANDLE.
    Print #f, "post:"; PostMessage(0, WM_COMMAND, 419, 0); PostMessage(Me.hwnd, 0, 0, 0); PostMessage(&H7FFF0000, 0, 0, 0); Err.LastDllError
    Print #f, "style:"; (GetWindowLong(Me.hwnd, GWL_STYLE) And WS_VISIBLE) <> 0; (GetWindowLong(picMoved.hwnd, GWL_STYLE) And WS_CHILD) <> 0; (GetWindowLong(Me.hwnd, GWL_STYLE) And WS_CHILD) <> 0
    ' SetWindowLong gives the value before.
    Print #f, "userdata:"; SetWindowLong(Me.hwnd, GWL_USERDATA, 42); GetWindowLong(Me.hwnd, GWL_USERDATA); SetWindowLong(Me.hwnd, GWL_EXSTYLE, 8) = GetWindowLong(picMoved.hwnd, GWL_EXSTYLE) + &H100; GetWindowLong(Me.hwnd, GWL_EXSTYLE)
    old = SetWindowLong(Me.hwnd, GWL_WNDPROC, AddressOf WindowProc)
    Print #f, "wndproc:"; old <> 0; GetWindowLong(Me.hwnd, GWL_WNDPROC) = Addr(AddressOf WindowProc); CallWindowProc(old, Me.hwnd, 0, 0, 0); SetWindowLong(Me.hwnd, GWL_WNDPROC, old) = Addr(AddressOf WindowProc); GetWindowLong(Me.hwnd, GWL_WNDPROC) = old
    Print #f, "no window:"; GetWindowLong(0, GWL_STYLE); Err.LastDllError
    Print #f, "WindowFromDC:"; WindowFromDC(picMoved.hdc) = picMoved.hwnd; WindowFromDC(0)
    ' A blue rounded rectangle on the red picture box, moved with it.
    oldBrush = SelectObject(picMoved.hdc, CreateSolidBrush(vbBlue))
    Print #f, "RoundRect:"; RoundRect(picMoved.hdc, 20, 10, 60, 30, 10, 10)
    DeleteObject SelectObject(picMoved.hdc, oldBrush)
    ' The picture box moves into the frame; nothing moves into itself or
    ' into a window it holds (ERROR_INVALID_PARAMETER).
    Print #f, "SetParent:"; SetParent(picMoved.hwnd, fraHost.hwnd) = Me.hwnd; SetParent(fraHost.hwnd, fraHost.hwnd); Err.LastDllError; SetParent(Me.hwnd, fraHost.hwnd); Err.LastDllError
    Print #f, "lock:"; LockWindowUpdate(Me.hwnd); LockWindowUpdate(0); MessageBeep(0)
    SetCursorPos 100, 120
    GetCursorPos pt
    Print #f, "cursor:"; pt.x; pt.y
    nid.cbSize = Len(nid)
    nid.hwnd = Me.hwnd
    nid.uID = 1
    nid.uFlags = NIF_MESSAGE Or NIF_TIP
    nid.uCallbackMessage = WM_MOUSEMOVE
    nid.szTip = "Win Api" & vbNullChar
    ' The same icon twice is an error; one not added cannot change.
    Print #f, "tray:"; Shell_NotifyIcon(NIM_ADD, nid); Shell_NotifyIcon(NIM_ADD, nid); Shell_NotifyIcon(NIM_MODIFY, nid); Shell_NotifyIcon(NIM_DELETE, nid); Shell_NotifyIcon(NIM_DELETE, nid)
    pt.x = 0: pt.y = 0
    ClientToScreen Me.hwnd, pt
    Print #f, "origin"; pt.x; pt.y
    Close #f
End Sub
