VERSION 5.00
Begin VB.Form frmNotes 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Pair Notes"
   ClientHeight    =   1500
   ClientLeft      =   3000
   ClientTop       =   3600
   ClientWidth     =   3600
   LinkTopic       =   "Form2"
   MaxButton       =   0   'False
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   StartUpPosition =   0  'Manual
   Begin VB.CommandButton cmdBack 
      Caption         =   "Back"
      Height          =   375
      Left            =   1800
      TabIndex        =   1
      Top             =   120
      Width           =   1500
   End
   Begin VB.CommandButton cmdCount 
      Caption         =   "Count"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
End
Attribute VB_Name = "frmNotes"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdCount_Click()
    Count = Count + 1
    WriteText "count.txt", "Count " & Count
End Sub

' No form shows between the two statements, but code is running: VB ends
' a program only once no form is loaded and its code has returned.
Private Sub cmdBack_Click()
    Unload Me
    frmMain.Show
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    LogLine "frmNotes QueryUnload " & UnloadMode
End Sub

Private Sub Form_Unload(Cancel As Integer)
    LogLine "frmNotes Unload"
End Sub

Private Sub Form_Terminate()
    LogLine "frmNotes Terminate"
End Sub
