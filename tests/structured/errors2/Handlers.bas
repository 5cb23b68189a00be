Attribute VB_Name = "Handlers"
Option Explicit

' The handler is turned on inside an If: without it the error goes up to
' the caller.
Private Sub ConditionalHandler(ByVal trap As Boolean)
    Dim z As Long
    If trap Then
        On Error GoTo Trapped
    End If
    z = 1 \ z
    Debug.Print "not reached"
    Exit Sub
Trapped:
    Debug.Print "trapped: " & Err.Description
End Sub

' A new On Error inside an active handler does not trap the handler's own
' errors: they go to the caller.
Private Sub StillHandling()
    Dim z As Long
    On Error GoTo First
    z = 1 \ z
    Exit Sub
First:
    On Error GoTo Second
    z = 2 \ z
    Debug.Print "not reached"
    Exit Sub
Second:
    Debug.Print "not reached either"
End Sub

Private Sub Caller()
    On Error GoTo Failed
    ConditionalHandler True
    ConditionalHandler False
    Debug.Print "not reached"
    Exit Sub
Failed:
    Debug.Print "caller caught " & Err.Number
    On Error GoTo -1
    On Error GoTo Failed2
    StillHandling
    Exit Sub
Failed2:
    Debug.Print "caller of StillHandling caught " & Err.Number
End Sub

' Err.Raise raised in a handler reaches the caller with its own number,
' source and description.
Private Sub HandlerFails()
    Dim z As Long
    On Error GoTo Broken
    z = 1 \ z
    Exit Sub
Broken:
    Debug.Print "handler runs for " & Err.Number
    Err.Raise vbObjectError + 7, "HandlerFails", "handler gave up"
    Debug.Print "not reached"
End Sub

Private Sub CallsHandlerFails()
    On Error GoTo Outer
    HandlerFails
    Debug.Print "not reached"
    Exit Sub
Outer:
    Debug.Print "outer got " & (Err.Number - vbObjectError) & " from " & Err.Source & ": " & Err.Description
End Sub

' Err.Raise without a source takes the project's name, without a
' description VB's text for the number.
Private Sub RaiseForms()
    On Error Resume Next
    Err.Raise 1001
    Debug.Print Err.Number & " | " & Err.Source & " | " & Err.Description
    Err.Raise 1002, , "Described"
    Debug.Print Err.Number & " | " & Err.Source & " | " & Err.Description
    Err.Raise 1003, "MySource", "Both"
    Debug.Print Err.Number & " | " & Err.Source & " | " & Err.Description
    Err.Raise 6
    Debug.Print Err.Number & " | " & Err.Source & " | " & Err.Description
End Sub

Private Sub Level3()
    Err.Raise 9999, "Level3", "deep failure"
End Sub

Private Sub Level2()
    Level3
    Debug.Print "not reached"
End Sub

' The error passes Level2, which has no handler, to Level1's.
Private Sub Level1()
    Dim stage As Integer
    stage = 1
    On Error GoTo Failed
    stage = 2
    Level2
    stage = 3
    Exit Sub
Failed:
    Debug.Print "Level1 caught " & Err.Number & " (" & Err.Description & ") at stage " & stage
    Exit Sub
End Sub

' Resume Next handler that jumps back into the middle of a Select Case.
Private Function Classify(ByVal v As Variant) As String
    On Error GoTo Odd
    Select Case VarType(v)
    Case vbString
        Classify = "text of " & CLng(v)
    Case Else
        Classify = "other"
    End Select
    Classify = Classify & "!"
    Exit Function
Odd:
    Classify = "unreadable"
    Resume Next
End Function

' Resume outside a handler and Return without GoSub are errors of their
' own, which go to the caller here.
Private Sub StrayResume()
    Resume Next
End Sub

Private Sub StrayReturn()
    Return
End Sub

Private Sub Strays()
    On Error Resume Next
    StrayResume
    Debug.Print "Resume outside a handler: " & Err.Number & " " & Err.Description
    StrayReturn
    Debug.Print "Return outside GoSub: " & Err.Number & " " & Err.Description
End Sub

Private Sub QuietHelper()
    On Error Resume Next
End Sub

' The On Error statement of a called procedure clears Err as well.
Private Sub CalleeClears()
    On Error Resume Next
    Err.Raise 5
    Debug.Print "before the call: " & Err.Number
    QuietHelper
    Debug.Print "after the callee's On Error: " & Err.Number
End Sub

Sub Main()
    Caller
    CallsHandlerFails
    RaiseForms
    Level1
    ' Leaving Level1 from its handler cleared Err.
    Debug.Print "after Level1: Err = " & Err.Number
    Debug.Print Classify("12") & " " & Classify("x") & " " & Classify(3)
    Strays
    CalleeClears
    On Error Resume Next
    Err.Raise 5
    Debug.Print "ignored: " & Err.Number
    ' Every On Error statement clears Err.
    On Error GoTo 0
    Debug.Print "after GoTo 0: " & Err.Number
    Dim a() As Long
    ReDim a(2)
    a(3) = 1
    Debug.Print "not reached"
End Sub
