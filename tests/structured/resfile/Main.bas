Attribute VB_Name = "Main"
Option Explicit
' The project's resource file (ResFile32=): string tables and data.

Private Sub ShowBytes(ByVal Title As String, B() As Byte)
    Dim I As Long, S As String
    For I = LBound(B) To UBound(B)
        S = S & " " & B(I)
    Next
    Debug.Print Title & " (" & LBound(B) & " to " & UBound(B) & "):" & S
End Sub

Sub Main()
    Dim B() As Byte
    Debug.Print LoadResString(1)
    ' Not ASCII: the table holds UTF-16, so the text comes back whole.
    Debug.Print AscW(Right$(LoadResString(2), 1))
    ' 101 \ 16 + 1 = block 7, string 101 Mod 16 = 5 of it.
    Debug.Print LoadResString(101)
    ' A number, and a type named by its number as text ("#10").
    B = LoadResData(20, 10)
    ShowBytes "RCDATA 20", B
    B = LoadResData("#20", "#10")
    ShowBytes "#20", B
    ' A named type and name compare without case; the bytes stay bytes,
    ' and StrConv reads them as ANSI text.
    B = LoadResData("greeting", "Custom")
    ShowBytes "GREETING", B
    Debug.Print StrConv(LoadResData("GREETING", "CUSTOM"), vbUnicode) = "hi" & Chr$(0) & Chr$(255) & "!?"
    On Error Resume Next
    ' String 3 is in block 1 but empty: not found, as is a block not there.
    Debug.Print LoadResString(3)
    Debug.Print Err.Number; Err.Description
    Err.Clear
    Debug.Print LoadResString(500)
    Debug.Print Err.Number; Err.Description
    Err.Clear
    B = LoadResData(21, 10)
    Debug.Print Err.Number; Err.Description
    Err.Clear
    B = LoadResData("GREETING", 10)
    Debug.Print Err.Number; Err.Description
End Sub
