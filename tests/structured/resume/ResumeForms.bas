Attribute VB_Name = "ResumeForms"
Option Explicit

Private mTries As Integer

' Resume runs the statement that failed again: the handler mends the
' divisor first.
Private Sub RetryAfterFix()
    Dim a As Long, d As Long
    On Error GoTo Mend
    a = 100 \ d
    Debug.Print "retried: a = " & a & ", Err = " & Err.Number
    Exit Sub
Mend:
    Debug.Print "mending after " & Err.Number
    d = 4
    Resume
End Sub

Private Function Risky(ByVal n As Integer) As Integer
    mTries = mTries + 1
    If mTries < 3 Then Err.Raise 1000 + mTries, "Risky", "not yet"
    Risky = n * 10
End Function

' An error in a called procedure is trapped at the call, and Resume calls
' it again.
Private Sub RetryCall()
    Dim r As Integer
    On Error GoTo Again
    r = Risky(4)
    Debug.Print "Risky gave " & r & " after " & mTries & " tries"
    Exit Sub
Again:
    Debug.Print "attempt failed: " & Err.Number & " " & Err.Source & " " & Err.Description
    Resume
End Sub

' Resume Next inside a loop goes on with the statement after the failed
' one, in the same pass of the loop.
Private Sub SkipInLoop()
    Dim i As Integer, total As Long
    On Error GoTo Skip
    For i = 1 To 4
        total = total + 12 \ (i - 2)
        Debug.Print "pass " & i & " total " & total
    Next i
    ' The counter ends one step past the end.
    Debug.Print "loop done, i = " & i
    Exit Sub
Skip:
    Debug.Print "skipped pass " & i & ", Err = " & Err.Number
    Resume Next
End Sub

Private Function ParseOr(ByVal s As String, ByVal fallback As Long) As Long
    On Error GoTo Bad
    ParseOr = CLng(s)
    Exit Function
Bad:
    Resume UseFallback
UseFallback:
    ParseOr = fallback
End Function

' Two handlers: the second On Error GoTo replaces the first.
Private Sub TwoHandlers()
    Dim z As Long
    On Error GoTo First
    z = 1 \ z
AfterFirst:
    On Error GoTo Second
    z = 2 \ z
    Debug.Print "not reached"
    Exit Sub
First:
    Debug.Print "first handler: " & Err.Number
    Resume AfterFirst
Second:
    Debug.Print "second handler: " & Err.Number
End Sub

' On Error GoTo -1 ends the error being handled, so the handler can trap
' another one.
Private Sub ResetInHandler()
    Dim z As Long
    On Error GoTo Handler
    z = 1 \ z
    Exit Sub
Handler:
    Debug.Print "handling " & Err.Number
    On Error GoTo -1
    Debug.Print "after GoTo -1: " & Err.Number
    On Error GoTo Second
    Err.Raise 5
    Exit Sub
Second:
    Debug.Print "second error trapped: " & Err.Number
End Sub

' Erl is the last line number passed before the error, even when the
' failing line has no number of its own.
Private Sub LineNumbers()
    Dim a As Long, z As Long
10  On Error GoTo Report
20  a = 1
    a = a \ z
30  a = 2
40  a = a \ z
50  Debug.Print "done"
    Exit Sub
Report:
    Debug.Print "error " & Err.Number & " after line " & Erl
    Resume Next
End Sub

Private Sub UseGoSub()
    Dim n As Integer
    n = 2
    GoSub Twice
    GoSub Twice
    Debug.Print "n = " & n
    Exit Sub
Twice:
    n = n * 2
    Return
End Sub

' On k GoSub: no label for 0 or past the list, so the line just goes on.
Private Sub PickGoSub()
    Dim k As Integer
    For k = 0 To 3
        On k GoSub One, Two
        Debug.Print "after " & k
    Next k
    Exit Sub
One:
    Debug.Print "one"
    Return
Two:
    Debug.Print "two"
    Return
End Sub

' Resume Next inside For Each goes on with the same element.
Private Sub EachWithErrors()
    Dim v As Variant, parts(2) As String, n As Long
    parts(0) = "4": parts(1) = "x": parts(2) = "6"
    On Error GoTo Bad
    For Each v In parts
        n = n + CLng(v)
        Debug.Print "element " & v & ", sum " & n
    Next
    Exit Sub
Bad:
    Debug.Print "bad element " & v
    Resume Next
End Sub

Private Function Boom() As Long
    Err.Raise 7
End Function

' Under On Error Resume Next an If whose condition fails goes on with the
' next statement, which VB takes to be the first one inside the If block.
Private Sub FailingCondition()
    On Error Resume Next
    If Boom() > 0 Then
        Debug.Print "inside If after error " & Err.Number
    Else
        Debug.Print "not reached"
    End If
End Sub

Sub Main()
    RetryAfterFix
    RetryCall
    SkipInLoop
    Debug.Print "ParseOr: " & ParseOr("12", 0) & " " & ParseOr("x", -1) & ", Err = " & Err.Number
    TwoHandlers
    ResetInHandler
    LineNumbers
    UseGoSub
    PickGoSub
    FailingCondition
    EachWithErrors
End Sub
