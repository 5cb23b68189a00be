Attribute VB_Name = "modGeneral"
Option Explicit

Public Const Answer As Integer = 42

Public Function Twice(ByVal n As Integer) As Integer
    Twice = n * 2
End Function
