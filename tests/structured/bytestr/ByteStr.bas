Attribute VB_Name = "ByteStr"
Option Explicit

' Prints the bytes of a byte array, space separated.
Private Function Bytes(b() As Byte) As String
    Dim i As Long, t As String
    For i = LBound(b) To UBound(b)
        t = t & " " & b(i)
    Next
    Bytes = Mid$(t, 2)
End Function

Sub Main()
    Dim s As String, b() As Byte, f As String * 5
    Dim names(99) As String * 3
    Dim dyn() As String * 2

    ' VB's strings are UTF-16: LenB counts two bytes per character.
    Debug.Print "LenB: " & LenB("ab") & " " & LenB("") & " " & Len("ab")
    ' The B functions count bytes: byte 3 of "abc" is the low byte of "b",
    ' byte 4 its high byte (0).
    Debug.Print "MidB: [" & MidB("abc", 3, 2) & "] [" & MidB$("abcd", 5) & "]"
    Debug.Print "LeftB/RightB: [" & LeftB("abc", 4) & "] [" & RightB("abc", 2) & "]"
    ' AscB is the low byte of the first character: &H4E2D gives &H2D.
    Debug.Print "AscB: " & AscB("A") & " " & AscB(ChrW(&H4E2D)) & " " & AscB(ChrB(200))
    ' InStrB gives byte positions: "c" starts at byte 5.
    Debug.Print "InStrB: " & InStrB("abc", "c") & " " & InStrB("abc", "b") & " " & InStrB(4, "abcb", "b") & " " & InStrB("abc", "x") & " " & InStrB(2, "abc", "")

    ' StrConv to ANSI packs one byte per character: 3 bytes for "abc".
    Debug.Print "ANSI LenB: " & LenB(StrConv("abc", vbFromUnicode))
    s = StrConv("abcd", vbFromUnicode)
    Debug.Print "packed: " & LenB(s) & " " & Len(s) & " " & AscB(s) & " " & AscB(MidB(s, 2))
    Debug.Print "back: " & StrConv(s, vbUnicode) & " " & StrConv(StrConv("caf" & ChrW(233), vbFromUnicode), vbUnicode)
    Debug.Print "case: " & StrConv("hello big WORLD", vbProperCase) & " " & StrConv("Ab", vbUpperCase) & StrConv("Ab", vbLowerCase)

    ' A byte array takes a string's bytes, low byte first.
    b = "ab"
    Debug.Print "b = ""ab"": " & UBound(b) & ": " & Bytes(b)
    b(0) = 65
    s = b
    Debug.Print "s = b: " & s
    ' The euro sign is U+20AC: bytes &HAC &H20; in Windows-1252 it is 128.
    b = ChrW(&H20AC)
    Debug.Print "euro UTF-16: " & Bytes(b)
    b = StrConv(ChrW(&H20AC) & "xyz", vbFromUnicode)
    Debug.Print "euro ANSI: " & UBound(b) & ": " & Bytes(b)
    Debug.Print "from ANSI: " & StrConv(b, vbUnicode) & " " & Len(StrConv(b, vbUnicode))

    ' Asc is the ANSI code, AscW the UTF-16 unit as an Integer: above
    ' &H7FFF it is negative.
    Debug.Print "Asc: " & Asc(ChrW(&H20AC)) & " " & AscW(Chr(128)) & " " & AscW(ChrW(&H8000)) & " " & AscW(ChrW(&HFFFF))

    ' A fixed-length string starts as five Chr(0); assignment pads with
    ' spaces or cuts.
    Debug.Print "fixed: " & Len(f) & " " & Asc(f) & " " & Asc(Right$(f, 1))
    f = "abc"
    Debug.Print "fixed: [" & f & "]"
    f = "abcdefg"
    Debug.Print "fixed: [" & f & "]"
    ' So does each element of an array of them, also after Erase.
    names(1) = "abcd"
    Debug.Print "array: " & Len(names(99)) & " " & Asc(names(99)) & " [" & names(1) & "]"
    Erase names
    Debug.Print "erased: " & Len(names(1)) & " " & Asc(names(1))
    ' ReDim gives the new elements their Chr(0)s; Preserve keeps the others.
    ReDim dyn(1)
    dyn(0) = "x"
    ReDim Preserve dyn(2)
    Debug.Print "redim: [" & dyn(0) & "] " & Len(dyn(2)) & " " & Asc(dyn(2))
    FromVariant
End Sub

' A Variant given to a byte array: its string's bytes, or the bytes it
' holds; "" gives an empty array (UBound -1); Empty does not convert.
Private Sub FromVariant()
    Dim v As Variant, b() As Byte
    v = "hi"
    b() = v
    Debug.Print "variant: " & UBound(b) & ": " & Bytes(b)
    v = b
    b() = v
    Debug.Print "bytes: " & Bytes(b)
    v = ""
    b() = v
    Debug.Print "empty string: " & UBound(b)
    On Error Resume Next
    v = Empty
    b() = v
    Debug.Print "Empty: " & Err.Number
End Sub
