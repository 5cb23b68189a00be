Attribute VB_Name = "Logs"
Option Explicit

Public Function Count() As Integer
    Count = 7
End Function
