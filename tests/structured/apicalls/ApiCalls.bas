Attribute VB_Name = "ApiCalls"
Option Explicit

' Windows API declarations build everywhere; off Windows a call of one with no
' body there (see the winapi fixture for those that have one) raises
' error 453, which On Error traps. The libc routines run on Linux.
Private Type RECT
    Left As Long
    Top As Long
    Right As Long
    Bottom As Long
End Type

Private Declare Function GetVersion Lib "kernel32" () As Long
Private Declare Function GetWindowsDirectory Lib "kernel32" Alias "GetWindowsDirectoryA" (ByVal lpBuffer As String, ByVal nSize As Long) As Long
Private Declare Function MessageBoxW Lib "user32" (ByVal hWnd As Long, ByVal lpText As String, ByVal lpCaption As String, ByVal wType As Long) As Long
Private Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" (Destination As Any, Source As Any, ByVal Length As Long)
Private Declare Function GetClientRect Lib "user32.dll" (ByVal hWnd As Long, lpRect As RECT) As Long
Private Declare Function SendMessage Lib "user32" Alias "SendMessageA" (ByVal hWnd As Long, ByVal wMsg As Long, ByVal wParam As Long, lParam As Any) As Long
Private Declare Function getpid Lib "libc.so.6" () As Long
Private Declare Function strlen Lib "libc.so.6" (ByVal s As String) As Long
Private Declare Function strcpy Lib "libc.so.6" (ByVal dest As String, ByVal src As String) As Long
Private Declare Function abs_ Lib "libc.so.6" Alias "abs" (ByVal n As Long) As Long
Private Declare Function atoi Lib "libc.so.6" (ByVal s As Any) As Long

Sub Main()
    Dim s As String, n As Long, r As RECT
    Dim a As Long, b As Long
    On Error Resume Next
    n = GetVersion()
    Debug.Print "GetVersion:"; Err.Number; Err.Description
    Err.Clear
    s = Space$(255)
    n = GetWindowsDirectory(s, 255)
    ' the failed call leaves n as it was
    Debug.Print "GetWindowsDirectory:"; Err.Number; n
    Err.Clear
    n = GetClientRect(0, r)
    Debug.Print "GetClientRect:"; Err.Number
    Err.Clear
    a = 7
    CopyMemory b, a, 4          ' RtlMoveMemory is a plain copy, done by Move on every system
    Debug.Print "CopyMemory:"; Err.Number; b
    Err.Clear
    n = SendMessage(0, 0, 0, ByVal 0&)
    Debug.Print "SendMessage:"; Err.Number
    Err.Clear
    n = MessageBoxW(0, "text", "caption", 0)
    Debug.Print "MessageBoxW:"; Err.Number
    On Error GoTo 0
    Debug.Print "pid > 0: "; getpid() > 0
    Debug.Print "strlen:"; strlen("Quorlan")
    ' the API fills the buffer; VB copies it back into s after the call
    s = Space$(10)
    strcpy s, "abc"
    Debug.Print "copied back: ["; Left$(s, InStr(s, vbNullChar) - 1); "]"; Len(s)
    Debug.Print abs_(-42)
    Debug.Print atoi("123") + 1
End Sub
