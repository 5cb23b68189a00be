Attribute VB_Name = "CondComp"
Option Explicit

' VB6 defines Win32 (True) and Win16 (False); VBA7 and Win64 are VBA's
' and are Empty, so False, in VB6.
#Const TRACE_LEVEL = 2
#Const USE_FAST = TRACE_LEVEL > 1 And Win32
#If Win16 Then
#Const PLATFORM = 16
#Else
#Const PLATFORM = 32
#End If

#If Win32 Then
Private Const kPlatformName As String = "Win32"
Private Declare Function GetTickCount Lib "kernel32" () As Long
#Else
Private Const kPlatformName As String = "Win16"
Private Declare Function GetTickCount Lib "user" () As Integer
#End If

#If VBA7 Then
Private Function Describe() As String
    Describe = "VBA7"
End Function
#Else
Private Function Describe() As String
    Describe = "VB6"
End Function
#End If

Sub Main()
    Dim n As Long
    Debug.Print kPlatformName; " "; Describe()
#If Win64 Then
    Debug.Print "64-bit"
#ElseIf Win32 Then
    Debug.Print "32-bit"
#Else
    Debug.Print "16-bit"
#End If
#If TRACE_LEVEL = 1 Then
    Debug.Print "trace 1"
#ElseIf TRACE_LEVEL = 2 Then
    Dim extra As Integer
    extra = 5
    Debug.Print "trace 2"; extra
#Else
    Debug.Print "trace off"
#End If
    ' nested blocks, the outer one with a Boolean #Const
#If USE_FAST Then
    n = 1
#If PLATFORM = 32 Then
    n = n + 31
#Else
    n = n + 15
#End If
#Else
    n = -1
#End If
    Debug.Print "n ="; n
    ' Not on a number is bitwise: Not 2 = -3, which is True
#If Not TRACE_LEVEL Then
    Debug.Print "Not 2 is True"
#End If
    For n = 1 To 3
#If PLATFORM > 16 Then
        If n = 2 Then
            Debug.Print "two"
        Else
            Debug.Print n
        End If
#End If
    Next n
    ' a block that splits an If statement: only the branch VB6 compiles
    ' is translated, the other is kept as a comment
#If Win32 Then
    If n > 3 Then
#Else
    If n > 300 Then
#End If
        Debug.Print "split If taken"
    End If
End Sub
