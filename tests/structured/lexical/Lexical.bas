Attribute VB_Name = "Lexical"
option explicit
Rem A whole-line remark
' VB ignores the case of keywords and names: each of these spellings
' names the same thing.

Private Function TWICE(ByVal n As Long) As Long
    twice = n * 2 ' the function's name in another case
End Function

sub Main()
    dim X as long, total As Long, _
        count As Long
    Dim begin As Long, label As String, unit As Integer, record As Long
    Dim n%, s$, l&, d#, c@

    x = 1: X = X + 1: Debug.Print "x: " & x ' several statements on one line
    DEBUG.PRINT "Twice: " & Twice(x) & " " & twice(3) & " " & TWICE(4)
    total = 1 + _
            2 + _
            3
    Debug.Print "sum: " & _
        total
    count = 0: Rem a remark after a colon
    FOR count = 1 TO 3: NEXT COUNT
    Debug.Print "count: " & Count

    ' Quotes inside strings are doubled; an apostrophe in a string is no
    ' comment.
    Debug.Print "It's ""quoted"" ' here"
    Debug.Print "Rem is text here"

    ' Names that are reserved words in other languages are plain names in VB.
    begin = 5: label = "tag": unit = 2: record = begin * unit
    Debug.Print label & " " & begin & " " & unit & " " & record

    ' Type suffixes declare a variable's type.
    n% = 7: s$ = "str": l& = 100000: d# = 0.5: c@ = 2.25
    Debug.Print TypeName(n) & " " & TypeName(s) & " " & TypeName(l) & " " & TypeName(d) & " " & TypeName(c)
    Debug.Print "n = " & n & ", s = " & s & ", l = " & l & ", d = " & d & ", c = " & c
    Debug.Print "Len(s$) = " & Len(s$) & ", Left$ = " & Left$(s, 1)

    ' Number literals: hexadecimal, octal, exponent, type suffixes.
    Debug.Print &H10; &O17; 1E3; 1.5E2; 10&; 2.5#
    Debug.Print "TypeName(1E3) = " & TypeName(1E3) & ", TypeName(10&) = " & TypeName(10&)

    ' Print: ";" joins items, "," moves to the next 14-column zone, a
    ' trailing ";" keeps the line open for the next Print.
    Debug.Print "a"; "b"; 1; "c"
    Debug.Print "a", "b"
    Debug.Print 1, 2
    Debug.Print "open ";
    Debug.Print "closed"
    Debug.Print
    Debug.Print "end"
end sub
