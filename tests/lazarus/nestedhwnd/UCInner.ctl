VERSION 5.00
Begin VB.UserControl UCInner 
   BackColor       =   &H000000FF&
   ClientHeight    =   450
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   600
   ScaleHeight     =   450
   ScaleWidth      =   600
End
Attribute VB_Name = "UCInner"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' A red box that takes its window handle as soon as it is made, as a
' control that subclasses itself does: VB made its window already, even
' before the form (or the control holding it) has one.
Private Type RECT
    Left As Long
    Top As Long
    Right As Long
    Bottom As Long
End Type

Private Declare Function GetClientRect Lib "user32" (ByVal hWnd As Long, lpRect As RECT) As Long

Private mFirst As Long
Private mRead As Boolean

Private Sub UserControl_Initialize()
    mFirst = UserControl.hWnd
End Sub

Private Sub UserControl_ReadProperties(PropBag As PropertyBag)
    Dim r As RECT
    mRead = (UserControl.hWnd = mFirst) And (GetClientRect(UserControl.hWnd, r) <> 0)
End Sub

' The window it had in Initialize: made, kept through ReadProperties and
' still its own now.
Public Property Get SameWindow() As Boolean
    SameWindow = (mFirst <> 0) And mRead And (UserControl.hWnd = mFirst)
End Property

' Its client area in pixels, as Windows gives it for the handle.
Public Function ClientSize() As String
    Dim r As RECT
    GetClientRect UserControl.hWnd, r
    ClientSize = (r.Right - r.Left) & "x" & (r.Bottom - r.Top)
End Function
