Attribute VB_Name = "Ranks"
Option Explicit

Private Sub Fill(ByVal Seed As Long, ByRef Text As String)
    Text = "c" & Seed
End Sub

' One array whose shape is chosen at run time: a flat list or a grid.
' VB gives the array its rank when ReDim runs.
Private Function Cells(ByVal Flat As Boolean) As String
    Dim Arr() As String, i As Long, j As Long, s As String
    If Flat Then
        ReDim Arr(0 To 5) As String
        For i = 0 To 5
            Call Fill(i, Arr(i))
        Next i
        For i = LBound(Arr) To UBound(Arr)
            s = s & Arr(i) & " "
        Next i
    Else
        ReDim Arr(1 To 2, 0 To 2) As String
        For i = 1 To 2
            For j = 0 To 2
                Call Fill(i * 10 + j, Arr(i, j))
            Next j
        Next i
        For i = 1 To UBound(Arr, 1)
            For j = 0 To UBound(Arr, 2)
                s = s & Arr(i, j) & " "
            Next j
        Next i
    End If
    Cells = s & "(" & UBound(Arr) & ")"
End Function

Sub Main()
    Debug.Print Cells(True)
    Debug.Print Cells(False)
    ' A Variant array: one dimension first, then two; Preserve keeps
    ' the elements of the one-dimension shape.
    Dim w() As Variant
    ReDim w(2)
    w(1) = 7
    w(2) = "x"
    Debug.Print UBound(w); w(1); w(2)
    ReDim Preserve w(4)
    Debug.Print UBound(w); w(1); w(2); IsEmpty(w(4))
    ReDim w(1 To 2, 1 To 3)
    w(2, 3) = "y"
    Debug.Print UBound(w, 1); UBound(w, 2); w(2, 3)
End Sub
