Attribute VB_Name = "Main"
Option Explicit

' A Long constant of a Double value is rounded to even, as CLng does:
' 20 / 8 = 2.5 gives 2, 28 / 8 = 3.5 gives 4.
Private Const TOTAL As Long = 20
' A public Long constant of a power: 8, an integer where And needs one.
Public Const FLAG_C As Long = 2 ^ 3

Private Sub TakeByte(ByVal b As Byte)
    Debug.Print "byte"; b
End Sub

Sub Main()
    Const HALF As Long = TOTAL / 8
    Const MORE As Long = 28 / 8
    Debug.Print "consts"; HALF; MORE; (TOTAL + HALF - 1 And -HALF) + HALF
    Dim src As New Source, l As New Listener
    l.Listen src
    src.Send 3
    On Error Resume Next
    Err.Raise 5, , "bad call"
    src.Report Err.Number, Err.Description
    Debug.Print "kept: "; Err.Description
    Debug.Print "flags"; 13 And FLAG_C; 7 And FLAG_C
    ' True is -1, which no Byte holds: Overflow.
    Err.Clear
    TakeByte False
    TakeByte True
    Debug.Print "true as byte: error"; Err.Number
End Sub
