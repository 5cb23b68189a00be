Attribute VB_Name = "Main"
Option Explicit

Sub Show(s As Shape)
    Debug.Print s.Name; " area"; s.Area
End Sub

Sub Main()
    Dim sq As Square, ci As Circle, s As Shape
    Dim shapes(1 To 2) As Shape
    Dim back As Square
    Dim i As Integer
    Set sq = New Square
    sq.Side = 3
    Set ci = New Circle
    ci.Radius = 2
    Set shapes(1) = sq
    Set shapes(2) = ci
    For i = 1 To 2
        shapes(i).Scale 2
        Show shapes(i)
    Next
    Set s = sq
    Debug.Print TypeOf s Is Square, TypeOf s Is Circle, TypeOf s Is Shape
    Debug.Print TypeName(s)
    ' Another interface of the same object is the same object.
    Debug.Print s Is sq, s Is ci
    Set back = s
    Debug.Print back.Side
    Dim one As Variant
    For Each one In shapes
        Debug.Print TypeName(one);
    Next
    Debug.Print
    For Each s In shapes
        Debug.Print s.Area;
    Next
    Debug.Print
    Dim named As New IShape
    Debug.Print "sides"; named.Sides
End Sub
