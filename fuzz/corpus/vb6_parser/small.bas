Attribute VB_Name = "Module1"
Option Explicit
Public Total As Long
Sub Main()
  Dim i As Integer, s$
  For i = 1 To 3: Total = Total + i: Next
  s = "n=" & Total
  If Total > 5 Then Debug.Print s Else Debug.Print "small"
  Select Case Total
    Case 1 To 5: Debug.Print "low"
    Case Is > 5: Debug.Print "high"
  End Select
  On Error GoTo Fail
  Debug.Print 1 \ 0
  Exit Sub
Fail:
  Debug.Print Err.Number
End Sub
