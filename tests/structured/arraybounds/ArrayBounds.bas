Attribute VB_Name = "ArrayBounds"
Option Explicit
' Under Option Base 1 a ReDim without a lower bound starts at 1, a record
' field's array too; an array with no elements has no bounds.
Option Base 1

Type Shelf
    Slots(4) As Long
    Labels() As String
    Weights() As Double
End Type

Sub Main()
    Dim s As Shelf, row(2) As Shelf, counts() As Long, never() As Double
    Dim parts() As String, i As Integer

    Debug.Print "Slots:"; LBound(s.Slots); UBound(s.Slots)
    ReDim s.Labels(3)
    s.Labels(1) = "top": s.Labels(3) = "floor"
    Debug.Print "Labels:"; LBound(s.Labels); UBound(s.Labels); " "; s.Labels(1); " "; s.Labels(3)
    ReDim row(2).Weights(2)
    Debug.Print "row(2).Weights:"; LBound(row(2).Weights); UBound(row(2).Weights)
    With row(1)
        ReDim .Weights(5)
        Debug.Print "With:"; LBound(.Weights); UBound(.Weights)
    End With
    For i = LBound(s.Labels) To UBound(s.Labels)
        Debug.Print i; "[" & s.Labels(i) & "]"
    Next i

    ReDim counts(3)
    Debug.Print "counts:"; LBound(counts); UBound(counts)
    Erase counts
    On Error Resume Next
    ' Erased: no bounds at all, error 9 (Subscript out of range).
    Debug.Print "after Erase:"; UBound(counts)
    Debug.Print "UBound error"; Err.Number
    Err.Clear
    Debug.Print "after Erase:"; LBound(counts)
    Debug.Print "LBound error"; Err.Number
    Err.Clear
    ' Never dimensioned: the same.
    Debug.Print UBound(never)
    Debug.Print "never dimensioned"; Err.Number
    Err.Clear
    On Error GoTo 0
    ReDim counts(0 To 1)
    Debug.Print "again:"; LBound(counts); UBound(counts)

    ' Split of "" gives an array that holds nothing: UBound -1, no error.
    parts = Split("")
    Debug.Print "Split:"; LBound(parts); UBound(parts)
End Sub
