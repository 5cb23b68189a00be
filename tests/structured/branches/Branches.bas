Attribute VB_Name = "Branches"
Option Explicit

Private Function Grade(ByVal score As Integer) As String
    If score >= 90 Then
        Grade = "A"
    ElseIf score >= 75 Then
        Grade = "B"
    ElseIf score >= 50 Then
        Grade = "C"
    Else
        Grade = "F"
    End If
End Function

Private Function Kind(ByVal n As Long) As String
    Select Case n
        Case 0
            Kind = "zero"
        Case 1, 3, 5
            Kind = "odd, small"
        Case 2, 4 To 6
            Kind = "even or four to six"
        Case 7 To 9, 11
            Kind = "seven to nine, or eleven"
        Case Is < 0
            Kind = "negative"
        Case Is >= 100, 42
            Kind = "large or the answer"
        Case Else
            Kind = "other"
    End Select
End Function

Private Function Fruit(ByVal s As String) As String
    ' Case compares strings by character code: "Apple" is not "apple",
    ' and "b" To "m" holds every string sorting between them.
    Select Case s
        Case "apple", "pear"
            Fruit = "pome"
        Case "cherry"
            Fruit = "drupe"
        Case "b" To "m"
            Fruit = "b to m"
        Case Is > "x"
            Fruit = "after x"
        Case Else
            Fruit = "unknown"
    End Select
End Function

Sub Main()
    Dim n As Long, s As String, v As Variant

    For Each v In Array(95, 90, 80, 50, 49)
        Debug.Print v; Grade(CInt(v))
    Next v

    For Each v In Array(0, 3, 5, 6, 4, 8, 11, 10, -4, 100, 42, 99)
        Debug.Print "Kind(" & v & ") = " & Kind(CLng(v))
    Next v

    For Each v In Array("apple", "Apple", "cherry", "banana", "m", "ma", "zebra", "x")
        Debug.Print v & ": " & Fruit(CStr(v))
    Next v

    ' The first matching Case wins, even if a later one matches too.
    n = 5
    Select Case n
        Case 1 To 10
            Debug.Print "first match"
        Case 5
            Debug.Print "second match"
    End Select

    ' Select Case True picks the first condition that holds.
    n = 15
    Select Case True
        Case n Mod 15 = 0
            Debug.Print "FizzBuzz"
        Case n Mod 3 = 0
            Debug.Print "Fizz"
    End Select

    ' Single-line If, with several statements after Then and after Else.
    n = 3
    If n > 2 Then Debug.Print "big"
    If n > 5 Then Debug.Print "huge" Else Debug.Print "not huge"
    If n = 3 Then s = "three": n = n * 2 Else s = "other": n = 0
    Debug.Print s & " " & n
    If n = 3 Then s = "three": n = n * 2 Else s = "other": n = 0
    Debug.Print s & " " & n

    ' A block If with nothing true and no Else does nothing.
    If n > 100 Then
        Debug.Print "never"
    ElseIf n < -100 Then
        Debug.Print "never either"
    End If

    ' Nested If blocks.
    n = 7
    If n > 0 Then
        If n Mod 2 = 0 Then
            Debug.Print "positive even"
        Else
            Debug.Print "positive odd"
        End If
    End If

    ' VB evaluates both sides of And and Or: there is no short-circuit.
    n = 0
    If n <> 0 And Bump(n) Then Debug.Print "never"
    Debug.Print "calls after And: " & n
End Sub

Private Function Bump(ByRef counter As Long) As Boolean
    counter = counter + 1
    Bump = True
End Function
