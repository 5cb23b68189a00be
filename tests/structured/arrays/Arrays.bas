Attribute VB_Name = "Arrays"
Option Explicit

Private Type Person
    Name As String
    Age As Integer
End Type

' Arrays are always passed by reference: Fill writes into the caller's
' array.
Private Sub Fill(values() As Long, ByVal start As Long)
    Dim i As Long
    For i = LBound(values) To UBound(values)
        values(i) = start + i
    Next i
End Sub

Private Function Total(values() As Long) As Long
    Dim i As Long
    For i = LBound(values) To UBound(values)
        Total = Total + values(i)
    Next i
End Function

Private Function Show(values() As Long) As String
    Dim i As Long, s As String
    For i = LBound(values) To UBound(values)
        s = s & values(i) & " "
    Next i
    Show = "(" & LBound(values) & " To " & UBound(values) & ") " & s
End Function

Sub Main()
    Dim a(1 To 5) As Long, b(-2 To 2) As Integer, c(3) As String
    Dim dyn() As Long, m(1 To 3, 1 To 4) As Long, people(1 To 2) As Person
    Dim i As Integer, j As Integer, s As String, v As Variant

    Fill a, 10
    Debug.Print Show(a)
    Debug.Print "Total: " & Total(a)

    For i = -2 To 2
        b(i) = i * i
    Next i
    Debug.Print "b: " & LBound(b) & " To " & UBound(b) & ", b(-2) = " & b(-2) & ", b(0) = " & b(0)

    ' Dim c(3) means 0 To 3: four elements, as Option Base is 0.
    Debug.Print "c: " & LBound(c) & " To " & UBound(c) & ", c(3) = [" & c(3) & "]"

    ReDim dyn(2)
    dyn(0) = 7: dyn(1) = 8: dyn(2) = 9
    ' Preserve keeps the old elements; the new ones start at zero.
    ReDim Preserve dyn(4)
    Debug.Print "Preserve: " & Show(dyn)
    ' Without Preserve, ReDim clears every element.
    ReDim dyn(1 To 3)
    Debug.Print "ReDim: " & Show(dyn)

    For i = 1 To 3
        For j = 1 To 4
            m(i, j) = i * 10 + j
        Next j
    Next i
    Debug.Print "m: " & UBound(m) & " x " & UBound(m, 2) & ", LBound(m, 2) = " & LBound(m, 2)
    Debug.Print "m(2, 3) = " & m(2, 3) & ", m(3, 4) = " & m(3, 4)

    ' Erase on a fixed array resets the elements; on a dynamic array it
    ' frees the storage, so it must be dimensioned again.
    Erase a
    Debug.Print "after Erase: a(3) = " & a(3) & ", UBound " & UBound(a)
    Erase dyn
    ReDim dyn(0 To 1)
    dyn(1) = 5
    Debug.Print "again: " & Show(dyn)

    people(1).Name = "Ann": people(1).Age = 31
    people(2).Name = "Bob": people(2).Age = 27
    For i = 1 To 2
        Debug.Print people(i).Name & " is " & people(i).Age
    Next i
    people(2) = people(1)
    people(1).Age = 40
    ' Assigning a Type copies it: people(2) kept the old age.
    Debug.Print people(2).Name & " " & people(2).Age & ", " & people(1).Age

    v = Array(1, "two", 3.5)
    Debug.Print "Array: " & LBound(v) & " To " & UBound(v) & ", v(1) = " & v(1) & ", " & TypeName(v)
    s = ""
    For Each v In Array("x", "y", "z")
        s = s & v
    Next v
    Debug.Print "For Each over Array(): " & s
    v = Array()
    Debug.Print "empty Array(): UBound " & UBound(v)
    Debug.Print "IsArray: " & IsArray(v) & " " & IsArray(s)
End Sub
