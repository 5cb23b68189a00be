Attribute VB_Name = "Main"
Option Explicit

' Shapes.dll and WORDS.DLL are the compiled libraries the group's other
' projects build: their classes are early-bound here, named with the
' library's name or without.
Sub Show(ByVal Shape As Shapes.Circle)
    Debug.Print Shape.Describe()
End Sub

Sub Main()
    Dim c As Shapes.Circle
    Set c = New Circle
    c.Radius = 2
    Show c
    Debug.Print "area " & c.Area
    Dim s As New Speller
    Debug.Print s.Spell("dll")
    Debug.Print TypeName(c) & " " & TypeName(s)
    c.Caption.Text = "unit"
    Debug.Print c.Caption.Text
End Sub
