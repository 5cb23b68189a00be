Attribute VB_Name = "modTally"
Option Explicit
' What the forms of the tally share.

Public Total As Long
Public Ticks As Integer
Public AboutSeen As Integer

Public Function Describe() As String
    Describe = "Total " & Total & " after " & Ticks & " ticks"
End Function

' Writes Text and a line end to FileName beside the program.
Public Sub WriteText(ByVal FileName As String, ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "/" & FileName For Output As #f
    Print #f, Text
    Close #f
End Sub
