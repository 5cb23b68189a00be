VERSION 5.00
Begin VB.Form frmGdi 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Gdi Api"
   ClientHeight    =   3600
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   4800
   ScaleHeight     =   3600
   ScaleWidth      =   4800
   StartUpPosition =   0  'Manual
   Begin VB.PictureBox picCanvas 
      BackColor       =   &H00FFFFFF&
      BorderStyle     =   0  'None
      Height          =   1800
      Left            =   150
      ScaleHeight     =   1800
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   2700
      TabIndex        =   0
      Top             =   150
      Width           =   2700
   End
   Begin VB.ListBox lstItems 
      Height          =   1200
      Left            =   3000
      TabIndex        =   1
      Top             =   150
      Width           =   1650
   End
   Begin VB.Timer tmrShown 
      Enabled         =   0   'False
      Interval        =   300
      Left            =   0
      Top             =   0
   End
   Begin VB.TextBox txtLines 
      Height          =   1200
      Left            =   3000
      MultiLine       =   -1  'True
      TabIndex        =   2
      Top             =   1500
      Width           =   1650
   End
End
Attribute VB_Name = "frmGdi"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' gdi32 and user32 functions drawing on a PictureBox's hDC and sending
' messages to a list box and a text box's hWnd, as on Windows.
Private Type RECT
    Left As Long
    Top As Long
    Right As Long
    Bottom As Long
End Type

Private Type TEXTMETRIC
    tmHeight As Long
    tmAscent As Long
    tmDescent As Long
    tmInternalLeading As Long
    tmExternalLeading As Long
    tmAveCharWidth As Long
    tmMaxCharWidth As Long
    tmWeight As Long
    tmOverhang As Long
    tmDigitizedAspectX As Long
    tmDigitizedAspectY As Long
    tmFirstChar As Integer
    tmLastChar As Integer
    tmDefaultChar As Integer
    tmBreakChar As Integer
    tmItalic As Byte
    tmUnderlined As Byte
    tmStruckOut As Byte
    tmPitchAndFamily As Byte
    tmCharSet As Byte
End Type

Private Type POINTAPI
    x As Long
    y As Long
End Type

