Attribute VB_Name = "Main"
Option Explicit

Sub Main()
    Dim c As Counter
    Set c = New Counter
    c.Add 2
    c.Add 3
    Debug.Print c.Total; Describe(c)
End Sub
