VERSION 5.00
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Tally"
   ClientHeight    =   2700
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   4800
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   2700
   ScaleWidth      =   4800
   StartUpPosition =   0  'Manual
   Begin VB.Timer tmrTick 
      Interval        =   200
      Left            =   2400
      Top             =   1800
   End
   Begin VB.CommandButton cmdQuit 
      Cancel          =   -1  'True
      Caption         =   "&Quit"
      Height          =   375
      Left            =   3240
      TabIndex        =   7
      Top             =   1800
      Width           =   1335
   End
   Begin VB.CommandButton cmdAbout 
      Caption         =   "&About"
      Height          =   375
      Left            =   3240
      TabIndex        =   6
      Top             =   1200
      Width           =   1335
   End
   Begin VB.CommandButton cmdSave 
      Caption         =   "&Save"
      Height          =   375
      Left            =   3240
      TabIndex        =   5
      Top             =   600
      Width           =   1335
   End
   Begin VB.TextBox txtNote 
      Height          =   315
      Left            =   120
      TabIndex        =   4
      Top             =   1200
      Width           =   2895
   End
   Begin VB.CommandButton cmdAdd 
      Caption         =   "+10"
      Height          =   375
      Index           =   2
      Left            =   2160
      TabIndex        =   3
      Top             =   600
      Width           =   900
   End
   Begin VB.CommandButton cmdAdd 
      Caption         =   "+5"
      Height          =   375
      Index           =   1
      Left            =   1140
      TabIndex        =   2
      Top             =   600
      Width           =   900
   End
   Begin VB.CommandButton cmdAdd 
      Caption         =   "+1"
      Height          =   375
      Index           =   0
      Left            =   120
      TabIndex        =   1
      Top             =   600
      Width           =   900
   End
   Begin VB.Label lblTicks 
      Caption         =   "Ticks: none"
      Height          =   255
      Left            =   120
      TabIndex        =   8
      Top             =   1800
      Width           =   2000
   End
   Begin VB.Label lblTotal 
      Caption         =   "Total: none"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   3000
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' The goal raises Reached once the tally gets to its target.
Private WithEvents mGoal As CGoal

Private Sub Form_Load()
    Total = 0
    lblTotal.Caption = "Total: " & Total
    Set mGoal = New CGoal
    mGoal.Target = 15
End Sub

Private Sub mGoal_Reached(ByVal Total As Long)
    WriteText "goal.txt", "Goal of " & mGoal.Target & " reached at " & Total
End Sub

' One handler for the three buttons of the array: each adds the number
' on its caption (Val reads "+5" as 5).
Private Sub cmdAdd_Click(Index As Integer)
    Total = Total + Val(cmdAdd(Index).Caption)
    lblTotal.Caption = "Total: " & Total
    mGoal.Check Total
End Sub

' Digits only: KeyAscii = 0 drops the key; Backspace (8) still edits.
Private Sub txtNote_KeyPress(KeyAscii As Integer)
    If (KeyAscii < 48 Or KeyAscii > 57) And KeyAscii <> 8 Then KeyAscii = 0
End Sub

Private Sub tmrTick_Timer()
    Ticks = Ticks + 1
    lblTicks.Caption = "Ticks: " & Ticks
    If Ticks = 3 Then
        tmrTick.Enabled = False
        WriteText "ticks.txt", lblTicks.Caption
    End If
End Sub

Private Sub cmdSave_Click()
    WriteText "state.txt", lblTotal.Caption & vbCrLf & "Note: " & _
        txtNote.Text & vbCrLf & "About: " & AboutSeen
End Sub

' Show vbModal returns only once the about box is closed.
Private Sub cmdAbout_Click()
    frmAbout.Show vbModal
    AboutSeen = AboutSeen + 1
End Sub

Private Sub cmdQuit_Click()
    Unload Me
End Sub

Private Sub Form_Unload(Cancel As Integer)
    WriteText "bye.txt", "Bye at " & Total
End Sub
