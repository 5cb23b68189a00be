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

' An owner-drawn swatch: red when lit, blue when not. A click is raised
' with where it fell, in the swatch's own twips.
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
    If mLit Then
        UserControl.BackColor = vbRed
    Else
        UserControl.BackColor = vbBlue
    End If
End Sub

Private Sub UserControl_MouseUp(Button As Integer, Shift As Integer, X As Single, Y As Single)
    RaiseEvent Click(X, Y)
End Sub
