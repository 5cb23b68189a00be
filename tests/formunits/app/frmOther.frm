VERSION 5.00
Begin VB.Form frmOther 
   Caption         =   "Other"
   ClientHeight    =   1200
   ClientLeft      =   60
   ClientTop       =   300
   ClientWidth     =   3000
   Begin VB.Label Label1 
      Caption         =   "other"
      Height          =   255
      Left            =   120
      Top             =   120
      Width           =   2500
   End
End
Attribute VB_Name = "frmOther"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Public Counter As Integer

Public Sub Bump(ByVal By As Integer)
    Counter = Counter + By
    Label1.Caption = Label1.Caption & "!"
End Sub

Private Sub Form_Load()
    Note "other load " & Me.Caption
End Sub
