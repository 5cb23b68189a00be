Attribute VB_Name = "Module1"
Option Explicit
' A module that touches most rules
Public Count As Integer
Private Names(10) As String
Dim a As Long, b As String * 20
Type Point
  X As Single
  Y As Single
End Type
Public Function Twice(ByVal n As Integer) As Integer
  Twice = n * 2 
' double it
End Function
Private Sub Command1_Click()
  Dim i As Integer
  On Error GoTo Fail
  For i = 1 To 10 Step 2
    If i = 3 Then Exit For
    s = "it's " & i & "&h" & &hFF& & 100&
  Next i
  Select Case Count
    Case 1
      MsgBox "one"
    Case Else
      Debug.Print "other"; Count
  End Select
  Do While Count < 5
    Count = Count + 1
  Loop
  Set x = Nothing
  If Count > 2 Then
    Print #1, "x"
  ElseIf Count = 1 Then
    Call Twice(3)
  Else
    $u foo
  End If
Fail:
End Sub
