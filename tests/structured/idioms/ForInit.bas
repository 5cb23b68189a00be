Attribute VB_Name = "ForInit"
Option Explicit

Private Sub Bump(ByRef v As Long)
    v = v + 1
End Sub

' Never assigns its result: VB returns the type's initial value.
Private Function NoResult() As Long
End Function

Private Function NoText() As String
End Function

Private Function NoFlag() As Boolean
End Function

' Assigns its result on one path only.
Private Function Half(ByVal n As Long) As Long
    If n Mod 2 = 0 Then Half = n \ 2
End Function

' Assigns its result on every path before it returns.
Private Function Sign(ByVal n As Long) As Long
    If n < 0 Then
        Sign = -1
    ElseIf n = 0 Then
        Sign = 0
    Else
        Sign = 1
    End If
End Function

Private Function FirstOver(ByVal limit As Long) As Long
    Dim i As Long
    For i = 1 To 100
        If i * i > limit Then Exit For
    Next
    ' After Exit For the counter keeps the value it had.
    FirstOver = i
End Function

Private Sub Overflow()
    Dim i As Integer, count As Long
    On Error GoTo Failed
    ' The step after 32767 does not fit an Integer: VB stops with error 6
    ' after the last pass.
    For i = 32765 To 32767
        count = count + 1
    Next
    Debug.Print "no overflow"
    Exit Sub
Failed:
    Debug.Print "error " & Err.Number & " after " & count & " passes, i = " & i
End Sub

Sub Main()
    Dim i As Integer, j As Long, n As Long, s As String
    Dim x As Single, total As Long, last As Long, k As Long
    Dim flag As Boolean, v As Long, r As Long, b As Byte, m As Long

    ' The counter is read after the loop: VB leaves it one step past the end.
    For i = 1 To 3
    Next
    Debug.Print "after 1 To 3: i = " & i

    ' The counter is written first after the loop.
    s = ""
    For j = 1 To 3
        s = s & j
    Next
    j = 100
    Debug.Print "then written: " & s & " " & j

    ' The counter is assigned in the loop.
    s = ""
    For i = 1 To 10
        s = s & i & " "
        i = i + 1
    Next
    Debug.Print "assigned in the loop: " & s & "then i = " & i

    ' Step 2, and a Step -1 down to the start.
    s = ""
    For i = 1 To 6 Step 2
        s = s & i & " "
    Next
    Debug.Print "Step 2: " & s & "then i = " & i
    s = ""
    For b = 3 To 1 Step -1
        s = s & b & " "
    Next
    Debug.Print "Step -1: " & s

    ' A Single counter.
    s = ""
    For x = 0 To 1 Step 0.25
        s = s & x & " "
    Next
    Debug.Print "Single: " & s & "then x = " & x

    ' The limit is worked out once: changing it in the body changes nothing.
    n = 3
    s = ""
    For i = 1 To n
        s = s & i
        n = 10
    Next
    Debug.Print "limit changed: " & s & ", n = " & n

    ' Exit For.
    Debug.Print "first square over 50: " & FirstOver(50)
    s = ""
    For j = 1 To 10
        If j = 4 Then Exit For
        s = s & j
    Next
    Debug.Print "Exit For: " & s

    ' Read before the body writes it: the first pass sees 0.
    s = ""
    For i = 1 To 3
        s = s & last & " "
        last = i * 10
    Next
    Debug.Print "previous values: " & s
    For i = 1 To 4
        total = total + i
    Next
    Debug.Print "total: " & total

    ' The next pass of the outer loop reads what the For left.
    s = ""
    Do While k < 2
        s = s & "top " & m & "; "
        For m = 1 To 3
        Next
        k = k + 1
    Loop
    Debug.Print s

    ' Written on one branch only; passed ByRef to a procedure that reads it.
    If flag Then v = 5
    Debug.Print "v = " & v & ", flag = " & flag
    Bump r
    Bump r
    Debug.Print "r = " & r

    Debug.Print "NoResult = " & NoResult() & ", NoText = [" & NoText() & _
        "], NoFlag = " & NoFlag()
    Debug.Print "Half(7) = " & Half(7) & ", Half(8) = " & Half(8)
    Debug.Print "Sign: " & Sign(-5) & " " & Sign(0) & " " & Sign(9)
    Overflow

    ' CStr of a String is the string; Twice takes it ByRef, and CStr gives a copy.
    s = "kept"
    Twice CStr(s)   ' the copy is doubled, not s
    Debug.Print "CStr: " & CStr(s)
End Sub

Private Sub Twice(t As String)
    t = t & t
End Sub
