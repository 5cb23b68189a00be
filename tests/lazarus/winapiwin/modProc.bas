Attribute VB_Name = "modProc"
Option Explicit

' A window procedure as programs install one with SetWindowLong. The
' library's messages never reach it off Windows.
Public Calls As Long

Public Function WindowProc(ByVal hwnd As Long, ByVal uMsg As Long, ByVal wParam As Long, ByVal lParam As Long) As Long
    Calls = Calls + 1
    WindowProc = 0
End Function

' AddressOf's value, which VB lets a program have only as an argument.
Public Function Addr(ByVal p As Long) As Long
    Addr = p
End Function
