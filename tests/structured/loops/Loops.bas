Attribute VB_Name = "Loops"
Option Explicit

Private Type Point
    X As Long
    Y As Long
    Name As String
End Type

Sub Main()
    Dim i As Integer, j As Integer, n As Long, d As Double, s As String
    Dim words(2) As String, w As Variant, p As Point

    ' After a For loop the counter holds the first value that failed the
    ' test: one step past the end.
    For i = 1 To 3
        s = s & i
    Next i
    Debug.Print "1 To 3: " & s & ", then i = " & i

    s = ""
    For i = 10 To 1 Step -3
        s = s & i & " "
    Next
    Debug.Print "10 To 1 Step -3: " & s & "then i = " & i

    ' A loop whose start is already past the end runs no times.
    For i = 5 To 1
        Debug.Print "never"
    Next i
    Debug.Print "5 To 1 leaves i = " & i

    s = ""
    For d = 0 To 2 Step 0.5
        s = s & d & " "
    Next d
    Debug.Print "Step 0.5: " & s

    ' The end value is worked out once, before the first pass.
    n = 3
    s = ""
    For i = 1 To n
        n = 10
        s = s & i
    Next i
    Debug.Print "end fixed at start: " & s

    words(0) = "red": words(1) = "green": words(2) = "blue"
    s = ""
    For Each w In words
        s = s & w & ";"
    Next w
    Debug.Print "For Each: " & s

    n = 0
    Do While n < 3
        n = n + 1
    Loop
    Debug.Print "Do While: " & n

    ' A test at the bottom lets the body run once even when it is false.
    n = 10
    Do
        n = n + 1
    Loop While n < 5
    Debug.Print "Loop While at the bottom: " & n

    n = 0
    Do Until n >= 4
        n = n + 2
    Loop
    Debug.Print "Do Until: " & n

    n = 0
    Do
        n = n + 1
    Loop Until n * n > 20
    Debug.Print "Loop Until: " & n

    n = 1
    While n < 100
        n = n * 3
    Wend
    Debug.Print "While/Wend: " & n

    For i = 1 To 10
        If i * i > 30 Then Exit For
    Next i
    Debug.Print "Exit For at " & i

    n = 0
    Do
        n = n + 1
        If n = 7 Then Exit Do
    Loop
    Debug.Print "Exit Do at " & n

    ' Exit For leaves only the innermost loop.
    s = ""
    For i = 1 To 3
        For j = 1 To 3
            If j > i Then Exit For
            s = s & i & j & " "
        Next j
    Next i
    Debug.Print "nested: " & s

    ' GoTo backward makes a loop; GoTo forward skips code.
    n = 0
Again:
    n = n + 1
    If n < 4 Then GoTo Again
    Debug.Print "GoTo loop: " & n
    GoTo Skip
    Debug.Print "skipped"
Skip:
    Debug.Print "after Skip"

    With p
        .X = 3
        .Y = 4
        .Name = "corner"
        Debug.Print .Name & " at " & .X & "," & .Y
    End With
    Debug.Print "distance squared: " & (p.X * p.X + p.Y * p.Y)
End Sub
