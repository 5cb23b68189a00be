VERSION 5.00
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Walk Main"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3600
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   StartUpPosition =   0  'Manual
   Begin VB.PictureBox picBox 
      Height          =   495
      Left            =   1800
      ScaleHeight     =   435
      ScaleWidth      =   1395
      TabIndex        =   1
      Top             =   120
      Width           =   1455
   End
   Begin VB.CommandButton cmdGo 
      Caption         =   "Go"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
   Begin VB.Label lblInfo 
      Caption         =   "Walks the controls"
      Height          =   255
      Left            =   120
      TabIndex        =   2
      Top             =   960
      Width           =   3000
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Public Marks As Integer

Private Sub PrintCaption(ByVal f As Integer, ByVal frm As Form)
    Print #f, frm.Caption
End Sub

' A Variant holding a control given to a parameter As TextBox.
Private Sub PrintText(ByVal f As Integer, ByVal t As TextBox)
    Print #f, "text"; Len(t.Text)
End Sub

' A form given as a Variant arrives in the Variant.
Private Sub PrintHeld(ByVal f As Integer, v As Variant)
    Dim g As Form
    Set g = v
    Print #f, g.Caption
End Sub

' For Each over a form walks its Controls; SetFocus reaches a control of
' another form and a PictureBox.
Private Sub cmdGo_Click()
    Dim c As Control, n As Integer, m As Integer, f As Integer
    For Each c In Me
        n = n + 1
    Next
    frmOther.Show
    For Each c In frmOther
        m = m + 1
    Next
    frmOther.txtName.SetFocus
    picBox.SetFocus
    f = FreeFile
    Open App.Path & "/walk.txt" For Output As #f
    Print #f, "main"; n; "other"; m
    ' A form held by a Variant or an Object comes back as a form.
    Dim v As Variant, g As Form, o As Object
    Set v = frmOther
    Set g = v
    Print #f, g.Caption
    Set o = Me
    PrintCaption f, o
    PrintHeld f, Me
    With frmOther
        .Greet f
    End With
    Dim held As Variant
    Set held = frmOther.txtName
    PrintText f, held
    With Me
        .Marks = 7
    End With
    Print #f, "marks"; Marks
    ' A control set to another form's variable As Control, then Nothing.
    Set frmOther.Held = frmOther.txtName
    Print #f, "held "; frmOther.Held Is Nothing
    Set frmOther.Held = Nothing
    Print #f, "held "; frmOther.Held Is Nothing
    Close #f
    Unload frmOther
    Unload Me
End Sub
