Attribute VB_Name = "Main"
Option Explicit

Sub Main()
    Dim a As Item
    Dim b As Item
    Dim auto As New Item
    Dim o As Object
    Debug.Print a Is Nothing
    Set a = New Item
    a.Name = "a"
    Debug.Print a Is Nothing, a Is b
    Set b = a
    Debug.Print a Is b, b.Self Is a
    Set b = a.Clone
    Debug.Print b.Name, a Is b
    Debug.Print "before auto"
    ' As New makes the object where the variable is first used...
    auto.Name = "auto"
    ' ...so it is never Nothing when tested.
    Debug.Print auto Is Nothing
    Set auto = Nothing
    Debug.Print "auto cleared"
    Debug.Print auto.Name = ""
    Set o = a
    Debug.Print TypeName(o), TypeName(b)
    Set o = Nothing
    Set a = Nothing
    Set b = Nothing
    Set auto = Nothing
    Debug.Print "done"
End Sub
