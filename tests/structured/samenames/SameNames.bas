Attribute VB_Name = "SameNames"
Option Explicit

' Members may take the names of VB's keywords.
Private Type Node
    Next As Long
    Type As Integer
    Name As String
End Type

' A variable named as the record's Pascal type (TMsg for Msg) is kept
' apart from it.
Private Type Msg
    Code As Long
End Type
Private TMsg As Msg

Sub Main()
    Dim n As Node
    n.Next = 3
    n.Type = 2
    n.Name = "leaf"
    TMsg.Code = n.Next * 10 + n.Type
    Debug.Print n.Name; n.Next; n.Type; TMsg.Code
End Sub
