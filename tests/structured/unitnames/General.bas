Attribute VB_Name = "modGeneral"
Option Explicit

Public Const Answer As Integer = 42

' A member named as a module: the module's unit takes another name.
Public Enum Channel
    Screen0 = 1
    Logs = 3
End Enum

Public Function Twice(ByVal n As Integer) As Integer
    Twice = n * 2
End Function

Public Function Channels() As Integer
    Channels = Logs * 10 + Count
End Function
