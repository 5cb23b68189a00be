Attribute VB_Name = "Main"
Option Explicit

' Released when the program ends, after Sub Main.
Private keeper As Node

Function Make(ByVal n As String) As Node
    Dim x As Node
    Set x = New Node
    x.Name = n
    Set Make = x
End Function

Sub LocalScope()
    Dim t As Node
    Set t = Make("local")
    Debug.Print "leaving LocalScope"
End Sub

Sub Main()
    Dim a As Node, b As Node
    Dim i As Integer
    Dim arr(1 To 3) As Node
    Dim d() As Node
    Set a = Make("shared")
    Set b = a
    Debug.Print "two references"
    Set a = Nothing
    Debug.Print "first cleared"
    Set b = Nothing
    Debug.Print "second cleared"
    LocalScope
    Debug.Print "back in Main"
    For i = 1 To 3
        Set arr(i) = Make("element" & i)
    Next
    ' Erase releases the elements in index order.
    Erase arr
    Debug.Print "erased"
    ReDim d(2)
    Set d(0) = Make("dyn0")
    Set d(2) = Make("dyn2")
    Erase d
    Debug.Print "dynamic erased"
    Set keeper = Make("keeper")
    Set a = Make("last")
    ' The new object is made before the old one is let go.
    Set a = Make("replacement")
    Debug.Print "end of Main"
End Sub
