Attribute VB_Name = "Platform"
Option Explicit

' Public declarations under #If: other modules see the branch VB6 compiles.
#If Win32 Then
Public Const kBits As Integer = 32
Public Type TInfo
    Name As String
    Bits As Integer
End Type
Public Declare Function getpid Lib "libc.so.6" () As Long
Public Declare Function GetVersion Lib "kernel32" () As Long
#Else
Public Const kBits As Integer = 16
Public Type TInfo
    Name As String
End Type
Public Declare Function GetVersion Lib "kernel" () As Integer
#End If

Public Function Describe() As TInfo
    Dim t As TInfo
#If Win32 Then
    t.Name = "Win32"
    t.Bits = kBits
#Else
    t.Name = "Win16"
#End If
    Describe = t
End Function
