Attribute VB_Name = "modCards"
Option Explicit

' Adds Text as a line to events.txt beside the program.
Public Sub LogLine(ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "/events.txt" For Append As #f
    Print #f, Text
    Close #f
End Sub
