Attribute VB_Name = "ArrayParams"
Option Explicit

' A dynamic array field takes the rank its ReDim gives it.
Private Type Grid
    Cells() As Long
End Type

' No ReDim gives it a rank: its use does (VB compiles it; it holds nothing).
Private Unsized() As Long

' Arrays are passed by reference: a parameter that a procedure resizes,
' erases or assigns whole is the caller's array.
Private Sub Grow(b() As Byte, ByVal n As Long)
    ReDim Preserve b(0 To n - 1)
End Sub

' Resized only through Grow: the caller's array grows.
Private Sub GrowTwice(b() As Byte)
    Grow b(), 2
    Grow b, UBound(b) + 3
End Sub

Private Sub Replace(b() As Byte, src() As Byte)
    If UBound(src) > 2 Then
        b() = src
    End If
End Sub

Private Sub Clear(b() As Byte, ByVal really As Boolean)
    If really Then
        Erase b
    End If
End Sub

' Only read here: a copy of it is made.
Private Function Reversed(src() As Byte) As Byte()
    Dim r() As Byte, i As Long
    r = src
    For i = 0 To UBound(r)
        r(i) = src(UBound(src) - i)
    Next
    Reversed = r
End Function

Private Function Text(b() As Byte) As String
    Dim i As Long, s As String
    For i = LBound(b) To UBound(b)
        s = s & " " & b(i)
    Next
    Text = "(" & UBound(b) - LBound(b) + 1 & ")" & s
End Function

' A ParamArray's element given to a ByRef parameter.
Private Sub Twice(v As Variant)
    v = v * 2
    Debug.Print "twice:"; v
End Sub

Private Sub TwiceEach(ParamArray items() As Variant)
    Dim i As Long
    For i = 0 To UBound(items)
        Twice items(i)
    Next
End Sub

' A fixed array of two dimensions given as a Variant keeps its bounds.
Private Sub Corner(v As Variant)
    Debug.Print "corner:"; LBound(v, 2); UBound(v, 2); v(1, 3)
End Sub

Sub Main()
    Dim a() As Byte, c() As Byte, i As Long
    ReDim a(0 To 0)
    GrowTwice a
    For i = 0 To UBound(a)
        a(i) = i * 10 + 1
    Next
    Debug.Print "grown:"; Text(a)
    c = Reversed(a)
    Debug.Print "reversed:"; Text(c)
    ReDim c(0 To 1)
    Replace c, a
    Debug.Print "replaced:"; Text(c)
    Clear c, False
    Debug.Print "kept:"; Text(c)
    Clear c, True
    ' Erased, the array grows again from nothing: its element is 0.
    ReDim Preserve c(0 To 0)
    Debug.Print "erased:"; Text(c)
    TwiceEach 4, 2.5
    Dim g(0 To 1) As Grid, r As Long, k As Long
    ReDim g(1).Cells(1 To 2, 1 To 3)
    For r = 1 To 2
        For k = 1 To 3
            g(1).Cells(r, k) = r * 10 + k
        Next
    Next
    Debug.Print "grid:"; g(1).Cells(2, 3); UBound(g(1).Cells, 2)
    If UBound(a) < 0 Then Debug.Print Unsized(1, 2)
    Dim m(0 To 1, 1 To 3) As Long
    m(1, 3) = 9
    Corner m
End Sub
