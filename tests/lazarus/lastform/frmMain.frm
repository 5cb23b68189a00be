VERSION 5.00
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Pair Main"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3600
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   StartUpPosition =   0  'Manual
   Begin VB.CommandButton cmdQuit 
      Caption         =   "Quit"
      Height          =   375
      Left            =   1800
      TabIndex        =   1
      Top             =   120
      Width           =   1500
   End
   Begin VB.CommandButton cmdOpen 
      Caption         =   "Notes"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' The startup form. VB ends the program when its last form is unloaded:
' closing this one while frmNotes shows leaves the program running.

Private Sub cmdOpen_Click()
    frmNotes.Show
End Sub

Private Sub cmdQuit_Click()
    Unload Me
End Sub

' UnloadMode is 0 (vbFormControlMenu) when the user closes the window,
' 1 (vbFormCode) for an Unload statement.
Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    LogLine "frmMain QueryUnload " & UnloadMode
End Sub

Private Sub Form_Unload(Cancel As Integer)
    LogLine "frmMain Unload"
End Sub

' The form variable holds the form after Unload: Terminate runs when the
' program ends, not when the form is unloaded.
Private Sub Form_Terminate()
    LogLine "frmMain Terminate"
End Sub
