Attribute VB_Name = "Forms"
Option Explicit
Option Base 1
DefLng A-C
#Const TRACE = 1
Private Type T
  s As String * 4
  a(1 To 2) As Integer
End Type
Public Enum E
  One = &H1
  Two
End Enum
Private Declare Function Tick Lib "kernel32" Alias "GetTickCount" () As Long
Public Const K As Double = 1.5E3, S$ = "a""b"
Dim m As New Collection, d As Date
Public Event Changed(ByVal n As Long)
Public Function F%(ByRef a() As Long, Optional ByVal b As Integer = -1, ParamArray r())
  Static n As Long
  Dim i&, x As Variant
  On Error GoTo Fail
  For i = LBound(a) To UBound(a) Step 2: n = n + a(i) \ 2 Mod 3 ^ -1: Next i
  If n > 0 And Not b = 2 Then F = 1 Else F = 2
  If TypeOf x Is Collection Then
    Set x = Nothing
  ElseIf x Like "[a-z]*" Then
    x = #1/2/2000 3:04 PM# + #12:30#
  Else
    x = Mid$(S, 1, 2) & Format(K, "0.00")
  End If
  Select Case n
    Case 1, 2 To 5, Is >= 10: Debug.Print n; Tab(3); Spc(2), "x";
    Case Else
  End Select
  Do While n < 10: n = n + 1: Loop
  Do: Loop Until True
  While False: Wend
  With m: .Add 1, "k": End With
  Open "f.txt" For Binary Access Read Lock Write As #1 Len = 10
  Get #1, , n: Put #1, 1, n: Seek #1, 1: Print #1, n; ";": Write #1, n, "s"
  Input #1, n, x: Line Input #1, x: Close #1, 2
  Mid(x, 1) = "y": LSet x = "z": ReDim Preserve a(5)
  Call Sub2((n)): Sub2 n, , x:=1: Foo (n): Erase a
  RaiseEvent Changed(n)
10 GoSub 20: On n GoTo 10, 20
20 Return
Fail:
  Resume Next
End Function
#If TRACE Then
Sub Trace(): Debug.Assert 1: End Sub
#Else
Sub Trace(): Stop: End Sub
#End If
