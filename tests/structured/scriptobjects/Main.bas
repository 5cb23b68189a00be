Attribute VB_Name = "Main"
Option Explicit

' Late-bound regular expressions, as CreateObject("VBScript.RegExp") gives.
Private Sub RegExpLate()
    Dim re As Object, ms As Object, m As Object
    Set re = CreateObject("VBScript.RegExp")
    Debug.Print TypeName(re)
    re.Pattern = "(\w+)@(\w+)\.com"
    ' Global is False by default: Execute stops at the first match.
    Set ms = re.Execute("mail ann@foo.com or bob@bar.com")
    Debug.Print ms.Count
    re.Global = True
    Set ms = re.Execute("mail ann@foo.com or bob@bar.com")
    Debug.Print ms.Count
    ' FirstIndex counts from 0; Item counts from 0 as well.
    Debug.Print ms(1).Value; ms(1).FirstIndex; ms(1).Length
    Debug.Print ms.Item(0).SubMatches(1); ms(0).SubMatches.Count
    For Each m In ms
        Debug.Print "[" & m & "]"
    Next
    ' Matching is case-sensitive unless IgnoreCase.
    re.Pattern = "^abc$"
    Debug.Print re.Test("ABC"), re.Test("abc")
    re.IgnoreCase = True
    Debug.Print re.Test("ABC")
    ' Without MultiLine, ^ and $ match only at the ends of the whole text.
    re.Pattern = "^b$"
    Debug.Print re.Test("a" & vbCrLf & "b" & vbCrLf & "c")
    re.Pattern = "^b"
    Debug.Print re.Test("a" & vbLf & "b")
    re.MultiLine = True
    Debug.Print re.Test("a" & vbLf & "b")
    ' Replace: $1.. are the groups, $& the match, $$ a dollar.
    re.Pattern = "(\d+)-(\d+)"
    Debug.Print re.Replace("1-2 and 30-40", "$2-$1")
    re.Global = False
    Debug.Print re.Replace("1-2 and 30-40", "<$&>$$")
    ' A group that took part in no match is Empty in SubMatches.
    re.Pattern = "a(x)?b"
    Debug.Print IsEmpty(re.Execute("ab")(0).SubMatches(0))
    ' Groups that do not capture (?:...), lazy quantifiers and optional
    ' groups, as a URL is taken apart.
    re.Pattern = "^(?:(\w+)://)?([^/:]+)(?::(\d+))?(/.*?)?$"
    With re.Execute("http://host:8080/a/b")(0).SubMatches
        Debug.Print .Count; .Item(0); " "; .Item(1); " "; .Item(2); " "; .Item(3)
    End With
    With re.Execute("host")(0)
        Debug.Print .SubMatches(1); IsEmpty(.SubMatches(0)); IsEmpty(.SubMatches(3))
    End With
    ' No match: an empty collection, and Replace leaves the text alone.
    re.Pattern = "zz"
    Debug.Print re.Execute("abc").Count; re.Replace("abc", "y")
    With CreateObject("VBScript.RegExp")
        .Pattern = "\s+"
        .Global = True
        Debug.Print .Replace("a  b" & vbTab & " c", " ")
    End With
End Sub

Private Sub RegExpEarly()
    Dim re As New RegExp
    Dim ms As MatchCollection
    Dim m As Match
    re.Pattern = "[0-9]+"
    re.Global = True
    Set ms = re.Execute("a1b22c333")
    For Each m In ms
        Debug.Print m.Value; m.FirstIndex;
    Next
    Debug.Print
    ' A bad pattern fails when it is used, not when it is set: an unclosed
    ' group is VBScript's error 5020.
    On Error Resume Next
    re.Pattern = "(a"
    Debug.Print re.Test("a")
    Debug.Print Err.Number; Err.Description
    On Error GoTo 0
End Sub