Private Declare Function CreateSolidBrush Lib "gdi32" (ByVal crColor As Long) As Long
Private Declare Function CreatePen Lib "gdi32" (ByVal nPenStyle As Long, ByVal nWidth As Long, ByVal crColor As Long) As Long
Private Declare Function SelectObject Lib "gdi32" (ByVal hdc As Long, ByVal hObject As Long) As Long
Private Declare Function DeleteObject Lib "gdi32" (ByVal hObject As Long) As Long
Private Declare Function CreateCompatibleDC Lib "gdi32" (ByVal hdc As Long) As Long
Private Declare Function CreateCompatibleBitmap Lib "gdi32" (ByVal hdc As Long, ByVal nWidth As Long, ByVal nHeight As Long) As Long
Private Declare Function DeleteDC Lib "gdi32" (ByVal hdc As Long) As Long
Private Declare Function BitBlt Lib "gdi32" (ByVal hDestDC As Long, ByVal x As Long, ByVal y As Long, ByVal nWidth As Long, ByVal nHeight As Long, ByVal hSrcDC As Long, ByVal xSrc As Long, ByVal ySrc As Long, ByVal dwRop As Long) As Long
Private Declare Function StretchBlt Lib "gdi32" (ByVal hdc As Long, ByVal x As Long, ByVal y As Long, ByVal nWidth As Long, ByVal nHeight As Long, ByVal hSrcDC As Long, ByVal xSrc As Long, ByVal ySrc As Long, ByVal nSrcWidth As Long, ByVal nSrcHeight As Long, ByVal dwRop As Long) As Long
Private Declare Function FillRect Lib "user32" (ByVal hdc As Long, lpRect As RECT, ByVal hBrush As Long) As Long
Private Declare Function SetRect Lib "user32" (lpRect As RECT, ByVal X1 As Long, ByVal Y1 As Long, ByVal X2 As Long, ByVal Y2 As Long) As Long
Private Declare Function Rectangle Lib "gdi32" (ByVal hdc As Long, ByVal X1 As Long, ByVal Y1 As Long, ByVal X2 As Long, ByVal Y2 As Long) As Long
Private Declare Function Ellipse Lib "gdi32" (ByVal hdc As Long, ByVal X1 As Long, ByVal Y1 As Long, ByVal X2 As Long, ByVal Y2 As Long) As Long
Private Declare Function Polygon Lib "gdi32" (ByVal hdc As Long, lpPoint As POINTAPI, ByVal nCount As Long) As Long
Private Declare Function MoveToEx Lib "gdi32" (ByVal hdc As Long, ByVal x As Long, ByVal y As Long, lpPoint As Any) As Long
Private Declare Function LineTo Lib "gdi32" (ByVal hdc As Long, ByVal x As Long, ByVal y As Long) As Long
Private Declare Function SetPixel Lib "gdi32" (ByVal hdc As Long, ByVal x As Long, ByVal y As Long, ByVal crColor As Long) As Long
Private Declare Function GetPixel Lib "gdi32" (ByVal hdc As Long, ByVal x As Long, ByVal y As Long) As Long
Private Declare Function GetClientRect Lib "user32" (ByVal hwnd As Long, lpRect As RECT) As Long
Private Declare Function ClientToScreen Lib "user32" (ByVal hwnd As Long, lpPoint As POINTAPI) As Long
Private Declare Function GetSystemMetrics Lib "user32" (ByVal nIndex As Long) As Long
Private Declare Function TextOut Lib "gdi32" Alias "TextOutA" (ByVal hdc As Long, ByVal x As Long, ByVal y As Long, ByVal lpString As String, ByVal nCount As Long) As Long
Private Declare Function DrawText Lib "user32" Alias "DrawTextA" (ByVal hdc As Long, ByVal lpStr As String, ByVal nCount As Long, lpRect As RECT, ByVal wFormat As Long) As Long
Private Declare Function SetTextColor Lib "gdi32" (ByVal hdc As Long, ByVal crColor As Long) As Long
Private Declare Function SetBkMode Lib "gdi32" (ByVal hdc As Long, ByVal nBkMode As Long) As Long
Private Declare Function GetWindowRect Lib "user32" (ByVal hwnd As Long, lpRect As RECT) As Long
Private Declare Function ScreenToClient Lib "user32" (ByVal hwnd As Long, lpPoint As POINTAPI) As Long
Private Declare Function GetKeyState Lib "user32" (ByVal nVirtKey As Long) As Integer
Private Declare Function GetAsyncKeyState Lib "user32" (ByVal vKey As Long) As Integer
Private Declare Function ShowCursor Lib "user32" (ByVal bShow As Long) As Long
Private Declare Function GetDeviceCaps Lib "gdi32" (ByVal hdc As Long, ByVal nIndex As Long) As Long
Private Declare Function GetTextMetrics Lib "gdi32" Alias "GetTextMetricsW" (ByVal hdc As Long, lpMetrics As TEXTMETRIC) As Long
Private Declare Function LoadCursor Lib "user32" Alias "LoadCursorW" (ByVal hInstance As Long, ByVal lpCursorName As Long) As Long
Private Declare Function SetProp Lib "user32" Alias "SetPropW" (ByVal hwnd As Long, ByVal lpString As Long, ByVal hData As Long) As Long
Private Declare Function GetProp Lib "user32" Alias "GetPropW" (ByVal hwnd As Long, ByVal lpString As Long) As Long
Private Declare Function RemoveProp Lib "user32" Alias "RemovePropW" (ByVal hwnd As Long, ByVal lpString As Long) As Long
Private Declare Function SendMessage Lib "user32" Alias "SendMessageA" (ByVal hwnd As Long, ByVal wMsg As Long, ByVal wParam As Long, lParam As Any) As Long

