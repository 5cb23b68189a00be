Attribute VB_Name = "Main"
Option Explicit

Sub Main()
    Dim l As New Ledger
    Dim entries(3) As String
    entries(0) = "10": entries(1) = "x": entries(2) = "-5": entries(3) = "7"
    l.AddAll entries
    Debug.Print "total " & l.Total & ", failures " & l.Failures
    On Error GoTo Failed
    l.Add -1
    Debug.Print "not reached"
    Exit Sub
Failed:
    Debug.Print (Err.Number - vbObjectError) & " from " & Err.Source & ": " & Err.Description
End Sub
