Attribute VB_Name = "modMain"
Option Explicit
' Sub Main starts the program: no form is loaded until it shows one.

Public Greeting As String

Sub Main()
    ' An error nothing traps ends the program with VB's message box.
    If Command$ = "fail" Then Err.Raise 5
    ' A splash form first: the first form made, which the library takes
    ' for its main form. Unloading it neither ends the program nor lets
    ' it show again when the message loop starts.
    frmSplash.Show
    Unload frmSplash
    Greeting = "Hello from Sub Main"
    ' Using frmGreet loads it (its Form_Load runs here), Show shows it;
    ' the program goes on while a form is loaded, after Sub Main ends.
    frmGreet.Show
    frmGreet.lblGreeting.Caption = Greeting & " (" & frmGreet.Caption & ")"
End Sub