Private Sub DictionaryLate()
    Dim d As Object, k As Variant, a As Variant
    Set d = CreateObject("Scripting.Dictionary")
    Debug.Print TypeName(d)
    d.Add "b", 2
    d.Add "a", 1
    ' Item is the default property; a new key is added on assignment.
    d("c") = 3
    d.Item("a") = 10
    Debug.Print d.Count; d("a"); d.Item("c")
    ' Keys and Items come in insertion order, as arrays from 0.
    a = d.Keys
    Debug.Print LBound(a); UBound(a); a(0); a(2)
    For Each k In d.Keys
        Debug.Print k; "="; d(k); " ";
    Next
    Debug.Print
    ' For Each over the dictionary walks its keys.
    For Each k In d
        Debug.Print k;
    Next
    Debug.Print
    Debug.Print d.Exists("b"), d.Exists("B"), d.Exists("z")
    ' Reading a missing key adds it, holding Empty.
    Debug.Print IsEmpty(d("z")); d.Count; d.Exists("z")
    d.Remove "z"
    d.Key("b") = "bb"
    Debug.Print Join(d.Keys, ",")
    ' A key removed and added again goes to the end.
    d.Remove "a"
    d.Add "a", 1
    Debug.Print Join(d.Keys, ","); d.Count
    ' A duplicate key is error 457; removing a missing one is 32811.
    On Error Resume Next
    d.Add "a", 5
    Debug.Print Err.Number; Err.Description
    Err.Clear
    d.Remove "nothere"
    Debug.Print Err.Number
    Err.Clear
    On Error GoTo 0
    ' Keys are compared by value and subtype: 1 and "1" are two keys.
    d.Add 1, "one"
    d.Add "1", "text one"
    Debug.Print d(1); " / "; d("1")
    d.RemoveAll
    Debug.Print d.Count; UBound(d.Keys)
    ' TextCompare (set while empty) ignores case.
    d.CompareMode = vbTextCompare
    d.Add "Key", 1
    Debug.Print d.Exists("KEY")
    ' Objects are held by reference.
    Dim inner As Object
    Set inner = CreateObject("Scripting.Dictionary")
    inner("x") = 1
    d.Add "inner", inner
    d("inner")("x") = 42
    Debug.Print inner("x")
End Sub

Private Sub DictionaryEarly()
    Dim d As New Scripting.Dictionary
    Dim k As Variant
    d.Add "one", 1
    d("two") = 2
    For Each k In d
        Debug.Print k; d(k);
    Next
    Debug.Print
End Sub

