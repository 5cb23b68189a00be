Attribute VB_Name = "Module1"
Option Explicit

' Appends a line to result.txt beside the program.
Public Sub Note(ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "/result.txt" For Append As #f
    Print #f, Text
    Close #f
End Sub

' A module reaching a form's control (its unit then uses VBForms).
Public Sub MarkMain(ByVal Text As String)
    frmMain.Text1.Text = Text
    frmMain.Command1(0).Caption = Text
End Sub
