VERSION 5.00
Begin VB.Form frmConsole 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "No Console"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3600
   Icon            =   "frmConsole.frx":0000
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   StartUpPosition =   0  'Manual
   Begin VB.CommandButton cmdFail 
      Caption         =   "Fail"
      Height          =   375
      Left            =   1800
      TabIndex        =   1
      Top             =   120
      Width           =   1500
   End
   Begin VB.CommandButton cmdGo 
      Caption         =   "Go"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
End
Attribute VB_Name = "frmConsole"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub WriteText(ByVal FileName As String, ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "\" & FileName For Output As #f
    Print #f, Text
    Close #f
End Sub

Private Sub Form_Load()
    Debug.Print "Form_Load"
End Sub

' Debug.Print does nothing in a compiled VB program: with no console to
' write to, the code after it still runs. Load Me of a loaded form does
' nothing either.
Private Sub cmdGo_Click()
    Load Me
    Debug.Print "clicked"; 1; 2
    Debug.Print
    WriteText "after.txt", "went on after Debug.Print"
    End
End Sub

' An untrapped error: VB's message box, then the end, stderr or none.
Private Sub cmdFail_Click()
    Dim n As Integer
    n = 32767
    Debug.Print "failing"
    n = n + 1
End Sub

' End stops the program at once: no Form_Terminate.
Private Sub Form_Terminate()
    WriteText "terminate.txt", "Form_Terminate ran"
End Sub
