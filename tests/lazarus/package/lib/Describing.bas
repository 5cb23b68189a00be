Attribute VB_Name = "Describing"
Option Explicit

Public Function Describe(ByVal c As Counter) As String
    Describe = "total " & c.Total
End Function
