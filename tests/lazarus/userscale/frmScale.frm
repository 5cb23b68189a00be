VERSION 5.00
Begin VB.Form frmScale 
   Caption         =   "User Scale"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3000
   LinkTopic       =   "Form1"
   ScaleHeight     =   100
   ScaleLeft       =   10
   ScaleMode       =   0  'User
   ScaleTop        =   20
   ScaleWidth      =   200
   StartUpPosition =   0  'Manual
   Begin VB.CommandButton cmdQuit 
      Cancel          =   -1  'True
      Caption         =   "Quit"
      Height          =   375
      Left            =   1500
      TabIndex        =   0
      Top             =   750
      Width           =   1200
   End
End
Attribute VB_Name = "frmScale"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' The form keeps the user scale its form file gives (ScaleMode 0): its
' client area is 200 x 100 units from (10, 20), and a control's place is
' read in those units.

Private Sub Form_Load()
    Dim f As Integer
    f = FreeFile
    Open App.Path & "/scale.txt" For Output As #f
    Print #f, ScaleMode; ScaleLeft; ScaleTop; ScaleWidth; ScaleHeight
    ' cmdQuit is 1500 twips from the left of 3000, 750 from the top of
    ' 1500: half-way across (10 + 100) and down (20 + 50).
    Print #f, cmdQuit.Left; cmdQuit.Top
    Close #f
End Sub

Private Sub cmdQuit_Click()
    Unload Me
End Sub
