Attribute VB_Name = "StrFuncs"
Option Explicit

Sub Main()
    Dim s As String, parts() As String, i As Integer

    s = "Hello"
    Debug.Print "Len: " & Len(s) & " " & Len("")
    ' Positions in VB strings start at 1.
    Debug.Print "Mid(s, 2, 3) = " & Mid(s, 2, 3)
    Debug.Print "Mid(s, 4) = " & Mid$(s, 4)
    ' Mid past the end gives what is there, or nothing; no error.
    Debug.Print "Mid(s, 4, 10) = [" & Mid(s, 4, 10) & "]"
    Debug.Print "Mid(s, 10) = [" & Mid(s, 10) & "]"
    Debug.Print "Left(s, 2) = " & Left(s, 2) & ", Right(s, 3) = " & Right$(s, 3)
    Debug.Print "Left(s, 9) = " & Left(s, 9) & ", Left(s, 0) = [" & Left(s, 0) & "]"

    Debug.Print "InStr(s, ""l"") = " & InStr(s, "l")
    Debug.Print "InStr(4, s, ""l"") = " & InStr(4, s, "l")
    Debug.Print "InStr(s, ""z"") = " & InStr(s, "z")
    Debug.Print "InStr(10, s, ""l"") = " & InStr(10, s, "l")
    ' An empty search string is found at the start position.
    Debug.Print "InStr(s, """") = " & InStr(s, "")
    Debug.Print "InStr(3, s, """") = " & InStr(3, s, "")
    Debug.Print "InStr("""", ""a"") = " & InStr("", "a")
    Debug.Print "InStr(1, ""HELLO"", ""l"", vbTextCompare) = " & InStr(1, "HELLO", "l", vbTextCompare)
    Debug.Print "InStr(""HELLO"", ""l"") = " & InStr("HELLO", "l")
    Debug.Print "InStrRev(""a/b/c"", ""/"") = " & InStrRev("a/b/c", "/")
    Debug.Print "InStrRev(""a/b/c"", ""/"", 3) = " & InStrRev("a/b/c", "/", 3)
    Debug.Print "InStrRev(""abc"", ""z"") = " & InStrRev("abc", "z")

    Debug.Print Replace("a-b-c", "-", "+")
    Debug.Print Replace("a-b-c", "-", "", 1, 1)
    ' With a start position, Replace returns the string from that position
    ' on: what lies before it is dropped.
    Debug.Print Replace("aaa", "a", "b", 2)
    Debug.Print Replace("Hello", "L", "x")
    Debug.Print Replace("Hello", "L", "x", , , vbTextCompare)

    parts = Split("a,b,,c", ",")
    Debug.Print "UBound " & UBound(parts) & ": " & Join(parts, "|")
    parts = Split("one two three")
    Debug.Print "UBound " & UBound(parts) & ", last " & parts(UBound(parts))
    parts = Split("a b c", " ", 2)
    Debug.Print "limit 2: [" & parts(0) & "] [" & parts(1) & "]"
    ' Splitting an empty string gives an array without elements.
    parts = Split("", ",")
    Debug.Print "empty: UBound " & UBound(parts)
    parts = Split("x", ",")
    Debug.Print "no delimiter: UBound " & UBound(parts) & ", " & parts(0)
    parts = Split("1;2;3", ";")
    For i = LBound(parts) To UBound(parts)
        Debug.Print parts(i);
    Next i
    Debug.Print
    Debug.Print Join(parts)

    Debug.Print UCase("MiXed 1") & " " & LCase("MiXed 1")
    s = "  pad  "
    Debug.Print "[" & Trim(s) & "][" & LTrim(s) & "][" & RTrim$(s) & "]"
    Debug.Print "[" & Space(3) & "]" & String(3, "ab") & String(2, 65)
    Debug.Print StrReverse("abc") & "|" & StrReverse("")

    ' Binary comparison orders by character code: "a" (97) after "B" (66).
    Debug.Print "StrComp(a, B) = " & StrComp("a", "B")
    Debug.Print "StrComp(a, B, text) = " & StrComp("a", "B", vbTextCompare)
    Debug.Print "StrComp(x, x) = " & StrComp("x", "x")
    Debug.Print "StrComp(ABC, abc, text) = " & StrComp("ABC", "abc", vbTextCompare)

    Debug.Print "Asc(""A"") = " & Asc("A") & ", Asc(""abc"") = " & Asc("abc")
    Debug.Print "Chr(66) = " & Chr(66) & Chr$(97) & Chr(49)
    Debug.Print "AscW(Chr(200)) = " & AscW(Chr(200))
    Debug.Print "Len(vbCrLf) = " & Len(vbCrLf) & ", Asc(vbTab) = " & Asc(vbTab)
    Debug.Print "Len(vbNullString) = " & Len(vbNullString)
End Sub