Private Sub FileSystemLate()
    Dim fso As Object, ts As Object, f As Object, n As Long
    Set fso = CreateObject("Scripting.FileSystemObject")
    ' The path functions only take the text apart; nothing need exist.
    Debug.Print fso.BuildPath("C:\data", "a.txt"); " "; fso.BuildPath("C:\data\", "a.txt")
    Debug.Print fso.GetFileName("C:\data\report.final.txt")
    Debug.Print fso.GetBaseName("C:\data\report.final.txt"); " "; fso.GetExtensionName("C:\data\report.final.txt")
    ' A trailing backslash is dropped; the root keeps its own.
    Debug.Print fso.GetParentFolderName("C:\data\sub\"); " "; fso.GetParentFolderName("C:\data")
    Debug.Print "[" & fso.GetExtensionName("README") & "]"
    Set ts = fso.CreateTextFile(App.Path & "\fso.txt", True)
    ts.WriteLine "first"
    ts.Write "sec"
    ts.WriteLine "ond"
    ts.WriteLine
    ts.Close
    ' File names are found ignoring case, as on Windows.
    Debug.Print fso.FileExists(App.Path & "\FSO.TXT"), fso.FolderExists(App.Path), fso.FileExists(App.Path)
    Set f = fso.GetFile(App.Path & "\fso.txt")
    Debug.Print f.Name; f.Size
    Set ts = fso.OpenTextFile(App.Path & "\fso.txt")
    Do Until ts.AtEndOfStream
        n = n + 1
        Debug.Print n; "[" & ts.ReadLine & "]"
    Loop
    ts.Close
    ' ForAppending (8) adds at the end.
    Set ts = fso.OpenTextFile(App.Path & "\fso.txt", 8)
    ts.WriteLine "more"
    ts.Close
    Debug.Print Len(fso.OpenTextFile(App.Path & "\fso.txt").ReadAll)
    ' Read(n) gives fewer characters at the end of the file.
    Set ts = fso.OpenTextFile(App.Path & "\fso.txt")
    ts.SkipLine
    Debug.Print "[" & ts.Read(3) & "]"; Len(ts.Read(100))
    ts.Close
    ' CopyFile overwrites unless told not to; MoveFile never does.
    fso.CopyFile App.Path & "\fso.txt", App.Path & "\copy.txt"
    fso.CopyFile App.Path & "\fso.txt", App.Path & "\copy.txt"
    On Error Resume Next
    fso.CopyFile App.Path & "\fso.txt", App.Path & "\copy.txt", False
    Debug.Print Err.Number;
    Err.Clear
    fso.MoveFile App.Path & "\copy.txt", App.Path & "\fso.txt"
    Debug.Print Err.Number;
    Err.Clear
    On Error GoTo 0
    fso.MoveFile App.Path & "\copy.txt", App.Path & "\moved.txt"
    Debug.Print fso.FileExists(App.Path & "\copy.txt"); fso.GetFile(App.Path & "\moved.txt").Size
    fso.DeleteFile App.Path & "\moved.txt"
    fso.DeleteFile App.Path & "\fso.txt"
    ' GetTempName is "rad" and five hexadecimal digits, ".tmp".
    Debug.Print Len(fso.GetTempName); Right(fso.GetTempName, 4); fso.FolderExists(fso.GetSpecialFolder(2).Path)
    On Error Resume Next
    ' A missing file: 53 (File not found), a missing folder: 76.
    Set ts = fso.OpenTextFile(App.Path & "\fso.txt")
    Debug.Print Err.Number;
    Err.Clear
    Set f = fso.GetFolder(App.Path & "\nosuch")
    Debug.Print Err.Number
    Err.Clear
    On Error GoTo 0
End Sub

Private Sub ShellLate()
    Dim sh As Object
    Set sh = CreateObject("WScript.Shell")
    Debug.Print TypeName(sh)
    ' A name that is not set stays as written.
    Debug.Print sh.ExpandEnvironmentStrings("%SCRIPTOBJECTS_NOSUCH%/x") = "%SCRIPTOBJECTS_NOSUCH%/x"
    Debug.Print sh.ExpandEnvironmentStrings("%PATH%") = Environ("PATH")
    Debug.Print sh.Environment("PROCESS")("PATH") = Environ("PATH")
    ' No registry here: RegRead fails as for a key that is not there.
    On Error Resume Next
    Debug.Print sh.RegRead("HKCU\Software\NoSuch\Value")
    Debug.Print Err.Number <> 0
    On Error GoTo 0
End Sub

' A DOM element with DataType bin.base64 turns bytes into Base64 text
' and back, without a document.
Private Function ToBase64(b() As Byte) As String
    With CreateObject("MSXML2.DOMDocument").createElement("dummy")
        .DataType = "bin.base64"
        .NodeTypedValue = b
        ToBase64 = .Text
    End With
End Function

Private Function FromBase64(ByVal s As String) As Byte()
    With CreateObject("MSXML2.DOMDocument").createElement("dummy")
        .DataType = "bin.base64"
        .Text = s
        FromBase64 = .NodeTypedValue
    End With
End Function

Private Sub Base64Late()
    Dim b() As Byte, i As Long, s As String
    b = StrConv("Man", vbFromUnicode)
    Debug.Print ToBase64(b)
    b = StrConv("Ma", vbFromUnicode)
    Debug.Print ToBase64(b)
    ReDim b(0 To 59)
    ' The text breaks with a line feed after every 72 characters.
    s = ToBase64(b)
    Debug.Print Len(s); InStr(s, vbLf)
    b = FromBase64("SGVs" & vbLf & "bG8=")
    For i = 0 To UBound(b)
        Debug.Print b(i);
    Next
    Debug.Print
End Sub

Private Sub WalkOthers()
    Dim c As Object, v As Variant
    ' For Each over a Collection held in an Object walks Item(1..Count).
    Set c = New Collection
    c.Add "x"
    c.Add "y"
    For Each v In c
        Debug.Print v;
    Next
    Debug.Print
    ' A Variant holding an array of two dimensions: the first index goes
    ' fastest, as the elements lie in memory.
    Dim grid(1 To 2, 1 To 3) As Integer, g As Variant, i As Integer, j As Integer
    For i = 1 To 2
        For j = 1 To 3
            grid(i, j) = i * 10 + j
        Next
    Next
    g = grid
    For Each v In g
        Debug.Print v;
    Next
    Debug.Print
    ' An unknown ProgID is still 429.
    On Error Resume Next
    Set c = CreateObject("Scripting.NoSuch")
    Debug.Print Err.Number
End Sub

Sub Main()
    RegExpLate
    RegExpEarly
    DictionaryLate
    DictionaryEarly
    FileSystemLate
    ShellLate
    Base64Late
    WalkOthers
End Sub
