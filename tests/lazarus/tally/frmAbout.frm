VERSION 5.00
Begin VB.Form frmAbout 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "About Tally"
   ClientHeight    =   1500
   ClientLeft      =   3000
   ClientTop       =   3000
   ClientWidth     =   3600
   LinkTopic       =   "Form2"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   ShowInTaskbar   =   0   'False
   StartUpPosition =   0  'Manual
   Begin VB.CommandButton cmdClose 
      Caption         =   "Close"
      Default         =   -1  'True
      Height          =   375
      Left            =   2400
      TabIndex        =   0
      Top             =   960
      Width           =   1000
   End
   Begin VB.Label lblInfo 
      Caption         =   "Nothing yet"
      Height          =   495
      Left            =   120
      TabIndex        =   1
      Top             =   120
      Width           =   3300
   End
End
Attribute VB_Name = "frmAbout"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' VB loads a form when it is first used: Form_Load runs when frmMain shows
' the box, so it sees the tally as it is then, not as it was at start.
Private Sub Form_Load()
    lblInfo.Caption = Describe()
End Sub

Private Sub cmdClose_Click()
    WriteText "about.txt", lblInfo.Caption & " / " & Me.Caption
    Unload Me
End Sub
