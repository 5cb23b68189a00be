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
