Attribute VB_Name = "Main"
Option Explicit

Sub Main()
    Dim t As TInfo
    t = Describe()
    Debug.Print t.Name; t.Bits; kBits
    Debug.Print "pid > 0: "; getpid() > 0
    On Error Resume Next
    Debug.Print GetVersion()
    ' the failed call prints nothing: Resume Next goes on after it
    Debug.Print "GetVersion:"; Err.Number; Err.Description
End Sub
