Attribute VB_Name = "Procs"
Option Explicit

Private Enum Color
    Red             ' 0: an Enum starts at zero
    Green = 5
    Blue            ' 6: one more than the member before it
    Black = -1
    White           ' 0
End Enum

Private Const Greeting As String = "Hello"
Private Const Limit = 3
Private Const TwiceLimit As Long = Limit * 2

Private total As Long

' Parameters are ByRef unless marked ByVal: Inc changes the caller's
' variable.
Private Sub Inc(n As Long)
    n = n + 1
End Sub

Private Sub IncByVal(ByVal n As Long)
    n = n + 1
End Sub

Private Sub AddToTotal(ByVal amount As Long)
    total = total + amount
End Sub

Private Function Greet(Optional ByVal who As String = "World") As String
    Greet = Greeting & ", " & who
End Function

Private Function Describe(Optional extra As Variant) As String
    If IsMissing(extra) Then
        Describe = "no argument"
    Else
        Describe = "got " & extra
    End If
End Function

Private Function Scaled(ByVal x As Long, Optional ByVal factor As Long = 10, _
                        Optional ByVal offset As Long) As Long
    Scaled = x * factor + offset
End Function

Private Function SumAll(ParamArray items() As Variant) As Long
    Dim v As Variant, acc As Long
    For Each v In items
        acc = acc + v
    Next v
    SumAll = acc
End Function

Private Function CountArgs(ParamArray items() As Variant) As Long
    CountArgs = UBound(items) - LBound(items) + 1
End Function

Private Function Factorial(ByVal n As Long) As Long
    If n <= 1 Then
        Factorial = 1
    Else
        Factorial = n * Factorial(n - 1)
    End If
End Function

Private Function Fib(ByVal n As Long) As Long
    If n < 2 Then
        Fib = n
        Exit Function
    End If
    Fib = Fib(n - 1) + Fib(n - 2)
End Function

' A Static local keeps its value from one call to the next.
Private Function Counter() As Long
    Static calls As Long
    calls = calls + 1
    Counter = calls
End Function

' A Function that never assigns its name returns its type's default.
Private Function NoNumber() As Long
End Function

Private Function NoText() As String
End Function

Sub Main()
    Dim x As Long
    Const Local1 As Integer = 7

    x = 1
    Inc x
    Debug.Print "Inc x: " & x
    Call Inc(x)
    Debug.Print "Call Inc(x): " & x
    ' Parentheses around an argument make it an expression, so the Sub
    ' gets a copy and x stays as it was.
    Inc (x)
    Debug.Print "Inc (x): " & x
    Call Inc((x))
    Debug.Print "Call Inc((x)): " & x
    Inc x + 0
    Debug.Print "Inc x + 0: " & x
    IncByVal x
    Debug.Print "IncByVal x: " & x

    AddToTotal 5
    AddToTotal 7
    Debug.Print "total: " & total

    Debug.Print Greet() & " / " & Greet("VB")
    Debug.Print Describe() & " / " & Describe(42)
    Debug.Print "Scaled: " & Scaled(2) & " " & Scaled(2, 3) & " " & Scaled(2, , 1) & " " & Scaled(2, 3, 1)
    Debug.Print "SumAll: " & SumAll(1, 2, 3) & " " & SumAll() & " " & SumAll(10)
    Debug.Print "CountArgs: " & CountArgs() & " " & CountArgs("a", 2, 3.5)

    Debug.Print "10! = " & Factorial(10)
    Debug.Print "Fib(20) = " & Fib(20)

    Counter
    Call Counter
    Debug.Print "Counter: " & Counter()

    Debug.Print "defaults: " & NoNumber() & " [" & NoText() & "]"

    Debug.Print "Enum: " & Red & " " & Green & " " & Blue & " " & Black & " " & White
    Debug.Print "Const: " & Greeting & " " & Limit & " " & TwiceLimit & " " & Local1
    Debug.Print "Blue + 1 = " & (Blue + 1)
End Sub
