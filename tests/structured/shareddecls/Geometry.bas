Attribute VB_Name = "Geometry"
Option Explicit

Public Enum Shade
    Pale = 1
    Deep = 4
    [Deep 2.0] = 8
End Enum

' Keeps the case of the enum's names in the editor; never compiled.
#If False Then
Private Pale, Deep
#End If

Public Type Corner
    X As Long
    Y As Long
End Type

' A private type inside a public one.
Private Type Tally
    Count As Long
    Total As Long
End Type

Public Type Summary
    Shapes As Tally
    Darkest As Shade
End Type

Public Function Widest(s As Span) As Long
    If s.Wide > s.High Then Widest = s.Wide Else Widest = s.High
End Function

Public Function Summarize() As Summary
    Dim i As Long, r As Summary
    For i = 1 To MaxBoxes
        r.Shapes.Count = r.Shapes.Count + 1
        r.Shapes.Total = r.Shapes.Total + Area(Boxes(i))
        If Boxes(i).Tint > r.Darkest Then r.Darkest = Boxes(i).Tint
    Next
    Summarize = r
End Function

Sub Main()
    Dim i As Long, p As New Painter, s As Summary
    Const Step = 10 ^ 2
    Const Seven = "n" & 7
    Const Asked = Seven & "?"
    For i = 1 To MaxBoxes
        Place Boxes(i).TopLeft, i, i * 2
        Boxes(i).Size.Wide = i + 1
        Boxes(i).Size.High = 3
        Boxes(i).Tint = IIf(i = 2, Deep, Pale)
    Next
    Debug.Print Title; " / "; Shapes.Title
    Debug.Print Banner; " "; Asked
    ' 2 ^ 3 is a Double: 8; 2 ^ -1 is 0.5, so Half * 4 is 2.
    Debug.Print Cube; Half * 4; Step; Shown
    Debug.Print "last corner: "; LastCorner.X; LastCorner.Y; [Deep 2.0]
    Debug.Print "widest of box 3: "; Widest(Boxes(3).Size)
    s = Summarize()
    Debug.Print "count"; s.Shapes.Count; "total"; s.Shapes.Total; "darkest"; s.Darkest
    Debug.Print p.Describe(Boxes(2).TopLeft, Geometry.Deep)
    p.Grow Boxes(1)
    Debug.Print "grown: "; Boxes(1).Size.Wide; Area(Boxes(1))
    Debug.Print LastNote()
End Sub
