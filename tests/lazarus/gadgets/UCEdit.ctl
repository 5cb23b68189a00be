VERSION 5.00
Begin VB.UserControl UCEdit 
   ClientHeight    =   375
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   3000
   ScaleHeight     =   375
   ScaleWidth      =   3000
   Begin VB.CommandButton cmdClear 
      Caption         =   "X"
      Height          =   375
      Left            =   2520
      TabIndex        =   1
      Top             =   0
      Width           =   480
   End
   Begin VB.TextBox txtValue 
      Height          =   375
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   2520
   End
End
Attribute VB_Name = "UCEdit"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' A text box with a button that clears it: Text is the default property,
' Change is raised whenever the text changes.
Public Event Change()

Public Property Get Text() As String
Attribute Text.VB_UserMemId = 0
    Text = txtValue.Text
End Property

Public Property Let Text(ByVal NewText As String)
    txtValue.Text = NewText
    PropertyChanged "Text"
End Property

Private Sub cmdClear_Click()
    txtValue.Text = ""
End Sub

Private Sub txtValue_Change()
    RaiseEvent Change
End Sub

Private Sub UserControl_InitProperties()
    txtValue.Text = Extender.Name
End Sub

Private Sub UserControl_ReadProperties(PropBag As PropertyBag)
    txtValue.Text = PropBag.ReadProperty("Text", "")
End Sub

Private Sub UserControl_WriteProperties(PropBag As PropertyBag)
    PropBag.WriteProperty "Text", txtValue.Text, ""
End Sub

Private Sub UserControl_Resize()
    cmdClear.Move ScaleWidth - cmdClear.Width, 0, cmdClear.Width, ScaleHeight
    txtValue.Move 0, 0, ScaleWidth - cmdClear.Width, ScaleHeight
End Sub
