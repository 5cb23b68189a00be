Attribute VB_Name = "ErrTrap"
Option Explicit

Private Sub Report()
    Debug.Print "Error " & Err.Number & ": " & Err.Description
End Sub

Private Sub DivideByZero()
    Dim a As Long, b As Long
    On Error GoTo Failed
    a = 10 \ b
    Debug.Print "not reached"
    Exit Sub
Failed:
    Report
End Sub

Private Sub FloatDivideByZero()
    Dim d As Double, zero As Double
    On Error GoTo Failed
    d = 1 / zero
    Exit Sub
Failed:
    Report
End Sub

Private Sub IntegerOverflow()
    Dim i As Integer
    On Error GoTo Failed
    i = 32767
    ' Integer arithmetic stays 16-bit: 32767 + 1 does not fit.
    i = i + 1
    Exit Sub
Failed:
    Report
    Debug.Print "i kept " & i
End Sub

Private Sub ConversionOverflow()
    Dim big As Long
    On Error GoTo Failed
    big = 40000
    Debug.Print CInt(big)
    Exit Sub
Failed:
    Report
End Sub

Private Sub BadSubscript()
    Dim arr(3) As Long, i As Integer
    On Error GoTo Failed
    i = 5
    arr(i) = 1
    Exit Sub
Failed:
    Report
End Sub

Private Sub BadConversion()
    Dim n As Long
    On Error GoTo Failed
    n = CLng("abc")
    Exit Sub
Failed:
    Report
    Exit Sub
End Sub

' Resume Next goes on with the statement after the one that failed, and
' clears Err.
Private Sub ResumeAfter()
    Dim a As Long, zero As Long
    On Error GoTo Failed
    a = 1
    a = a \ zero
    Debug.Print "resumed, a = " & a & ", Err.Number = " & Err.Number
    Exit Sub
Failed:
    Report
    Resume Next
End Sub

Private Sub InlineChecks()
    Dim a As Long, zero As Long
    On Error Resume Next
    a = 5 \ zero
    Debug.Print "after failure: " & Err.Number & ", a = " & a
    ' Err keeps the error until it is cleared.
    a = 6
    Debug.Print "still set: " & Err.Number
    Err.Clear
    Debug.Print "cleared: " & Err.Number & " [" & Err.Description & "]"
    Err.Raise 5
    Debug.Print "raised 5: " & Err.Description
End Sub

Private Sub Inner()
    Err.Raise 1234, "Inner", "Custom failure"
    Debug.Print "not reached"
End Sub

' An error without a handler in Inner goes up to the caller's handler.
Private Sub Outer()
    On Error GoTo Failed
    Inner
    Debug.Print "not reached"
    Exit Sub
Failed:
    Debug.Print "caught " & Err.Number & " from " & Err.Source & ": " & Err.Description
End Sub

Private Function SafeDivide(ByVal a As Double, ByVal b As Double) As Double
    On Error GoTo Failed
    SafeDivide = a / b
    Exit Function
Failed:
    SafeDivide = -1
End Function

Private Sub MissingFile()
    On Error GoTo Failed
    Open "no_such_file.txt" For Input As #1
    Exit Sub
Failed:
    Report
End Sub

Sub Main()
    DivideByZero
    FloatDivideByZero
    IntegerOverflow
    ConversionOverflow
    BadSubscript
    BadConversion
    ' Leaving a procedure from its handler resets Err.
    Debug.Print "back in Main: " & Err.Number
    ResumeAfter
    InlineChecks
    Outer
    Debug.Print "SafeDivide: " & SafeDivide(9, 3) & " " & SafeDivide(1, 0)
    MissingFile
    ' Nothing traps this one: the program stops with VB's message.
    Err.Raise 9
    Debug.Print "not reached"
End Sub
