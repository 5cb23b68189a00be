Attribute VB_Name = "Math"
Option Explicit

Public Function Half(ByVal x As Double) As Double
    Half = x / 2
End Function
