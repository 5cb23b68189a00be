VERSION 5.00
Begin VB.Form frmHello 
   BackColor       =   &H8000000F&
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Hello from VB"
   ClientHeight    =   1800
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   4500
   BeginProperty Font 
      Name            =   "MS Sans Serif"
      Size            =   8.25
      Charset         =   0
      Weight          =   400
      Underline       =   0   'False
      Italic          =   0   'False
      Strikethrough   =   0   'False
   EndProperty
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   1800
   ScaleWidth      =   4500
   StartUpPosition =   0  'Manual
   Begin VB.CommandButton cmdQuit 
      Cancel          =   -1  'True
      Caption         =   "&Quit"
      Height          =   375
      Left            =   3000
      TabIndex        =   1
      Top             =   120
      Width           =   1335
   End
   Begin VB.CommandButton cmdSay 
      Caption         =   "&Say hello"
      Default         =   -1  'True
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1335
   End
   Begin VB.TextBox txtIn 
      Height          =   315
      Left            =   120
      TabIndex        =   3
      Top             =   1320
      Width           =   1500
   End
   Begin VB.Label lblOut 
      Caption         =   "Not yet"
      Height          =   255
      Left            =   120
      TabIndex        =   2
      Top             =   840
      Width           =   4215
   End
End
Attribute VB_Name = "frmHello"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdSay_Click()
    Dim f As Integer
    lblOut.Caption = "Hello, " & Me.Caption
    f = FreeFile
    Open App.Path & "/clicked.txt" For Output As #f
    Print #f, lblOut.Caption
    Print #f, txtIn.Text
    Close #f
End Sub

Private Sub txtIn_KeyPress(KeyAscii As Integer)
    KeyAscii = Asc(UCase$(Chr$(KeyAscii)))
End Sub

Private Sub cmdQuit_Click()
    Unload Me
End Sub
