Attribute VB_Name = "CompText"
Option Explicit
' Option Compare Text makes =, <, Like, Select Case and the string
' functions whose compare argument is left out ignore letter case.
Option Compare Text

Sub Main()
    Dim s As String

    Debug.Print "abc = ABC is " & ("abc" = "ABC")
    Debug.Print "a < B is " & ("a" < "B")
    Debug.Print "B < a is " & ("B" < "a")
    Debug.Print "Apple Like a*E is " & ("Apple" Like "a*E")
    Debug.Print "InStr(""HELLO"", ""l"") = " & InStr("HELLO", "l")
    ' An explicit compare argument still wins.
    Debug.Print "InStr binary = " & InStr(1, "HELLO", "l", vbBinaryCompare)
    Debug.Print "StrComp(""a"", ""A"") = " & StrComp("a", "A")
    Debug.Print "StrComp binary = " & StrComp("a", "A", vbBinaryCompare)

    s = "APPLE"
    Select Case s
        Case "apple"
            Debug.Print "matched apple"
        Case Else
            Debug.Print "no match"
    End Select
    Select Case "Kiwi"
        Case "a" To "m"
            Debug.Print "a to m"
        Case Else
            Debug.Print "outside"
    End Select
End Sub
