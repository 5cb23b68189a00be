Attribute VB_Name = "VbaLibrary"
Option Explicit

' The project's own Hex hides VB's; VBA.Hex still names VB's.
Private Function Hex(ByVal n As Long) As String
    Hex = "mine " & VBA.Hex$(n)
End Function

Private Sub Report(Optional extra As Variant)
    Debug.Print "missing:"; VBA.IsMissing(extra); VBA.VarType(extra) = vbError
End Sub

Sub Main()
    Dim s As String
    s = "Quorlan"
    Debug.Print VBA.Len(s); VBA.UCase$(VBA.Mid$(s, 2, 3)); VBA.Left(s, 1)
    Debug.Print Hex(255); " "; VBA.Hex(255)
    Debug.Print VBA.Year(#3/14/2001#); VBA.Month(#3/14/2001#); VBA.Weekday(#3/14/2001#)
    Debug.Print VBA.Format$(1.5, "0.00"); VBA.Chr$(65) & VBA.Asc("b")
    Report
    Report 1
    Dim c As New VBA.Collection
    c.Add "x"
    VBA.Randomize 1
    Debug.Print "count:"; c.Count; VBA.Int(-2.5); VBA.Fix(-2.5)
End Sub
