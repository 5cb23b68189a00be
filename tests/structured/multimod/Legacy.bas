Attribute VB_Name = "Legacy"
' No Option Explicit here: a name used without Dim becomes a local Variant.

Public Function Twice(ByVal n As Long) As Long
    result2 = n * 2
    Twice = result2
End Function

' acc is a new Empty Variant on every call, so nothing accumulates.
Public Function Accumulate(ByVal n As Long) As Long
    acc = acc + n
    Accumulate = acc
End Function

Public Function Times(ByVal qty As Long, ByVal perUnit As Long) As Long
    Times = qty * perUnit
End Function

Public Function Shout(ByVal s As String) As String
    Shout = UCase(s) & "!"
End Function
