Attribute VB_Name = "StrFormat"
Option Explicit

Sub Main()
    Dim s As String, fixed As String * 5, code As String * 3

    ' Hex and Oct: a small negative number shows as 16-bit two's complement.
    Debug.Print "Hex(255) = " & Hex(255) & ", Hex(459) = " & Hex$(459)
    Debug.Print "Hex(-1) = " & Hex(-1) & ", Hex(-2) = " & Hex(-2)
    Debug.Print "Hex(65536) = " & Hex(65536) & ", Oct(8) = " & Oct(8) & ", Oct(64) = " & Oct$(64)

    ' Str keeps a place for the sign; CStr does not.
    Debug.Print "[" & Str(42) & "][" & Str$(-42) & "][" & CStr(42) & "]"

    ' Val reads digits from the left, skipping blanks, and stops at the
    ' first character it cannot use.
    Debug.Print "Val(""12abc"") = " & Val("12abc")
    Debug.Print "Val("" 1 2 3"") = " & Val(" 1 2 3")
    Debug.Print "Val(""abc"") = " & Val("abc")
    Debug.Print "Val(""&HFF"") = " & Val("&HFF")
    Debug.Print "Val(""-3.5 kg"") = " & Val("-3.5 kg")
    Debug.Print "Val(""1.5.6"") = " & Val("1.5.6")

    Debug.Print "[" & Format(3.14159, "0.00") & "]"
    Debug.Print "[" & Format(0.5, "0.00") & "]"
    Debug.Print "[" & Format(1234567, "#,##0") & "]"
    Debug.Print "[" & Format(12, "#,##0") & "]"
    Debug.Print "[" & Format(7, "000") & "]"
    Debug.Print "[" & Format(1234.5, "#,##0.00") & "]"
    Debug.Print "[" & Format(-42, "000") & "]"
    Debug.Print "[" & Format("abc") & "][" & Format(12) & "]"

    ' Like: ? one character, * any run, # one digit, [a-c] a range,
    ' [!a-c] any character outside it. Option Compare Binary (the default)
    ' makes case matter.
    Debug.Print "abc Like a*: " & ("abc" Like "a*")
    Debug.Print "abc Like a?c: " & ("abc" Like "a?c")
    Debug.Print "a1c Like a#c: " & ("a1c" Like "a#c")
    Debug.Print "abc Like a#c: " & ("abc" Like "a#c")
    Debug.Print "bxy Like [a-c]*: " & ("bxy" Like "[a-c]*")
    Debug.Print "dxy Like [!a-c]*: " & ("dxy" Like "[!a-c]*")
    Debug.Print "ABC Like abc: " & ("ABC" Like "abc")
    Debug.Print "a*c Like a[*]c: " & ("a*c" Like "a[*]c")
    Debug.Print "empty Like *: " & ("" Like "*")

    ' The Mid statement overwrites in place and never changes the length.
    s = "Hello World"
    Mid(s, 1, 5) = "HELLO"
    Debug.Print s
    Mid(s, 7) = "Earthlings"
    Debug.Print s
    Mid$(s, 2, 2) = "abcdef"
    Debug.Print s

    ' LSet and RSet pad or cut to the length the variable already has.
    s = "12345"
    LSet s = "ab"
    Debug.Print "[" & s & "]"
    s = "12345"
    RSet s = "ab"
    Debug.Print "[" & s & "]"
    s = "123"
    LSet s = "abcdef"
    Debug.Print "[" & s & "]"

    ' A fixed-length string is always 5 characters: longer values are
    ' cut, shorter ones padded with spaces.
    fixed = "abcdefg"
    Debug.Print "[" & fixed & "] " & Len(fixed)
    fixed = "ab"
    Debug.Print "[" & fixed & "] " & Len(fixed)
    code = "xy"
    RSet code = "7"
    Debug.Print "[" & code & "]"
    Debug.Print "[" & Trim(fixed) & "]"
End Sub
