Attribute VB_Name = "RecordIO"
Option Explicit

Private Type Item
    Id As Integer
    Flag As Byte
    Amount As Double
    Code As String * 4
    Name As String
    Ok As Boolean
End Type

Private Type ByteLong
    B As Byte
    L As Long
End Type

Private Type IntByte
    I As Integer
    B As Byte
End Type

Private Type ByteFixed
    B As Byte
    S As String * 3
End Type

Private Type Nested
    B As Byte
    Inner As ByteLong
End Type

Private Type WithArray
    V(1 To 3) As Integer
    B As Byte
End Type

Private Type Wide
    C As Currency
    D As Date
    B As Byte
End Type

' The file's bytes in hex, two digits each.
Private Function HexBytes(ByVal Path As String) As String
    Dim f As Integer, b() As Byte, i As Long, t As String
    f = FreeFile
    Open Path For Binary As #f
    ReDim b(LOF(f) - 1)
    Get #f, 1, b
    Close #f
    For i = 0 To UBound(b)
        t = t & Right$("0" & Hex$(b(i)), 2)
    Next
    HexBytes = t
End Function

Sub Main()
    Dim it As Item, back As Item, bl As ByteLong, ib As IntByte, bf As ByteFixed
    Dim n As Nested, wa As WithArray, w As Wide
    Dim i As Integer, d As Double, c As Currency, path As String
    Dim pair(1) As ByteFixed, flags(1) As Boolean, many() As IntByte

    ' Len is the size in a file (no padding, String * n as n bytes, a
    ' String counted as its 4-byte pointer); LenB the size in memory: each
    ' member at a multiple of its size up to 4 (a Double at a multiple of 4),
    ' a String * n as UTF-16, the whole padded to its largest alignment.
    Debug.Print "Item: " & Len(it) & " " & LenB(it)
    Debug.Print "ByteLong: " & Len(bl) & " " & LenB(bl)
    Debug.Print "IntByte: " & Len(ib) & " " & LenB(ib)
    Debug.Print "ByteFixed: " & Len(bf) & " " & LenB(bf)
    Debug.Print "Nested: " & Len(n) & " " & LenB(n)
    Debug.Print "WithArray: " & Len(wa) & " " & LenB(wa)
    Debug.Print "Wide: " & Len(w) & " " & LenB(w)
    ' Of a variable of a fixed-size type, Len is its size.
    Debug.Print "scalars: " & Len(i) & " " & Len(d) & " " & LenB(c)

    ' A String * n member starts as n Chr(0).
    Debug.Print "fresh Code: " & Len(it.Code) & " " & Asc(it.Code)

    it.Id = 258
    it.Flag = 255
    it.Amount = 1.5
    it.Code = "ab"
    it.Name = "xyz"
    it.Ok = True
    path = "recordio.bin"
    If Dir(path) <> "" Then Kill path
    Open path For Binary As #1
    Put #1, , it
    Close #1
    ' Member by member: 0201, FF, the Double 1.5, "ab  ", the String's
    ' 2-byte length and its bytes, True as FFFF.
    Debug.Print "Binary: " & FileLen(path) & " " & HexBytes(path)
    Open path For Binary As #1
    Get #1, 1, back
    Close #1
    Debug.Print "read: " & back.Id & " " & back.Flag & " " & back.Amount & " [" & back.Code & "] " & back.Name & " " & back.Ok

    ' An array of records goes element by element, member by member; a
    ' Boolean is two bytes.
    pair(0).B = 1: pair(0).S = "ab": pair(1).B = 2: pair(1).S = "xyz"
    flags(0) = True
    Kill path
    Open path For Binary As #1
    Put #1, , pair
    Put #1, , flags
    Close #1
    Debug.Print "arrays: " & HexBytes(path)

    ReDim many(1)
    many(0).I = 1: many(0).B = 2: many(1).I = -1: many(1).B = 3
    Kill path
    Open path For Binary As #1
    Put #1, , many
    Close #1
    Debug.Print "dynamic: " & HexBytes(path)

    ' In a Random file each record starts at a multiple of Len; the last
    ' one is not padded: 30 + 25 bytes.
    Kill path
    Open path For Random As #1 Len = 30
    Put #1, 1, it
    it.Id = 7
    it.Name = "second"
    Put #1, 2, it
    Debug.Print "Random: " & LOF(1)
    Get #1, 2, back
    Debug.Print "record 2: " & back.Id & " " & back.Name & " [" & back.Code & "]"
    Get #1, 1, back
    Debug.Print "record 1: " & back.Id & " " & back.Name
    Close #1
    Kill path
End Sub
