Attribute VB_Name = "modPair"
Option Explicit
' What the two forms share.

Public Count As Integer

' Adds Text as a line to events.txt beside the program.
Public Sub LogLine(ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "/events.txt" For Append As #f
    Print #f, Text
    Close #f
End Sub

' Writes Text and a line end to FileName beside the program.
Public Sub WriteText(ByVal FileName As String, ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "/" & FileName For Output As #f
    Print #f, Text
    Close #f
End Sub
