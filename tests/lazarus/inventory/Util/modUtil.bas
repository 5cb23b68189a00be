Attribute VB_Name = "modUtil"
Option Explicit

Public Const MAX_NAME = 40 ' longest article name

Public Function PadName(ByVal s As String, n As Integer) As String
    Dim total As Long
    total = Len(s)
    If total > n Then
        PadName = Left$(s, n)
    Else
        PadName = s & Space$(n - total)
    End If
End Function

Public Function Describe(Count As Long) As String
    Dim msg As String
    msg = "Count: " & Count & vbCrLf & _
          "Status: " & IIf(Count > 0, "in stock", "sold out")
    Describe = msg
End Function
