VERSION 5.00
Begin VB.UserControl UCSwatch 
   ClientHeight    =   450
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   450
   ScaleHeight     =   450
   ScaleWidth      =   450
End
Attribute VB_Name = "UCSwatch"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' An owner-drawn swatch: red when lit, blue when not, a white dot at its
' middle. A click is raised with where it fell, in the swatch's own
' twips.
Public Event Click(X As Single, Y As Single)

Private mLit As Boolean

Public Property Get Lit() As Boolean
    Lit = mLit
End Property

Public Property Let Lit(ByVal NewLit As Boolean)
    mLit = NewLit
    Refresh
End Property

Private Sub UserControl_Paint()
    ' The whole swatch (both corners of BF are in it), then a white dot
    ' of 75 twips (5 pixels) at its middle, filled as FillStyle says.
    If mLit Then
        Line (0, 0)-(ScaleWidth, ScaleHeight), vbRed, BF
    Else
        UserControl.Line (0, 0)-(ScaleWidth, ScaleHeight), vbBlue, BF
    End If
    FillStyle = vbFSSolid
    UserControl.FillColor = vbWhite
    Circle (ScaleWidth / 2, ScaleHeight / 2), 75, vbWhite
End Sub

Private Sub UserControl_MouseUp(Button As Integer, Shift As Integer, X As Single, Y As Single)
    RaiseEvent Click(X, Y)
End Sub
