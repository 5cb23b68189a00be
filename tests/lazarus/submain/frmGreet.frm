VERSION 5.00
Begin VB.Form frmGreet 
   Caption         =   "Greeter"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   4500
   LinkTopic       =   "Form1"
   ScaleHeight     =   1500
   ScaleWidth      =   4500
   StartUpPosition =   0  'Manual
   Begin VB.CommandButton cmdDivide 
      Caption         =   "D&ivide"
      Height          =   375
      Left            =   1560
      TabIndex        =   2
      Top             =   960
      Width           =   1335
   End
   Begin VB.CommandButton cmdDone 
      Caption         =   "&Done"
      Height          =   375
      Left            =   3000
      TabIndex        =   0
      Top             =   960
      Width           =   1335
   End
   Begin VB.Label lblGreeting 
      Caption         =   "Nobody yet"
      Height          =   255
      Left            =   120
      TabIndex        =   1
      Top             =   120
      Width           =   4215
   End
End
Attribute VB_Name = "frmGreet"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    Me.Caption = "Greeter " & App.Major & "." & App.Minor
End Sub

' The last form unloaded: the program ends.
Private Sub cmdDone_Click()
    WriteGreeting
    Unload Me
End Sub

' 10 \ 0: error 11, which no On Error traps.
Private Sub cmdDivide_Click()
    Dim n As Integer
    lblGreeting.Caption = CStr(10 \ n)
End Sub

Private Sub WriteGreeting()
    Dim f As Integer
    f = FreeFile
    Open App.Path & "/greeting.txt" For Output As #f
    Print #f, lblGreeting.Caption
    ' VersionCompanyName of the project file, in its code page.
    Print #f, App.CompanyName
    Close #f
End Sub
