Attribute VB_Name = "WithParam"
Option Explicit

Public Type Ctx
    Count As Long
    Name As String
End Type

' Written only through With: still ByRef, so the caller sees it.
Sub Bump(c As Ctx)
    With c
        .Count = .Count + 1
        .Name = "bumped"
    End With
End Sub

Sub Main()
    Dim x As Ctx
    Bump x
    Bump x
    Debug.Print x.Count; x.Name
End Sub