Private Const SRCCOPY = &HCC0020
Private Const PS_SOLID = 0
Private Const SM_CXSCREEN = 0
Private Const LB_FINDSTRING = &H18F
Private Const LB_FINDSTRINGEXACT = &H1A2
Private Const EM_GETLINECOUNT = &HBA
Private Const WM_SETREDRAW = &HB
Private Const LB_SETTOPINDEX = &H197

Private Sub Solid(ByVal dc As Long, ByVal colour As Long, ByRef oldBrush As Long, ByRef oldPen As Long)
    oldBrush = SelectObject(dc, CreateSolidBrush(colour))
    oldPen = SelectObject(dc, CreatePen(PS_SOLID, 1, colour))
End Sub

Private Sub Restore(ByVal dc As Long, ByVal oldBrush As Long, ByVal oldPen As Long)
    DeleteObject SelectObject(dc, oldBrush)
    DeleteObject SelectObject(dc, oldPen)
End Sub

Private Sub Form_Load()
    Dim f As Integer, dc As Long, brush As Long, r As RECT
    Dim oldBrush As Long, oldPen As Long, mem As Long, bmp As Long, oldBmp As Long
    Dim pts(2) As POINTAPI, i As Integer
    f = FreeFile
    Open App.Path & "\gdi.txt" For Output As #f
    ' The picture drawn on is made at the first hDC, of the BackColor.
    picCanvas.BackColor = vbWhite
    dc = picCanvas.hdc
    Print #f, "hDC:"; dc <> 0
    ' Red: FillRect with a brush of its own.
    brush = CreateSolidBrush(RGB(255, 0, 0))
    SetRect r, 10, 10, 50, 50
    FillRect dc, r, brush
    DeleteObject brush
    ' Blue: Rectangle with the brush and pen selected into the DC.
    Solid dc, RGB(0, 0, 255), oldBrush, oldPen
    Rectangle dc, 60, 10, 100, 50
    Restore dc, oldBrush, oldPen
    ' Green: an ellipse; magenta: a triangle.
    Solid dc, RGB(0, 160, 0), oldBrush, oldPen
    Ellipse dc, 110, 10, 150, 50
    Restore dc, oldBrush, oldPen
    Solid dc, RGB(255, 0, 255), oldBrush, oldPen
    pts(0).x = 155: pts(0).y = 50
    pts(1).x = 165: pts(1).y = 10
    pts(2).x = 175: pts(2).y = 50
    Polygon dc, pts(0), 3
    Restore dc, oldBrush, oldPen
    ' Black: a line across below them.
    MoveToEx dc, 10, 55, ByVal 0&
    LineTo dc, 170, 55
    ' Yellow: drawn on a memory DC, then copied and stretched.
    mem = CreateCompatibleDC(dc)
    bmp = CreateCompatibleBitmap(dc, 40, 40)
    oldBmp = SelectObject(mem, bmp)
    brush = CreateSolidBrush(RGB(255, 255, 0))
    SetRect r, 0, 0, 40, 40
    FillRect mem, r, brush
    DeleteObject brush
    BitBlt dc, 10, 65, 40, 40, mem, 0, 0, SRCCOPY
    StretchBlt dc, 60, 65, 80, 40, mem, 0, 0, 40, 40, SRCCOPY
    SelectObject mem, oldBmp
    DeleteObject bmp
    DeleteDC mem
    ' Text, transparent, below the shapes (its pixels are not checked).
    SetTextColor dc, RGB(0, 0, 0)
    SetBkMode dc, 1
    Print #f, "TextOut:"; TextOut(dc, 150, 70, "Text", 4)
    SetRect r, 150, 90, 180, 120
    Print #f, "DrawText:"; DrawText(dc, "Text", -1, r, 0) > 0
    ' A pixel written and read back.
    SetPixel dc, 5, 5, RGB(1, 2, 3)
    Print #f, "GetPixel: "; Hex(GetPixel(dc, 5, 5)); " "; Hex(GetPixel(dc, 30, 30))
    GetClientRect Me.hwnd, r
    Print #f, "client:"; r.Right - r.Left; r.Bottom - r.Top
    Print #f, "screen:"; GetSystemMetrics(SM_CXSCREEN) = Screen.Width \ Screen.TwipsPerPixelX
    ' No key is down; the cursor's display count goes below 0 and back.
    Print #f, "keys:"; GetKeyState(vbKeyShift) And &H8000; GetAsyncKeyState(vbKeyA) And &H8000
    Print #f, "cursor:"; ShowCursor(0); ShowCursor(1)
    lstItems.AddItem "apple"
    lstItems.AddItem "banana"
    lstItems.AddItem "blueberry"
    lstItems.AddItem "cherry"
    ' LB_FINDSTRING: from after wParam, ignoring case, wrapping round.
    Print #f, "find:"; SendMessage(lstItems.hwnd, LB_FINDSTRING, -1, ByVal "B"); SendMessage(lstItems.hwnd, LB_FINDSTRING, 1, ByVal "b"); SendMessage(lstItems.hwnd, LB_FINDSTRING, 3, ByVal "a"); SendMessage(lstItems.hwnd, LB_FINDSTRINGEXACT, -1, ByVal "CHERRY"); SendMessage(lstItems.hwnd, LB_FINDSTRING, -1, ByVal "z")
    SendMessage lstItems.hwnd, WM_SETREDRAW, 0, ByVal 0&
    For i = 1 To 20
        lstItems.AddItem "item" & i
    Next
    SendMessage lstItems.hwnd, WM_SETREDRAW, 1, ByVal 0&
    Print #f, "items:"; lstItems.ListCount
    txtLines.Text = "one" & vbCrLf & "two" & vbCrLf & "three"
    Print #f, "lines:"; SendMessage(txtLines.hwnd, EM_GETLINECOUNT, 0, ByVal 0&)
    ' The screen's pixels per inch, as Screen's twips per pixel give them.
    Print #f, "caps:"; GetDeviceCaps(dc, 88) = 1440 \ Screen.TwipsPerPixelX
    Dim tm As TEXTMETRIC
    Print #f, "metrics:"; GetTextMetrics(dc, tm); tm.tmHeight > 0; tm.tmAscent + tm.tmDescent = tm.tmHeight
    ' IDC_ARROW is a system cursor; a value kept under the form's window
    ' comes back until it is removed.
    Dim key As String
    key = "QuorlanTag"
    Print #f, "arrow:"; LoadCursor(0, 32512) <> 0
    Print #f, "props:"; SetProp(Me.hwnd, StrPtr(key), 42); GetProp(Me.hwnd, StrPtr(key)); RemoveProp(Me.hwnd, StrPtr(key)); GetProp(Me.hwnd, StrPtr(key))
    Close #f
End Sub

Private Sub Form_Activate()
    tmrShown.Enabled = True
End Sub

' Once the form shows: where its client area is on the screen (the test
' looks there), and back.
Private Sub tmrShown_Timer()
    Dim f As Integer, pt As POINTAPI, r As RECT
    tmrShown.Enabled = False
    f = FreeFile
    Open App.Path & "\where.txt" For Output As #f
    ClientToScreen Me.hwnd, pt
    Print #f, "origin"; pt.x; pt.y
    ScreenToClient Me.hwnd, pt
    Print #f, "back:"; pt.x; pt.y
    GetWindowRect Me.hwnd, r
    Print #f, "window:"; r.Right - r.Left >= 320; r.Bottom - r.Top >= 240
    SendMessage lstItems.hwnd, LB_SETTOPINDEX, 10, ByVal 0&
    Print #f, "top:"; lstItems.TopIndex
    Close #f
End Sub
