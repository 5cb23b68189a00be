Attribute VB_Name = "Logic"
Option Explicit

Sub Main()
    Dim b As Boolean, n As Integer, s As String

    ' A Boolean printed shows as True or False, without the sign space.
    Debug.Print 3 > 2
    Debug.Print 3 < 2; 1 = 1

    ' True is -1 when it becomes a number: all sixteen bits set.
    Debug.Print "CInt(True) = " & CInt(True)
    Debug.Print "CLng(False) = " & CLng(False)
    Debug.Print "True + 1 = " & (True + 1)
    Debug.Print True + True
    b = 5
    Debug.Print "b = 5 gives " & b & ", as a number " & CInt(b)
    n = (2 > 1)
    Debug.Print "n = (2 > 1) gives " & n
    b = 0
    Debug.Print "b = 0 gives " & b

    ' Not, And, Or and Xor work on all the bits of an integer.
    Debug.Print "Not 0 = " & (Not 0)
    Debug.Print "Not 1 = " & (Not 1)
    Debug.Print "12 And 10 = " & (12 And 10)
    Debug.Print "12 Or 10 = " & (12 Or 10)
    Debug.Print "12 Xor 10 = " & (12 Xor 10)
    Debug.Print "-1 And 255 = " & (-1 And 255)
    Debug.Print "True And 6 = " & (True And 6)
    ' 1 And 2 is 0, so this If takes the Else branch although both are
    ' nonzero.
    If 1 And 2 Then
        Debug.Print "1 And 2 is true"
    Else
        Debug.Print "1 And 2 is false"
    End If

    ' Comparisons bind tighter than Not: Not 1 = 2 is Not (1 = 2).
    Debug.Print "Not 1 = 2 is " & (Not 1 = 2)
    Debug.Print "Not 1 = 2 Or False is " & (Not 1 = 2 Or False)
    Debug.Print "Not (1 = 1) And True is " & (Not (1 = 1) And True)
    ' And binds tighter than Or.
    Debug.Print "True Or True And False is " & (True Or True And False)
    Debug.Print "True And False is " & (True And False)
    Debug.Print "False Or True is " & (False Or True)
    Debug.Print "True Xor True is " & (True Xor True)
    Debug.Print "True Eqv False is " & (True Eqv False)
    Debug.Print "False Imp False is " & (False Imp False)

    ' Strings compare by character code unless Option Compare Text is set.
    Debug.Print "abc < abd is " & ("abc" < "abd")
    Debug.Print "B < a is " & ("B" < "a")
    Debug.Print "10 < 9 as strings is " & ("10" < "9")
    Debug.Print "10 < 9 as numbers is " & (10 < 9)
    Debug.Print "abc = ABC is " & ("abc" = "ABC")
    Debug.Print "ab < abc is " & ("ab" < "abc")

    ' & turns each operand into a string the way CStr does.
    Debug.Print "a" & 1.5 & True
    Debug.Print 1 & 2
    s = 3 & 4
    Debug.Print "3 & 4 = " & s & ", Len " & Len(s)
    Debug.Print "sum " & 1 + 2
    Debug.Print -1.5 & "|" & False & "|" & 100000
End Sub
