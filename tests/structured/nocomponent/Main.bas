Attribute VB_Name = "Main"
Option Explicit

' Excel and the common controls are referenced but not installed here:
' making one of their objects fails as on a machine without them.
Private Function Connect() As Long
    Dim xl As Excel.Application
    On Error GoTo Failed
    Set xl = New Excel.Application
    xl.Workbooks.Open "x.xls"
    Connect = 0
    Exit Function
Failed:
    Connect = Err.Number
End Function

Sub Main()
    Dim xl As Excel.Application
    Dim item As MSComctlLib.ListItem
    Dim other As Object
    Dim app As New Excel.Application
    Debug.Print Connect()
    On Error Resume Next
    Set xl = New Excel.Application
    Debug.Print Err.Number; Err.Description
    ' The Set never happened.
    Debug.Print xl Is Nothing
    Err.Clear
    ' A call on Nothing: 91, not 429.
    xl.Quit
    Debug.Print Err.Number
    Err.Clear
    ' No such class is registered: 429 in VB too.
    Set other = CreateObject("NoSuch.Component")
    Debug.Print Err.Number; other Is Nothing
    Err.Clear
    item.Text = "a"
    Debug.Print Err.Number
    Err.Clear
    ' As New makes the object at its first use: that fails as New does.
    app.Quit
    Debug.Print Err.Number
    Err.Clear
    ' A running copy looked for (no path), then one made: neither is
    ' here, so both fail with 429 and the object stays Nothing.
    Set other = GetObject(, "NoSuch.Application")
    Debug.Print Err.Number
    If Err.Number <> 0 Then Set other = CreateObject("NoSuch.Application")
    Debug.Print Err.Number; other Is Nothing
    On Error GoTo 0
    Debug.Print UseMissing()
End Sub

' After an ignored 429 the first call on the object is the error: 91.
Private Function UseMissing() As Long
    Dim app As Excel.Application
    On Error Resume Next
    Set app = CreateObject("Excel.Application")
    Err.Clear
    On Error GoTo Failed
    app.Workbooks.Add
    Exit Function
Failed:
    UseMissing = Err.Number
End Function
