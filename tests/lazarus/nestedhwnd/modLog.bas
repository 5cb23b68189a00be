Attribute VB_Name = "modLog"
Option Explicit

' Appends one line to log.txt beside the program.
Public Sub LogLine(ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "\log.txt" For Append As #f
    Print #f, Text
    Close #f
End Sub
