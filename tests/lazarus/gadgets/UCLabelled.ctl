VERSION 5.00
Begin VB.UserControl UCLabelled 
   ClientHeight    =   375
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   3000
   ScaleHeight     =   375
   ScaleWidth      =   3000
   Begin Gadgets.UCEdit edtInner 
      Height          =   375
      Left            =   960
      TabIndex        =   0
      Top             =   0
      Width           =   2040
      _ExtentX        =   3598
      _ExtentY        =   661
   End
   Begin VB.Label lblTitle 
      Caption         =   "Title"
      Height          =   375
      Left            =   0
      TabIndex        =   1
      Top             =   0
      Width           =   900
   End
End
Attribute VB_Name = "UCLabelled"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' A title beside a UCEdit: a user control inside a user control. Each
' change of the text is raised as Changed, whose handler may change the
' text (ByRef); the title shows what it made of it.
Public Event Changed(NewText As String)

Public Property Get Title() As String
    Title = lblTitle.Caption
End Property

Private Sub edtInner_Change()
    Dim s As String
    s = edtInner.Text
    RaiseEvent Changed(s)
    lblTitle.Caption = s
End Sub
