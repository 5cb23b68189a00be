VERSION 5.00
Begin VB.UserControl UCGauge 
   BackColor       =   &H00FFFFFF&
   ClientHeight    =   450
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   900
   ScaleHeight     =   30
   ScaleMode       =   3  'Pixel
   ScaleWidth      =   60
   Begin VB.Label lblLevel 
      BackColor       =   &H0000FFFF&
      Height          =   150
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   150
   End
End
Attribute VB_Name = "UCGauge"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' A gauge in pixels (its ScaleMode): its level, a yellow label, fills the
' last 20 pixels; Paint draws a black frame round the rest, a green box
' and a red dot.
Private mLogged As Boolean

Private Sub UserControl_Resize()
    lblLevel.Move ScaleWidth - 20, 0, 20, ScaleHeight
    If Not mLogged Then
        mLogged = True
        LogLine "gauge " & UserControl.ScaleMode & " " & ScaleWidth & "x" & UserControl.ScaleHeight & " level at " & lblLevel.Left
    End If
End Sub

Private Sub UserControl_Paint()
    Line (0, 0)-(ScaleWidth - 21, ScaleHeight - 1), vbBlack, B
    UserControl.Line (4, 4)-(13, 13), vbGreen, BF
    PSet (20, 5), vbRed
End Sub
