Attribute VB_Name = "Principal"
Option Explicit

' VB takes the code page's letters in names (Windows-1252 here).
Public Traço As Long

Sub Main()
    Dim c As New Caixa, o As Object
    Traço = 3
    c.Preço = 5
    Debug.Print Traço; c.Preço; c.Dobro(Traço)
    ' Late bound: the member is found by its name.
    Set o = c
    o.Preço = o.Preço + 1
    Debug.Print "late "; o.Preço; o.Dobro(7)
End Sub
