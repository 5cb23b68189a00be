Attribute VB_Name = "Store"
Option Explicit

' ADO is part of Windows, so its objects are made; no ODBC driver or
' provider is installed here, so opening a connection fails, and the
' handler reads the provider's error from the connection's Errors.
Public Conn As ADODB.Connection
Public Rows As ADODB.Recordset

Private Function StoreOpen(ByVal Where As String) As Boolean
    On Error GoTo Failed
    Set Conn = New ADODB.Connection
    Set Rows = New ADODB.Recordset
    Conn.ConnectionString = "DRIVER={Some ODBC Driver};SERVER=" & Where
    Conn.CursorLocation = adUseClient
    Conn.Open
    Rows.Open "SELECT * FROM items", Conn, adOpenStatic, adLockOptimistic
    StoreOpen = True
    Exit Function
Failed:
    Debug.Print Err.Number; Err.Source
    Debug.Print Err.Description
    Conn.Errors.Refresh
    If Conn.Errors.Count > 0 Then Debug.Print Conn.Errors.Item(0).Description
    Debug.Print Conn.Errors.Count; Conn.Errors(0).Number; Conn.Errors(0).SQLState
End Function

Sub Main()
    Dim Other As Object
    Dim Fresh As New ADODB.Recordset
    Debug.Print StoreOpen("localhost")
    ' What the program set is kept; the connection stays closed.
    Debug.Print TypeName(Conn); Conn.CursorLocation; Conn.State; Conn.State = adStateOpen
    Debug.Print Conn.ConnectionString
    On Error Resume Next
    ' A Recordset on a closed connection, and a closed Recordset's members.
    Rows.Open "SELECT * FROM items", Conn
    Debug.Print Err.Number; Err.Source
    Err.Clear
    Debug.Print Rows.EOF
    Debug.Print Err.Number; Err.Description
    Err.Clear
    Rows.Close
    Debug.Print Err.Number
    Err.Clear
    Conn.Close
    Debug.Print Err.Number; Err.Source
    Err.Clear
    ' A provider that is not installed is ADO's own error.
    Conn.Open "Provider=Some.Provider.1;Data Source=items.db"
    Debug.Print Err.Number; Err.Description
    Err.Clear
    ' A Recordset opened with a connection string makes its connection.
    Rows.Open "SELECT 1", "DSN=items"
    Debug.Print Err.Number
    Err.Clear
    Set Other = CreateObject("adodb.connection")
    Debug.Print Err.Number; TypeName(Other)
    ' As New makes the Recordset at its first use.
    Fresh.CursorType = adOpenStatic
    Debug.Print Err.Number; TypeName(Fresh); Fresh.CursorType; Fresh.LockType; Fresh.LockType = adLockReadOnly; adOpenUnspecified
End Sub
