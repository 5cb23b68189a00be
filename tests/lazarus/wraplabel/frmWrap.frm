VERSION 5.00
Begin VB.Form frmWrap 
   Caption         =   "Wrap Label"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3000
   LinkTopic       =   "Form1"
   ScaleHeight     =   1500
   ScaleWidth      =   3000
   StartUpPosition =   0  'Manual
   Begin VB.Label lblWrap 
      AutoSize        =   -1  'True
      Caption         =   "AB CD"
      Height          =   195
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   450
      WordWrap        =   -1  'True
   End
End
Attribute VB_Name = "frmWrap"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' A Label with AutoSize and WordWrap keeps the width it is given and
' grows only in height; setting it on each Resize must not start the
' layout again.
Private Sub Form_Resize()
    Dim f As Integer
    lblWrap.Width = 1500
    f = FreeFile
    Open App.Path & "\wrap.txt" For Output As #f
    Print #f, "width"; lblWrap.Width
    Close #f
End Sub
