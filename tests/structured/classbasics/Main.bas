Attribute VB_Name = "Main"
Option Explicit

Sub Main()
    Dim a As Account
    Dim wanted As Currency
    Dim i As Integer
    Set a = New Account
    Debug.Print a.Owner
    a.Owner = "Ann"
    a.Deposit 100
    a.Balance = a.Balance + 50.5
    Debug.Print a.Describe()
    wanted = 500
    Debug.Print a.Withdraw(wanted); wanted
    wanted = 10
    Call a.Deposit(wanted)
    For i = 1 To a.Count
        Debug.Print a.History(i);
    Next i
    Debug.Print
    With a
        .Owner = "Bob"
        Debug.Print .Describe, .Count
    End With
    On Error Resume Next
    a.Balance = -1
    Debug.Print Err.Number; Err.Description
    Debug.Print TypeName(a)
    ' History is the default member: a(1) is a.History(1).
    Debug.Print a(1); a.History(2)
    ' So it is through an Object, called late.
    Dim o As Object
    Set o = a
    Debug.Print o(1); CStr(o(2))
    Debug.Print a.CodeLength
End Sub
