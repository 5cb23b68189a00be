Attribute VB_Name = "Pointers"
Option Explicit

' The usual declaration; kernel32 exists only on Windows, but the copy runs
' everywhere.
Private Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" (Destination As Any, Source As Any, ByVal Length As Long)
' The same routine under another name, taking addresses by value.
Private Declare Sub MoveBytes Lib "kernel32.dll" Alias "RtlMoveMemory" (ByVal Destination As Long, ByVal Source As Long, ByVal Length As Long)

Private Type Point
    X As Long
    Y As Long
End Type

' Zeroing and filling go through kernel32 too.
Private Declare Sub ZeroMemory Lib "kernel32" Alias "RtlZeroMemory" (Destination As Any, ByVal Length As Long)
Private Declare Sub FillMemory Lib "kernel32" Alias "RtlFillMemory" (Destination As Any, ByVal Length As Long, ByVal Fill As Byte)

Private Type DoubleBits
    D As Double
End Type

Private Type TwoLongs
    Lo As Long
    Hi As Long
End Type

Private Type Mixed
    Tag As Byte
    Value As Double
    Count As Integer
End Type

' Holds an address: assigned from VarPtr below.
Private gAddress As Long

' VB6 code's stand-in for VBA7's pointer-sized LongPtr: an Enum of that
' name, whose variables hold addresses.
Private Enum LongPtr
    [_]
End Enum

' AddressOf can only stand in an argument list: this gives its value back.
Private Function AddressValue(ByVal Address As Long) As Long
    AddressValue = Address
End Function

' Reads the Long at an address, given ByVal.
Private Function PeekLong(ByVal Address As Long) As Long
    CopyMemory PeekLong, ByVal Address, 4
End Function

Private Function AddressOfLong(X As Long) As Long
    AddressOfLong = VarPtr(X)
End Function

Private Function Callback(ByVal Code As Long) As Long
    Callback = Code * 2
End Function

Sub Main()
    Dim a As Long, b As Long, p As Long, q As Long, w As Integer
    Dim by(3) As Byte, arr(2) As Long
    Dim r1 As Point, r2 As Point, m1 As Mixed, m2 As Mixed
    Dim s As String, e As String
    Dim db As DoubleBits, tl As TwoLongs

    a = 123456
    CopyMemory b, a, 4
    Debug.Print "Long copied: " & b
    a = -2
    CopyMemory ByVal VarPtr(b), ByVal VarPtr(a), 4
    Debug.Print "by address: " & b
    a = 77
    p = VarPtr(a)
    CopyMemory b, ByVal p, 4
    Debug.Print "through p: " & b

    ' A Long's bytes are little-endian: &H12345678 is 78 56 34 12.
    a = &H12345678
    CopyMemory by(0), a, 4
    Debug.Print "bytes: " & Hex$(by(0)) & " " & Hex$(by(1)) & " " & Hex$(by(2)) & " " & Hex$(by(3))
    by(0) = 1: by(1) = 2: by(2) = 0: by(3) = 0
    CopyMemory b, by(0), 4
    Debug.Print "from bytes: " & b

    FillMemory by(0), 4, &HFF
    CopyMemory b, by(0), 4
    Debug.Print "filled: " & b
    ZeroMemory by(1), 3
    CopyMemory b, by(0), 4
    Debug.Print "zeroed: " & b

    r1.X = 3: r1.Y = -4
    CopyMemory r2, r1, LenB(r1)
    Debug.Print "record: " & r2.X & " " & r2.Y
    m1.Tag = 9: m1.Value = 2.5: m1.Count = -1
    CopyMemory m2, m1, LenB(m1)
    Debug.Print "mixed record: " & m2.Tag & " " & m2.Value & " " & m2.Count & " (" & LenB(m1) & " bytes)"

    ' Elements of a Long array are 4 bytes apart.
    Debug.Print "element step: " & (VarPtr(arr(1)) - VarPtr(arr(0)))
    arr(1) = 5: arr(2) = 99
    q = VarPtr(arr(0)) + 8
    CopyMemory b, ByVal q, 4
    Debug.Print "arr(2) at +8: " & b
    MoveBytes VarPtr(b), VarPtr(arr(1)), 4
    Debug.Print "ByVal Declare: " & b

    ' LSet copies a record's bytes into another: 1.0 is &H3FF00000 00000000.
    db.D = 1
    LSet tl = db
    Debug.Print "LSet: " & Hex$(tl.Hi) & " " & tl.Lo

    a = 31
    Debug.Print "peek: " & PeekLong(VarPtr(arr(2))) & " " & PeekLong(AddressOfLong(a))

    gAddress = VarPtr(arr(2))
    b = 0
    CopyMemory b, ByVal gAddress, 4
    Debug.Print "module-level address: " & b

    ' StrPtr of an empty string is 0 (vbNullString); otherwise it points at
    ' the characters: "h" is 104.
    Debug.Print "StrPtr empty: " & (StrPtr(e) = 0)
    s = "hi"
    CopyMemory w, ByVal StrPtr(s), 2
    Debug.Print "first char: " & w & " " & (StrPtr(s) <> 0)

    ' A String given ByVal goes to the routine as an ANSI copy, which comes
    ' back into the String after the call.
    s = Space$(2)
    by(0) = 72: by(1) = 105
    CopyMemory ByVal s, by(0), 2
    Debug.Print "into ANSI string: [" & s & "]"
    CopyMemory by(0), ByVal "AB", 3
    Debug.Print "from ANSI string: " & by(0) & " " & by(1) & " " & by(2)

    p = AddressValue(AddressOf Callback)
    Debug.Print "AddressOf: " & (p <> 0) & " " & Callback(21)
    Dim Where As LongPtr, Text As String, Code As Integer
    Text = "xyz"
    Where = StrPtr(Text)
    CopyMemory Code, ByVal Where + 2, 2
    Debug.Print "LongPtr: " & (Where <> 0) & " " & Code
End Sub
