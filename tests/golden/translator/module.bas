Attribute VB_Name = "Module1"
Option Explicit
' Shapes and totals
Private Type Point
    X As Long
    Y As Long
    Tags(5) As String
End Type
Public Names() As String
Private Count As Integer ' how many
Private Const Max = 10

Public Function Total(ByVal A As Integer, Optional B As Long) As Long
    Dim I As Integer ' counter
    Dim Items(1 To 10) As Currency
    Total = 0
    For I = 1 To 10 ' loop
    Items(I) = I * 2
        Total = Total + Items(I)
    Next I
    If Total > 100 Then
        MsgBox "big: " & Total
    Else
        Debug.Print "small"
    End If
End Function

Function Twice(X As Double) ' doubled
    Twice = X * 2
End Function

Private Sub Command1_Click()
    On Error GoTo Failed ' guard
    Select Case Count
        Case 0
            Count = 1
        Case 1 To 5, 7
        Case Else
            Count = 0
    End Select ' chosen
    Exit Sub
Failed:
    Print "failed"
End Sub
