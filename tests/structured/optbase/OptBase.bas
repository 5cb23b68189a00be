Attribute VB_Name = "OptBase"
Option Explicit
' With Option Base 1, an array declared with only an upper bound starts at
' index 1 instead of 0.
Option Base 1

Sub Main()
    Dim a(3) As Long, b(0 To 2) As Long, m(2, 3) As Integer
    Dim dyn() As String, v As Variant, parts() As String, i As Integer

    Debug.Print "a: " & LBound(a) & " To " & UBound(a)
    For i = 1 To 3
        a(i) = i * 100
    Next i
    Debug.Print "a(1) = " & a(1) & ", a(3) = " & a(3)

    ' An explicit lower bound is kept.
    Debug.Print "b: " & LBound(b) & " To " & UBound(b)

    Debug.Print "m: " & LBound(m, 1) & " To " & UBound(m, 1) & ", " & LBound(m, 2) & " To " & UBound(m, 2)

    ReDim dyn(2)
    dyn(1) = "one": dyn(2) = "two"
    Debug.Print "dyn: " & LBound(dyn) & " To " & UBound(dyn) & ", " & dyn(1) & " " & dyn(2)

    ' Array() follows Option Base too.
    v = Array("p", "q", "r")
    Debug.Print "Array: " & LBound(v) & " To " & UBound(v) & ", first " & v(1)

    ' Split always returns an array starting at 0.
    parts = Split("x y", " ")
    Debug.Print "Split: " & LBound(parts) & " To " & UBound(parts) & ", " & parts(0)
End Sub
