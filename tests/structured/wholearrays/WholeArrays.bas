Attribute VB_Name = "WholeArrays"
Option Explicit

' a() with empty parentheses names the whole array.
Private Sub Append(items() As String, ByVal item As String)
    ReDim Preserve items(UBound(items) + 1)
    items(UBound(items)) = item
End Sub

Private Function Count(items() As String) As Long
    Count = UBound(items) - LBound(items) + 1
End Function

' An array given to a Variant parameter arrives as a Variant array of its
' element type, with the array's own bounds.
Private Sub Describe(ByVal label As String, v As Variant)
    Dim i As Long, s As String
    If Not IsArray(v) Then
        Debug.Print label; ": not an array"
        Exit Sub
    End If
    For i = LBound(v) To UBound(v)
        s = s & " " & v(i)
    Next i
    Debug.Print label; ": "; TypeName(v); " "; LBound(v); "To"; UBound(v); ":"; s
End Sub

Private Function Sum(ByVal v As Variant) As Double
    Dim x As Variant
    For Each x In v
        Sum = Sum + x
    Next x
End Function

' Put and Get of an array parameter: its elements' bytes.
Private Sub SaveBytes(ByVal path As String, data() As Byte)
    Dim f As Integer
    f = FreeFile
    Open path For Binary As #f
    Put #f, , data
    Close #f
End Sub

Private Sub LoadBytes(ByVal path As String, data() As Byte)
    Dim f As Integer
    f = FreeFile
    Open path For Binary As #f
    Get #f, , data
    Close #f
End Sub

' A ParamArray is a Variant array too.
Private Function Joined(ParamArray parts() As Variant) As String
    Joined = Join(parts, "-") & " " & TypeName(parts) & UBound(parts)
End Function

Sub Main()
    Dim words() As String
    Dim w As Variant
    words() = Split("red,green,blue", ",")
    Append words(), "cyan"
    Debug.Print "words:"; UBound(words()); Count(words())
    For Each w In words()
        Debug.Print w; " ";
    Next w
    Debug.Print
    Erase words()
    ReDim words(0)
    Append words(), "after"
    Debug.Print "Erase:"; Count(words()); words(0) = ""; words(1)

    Dim bytes(1 To 3) As Byte
    bytes(1) = 10: bytes(2) = 20: bytes(3) = 255
    Describe "bytes", bytes
    Describe "bytes()", bytes()

    Dim longs() As Long
    ReDim longs(2)
    longs(0) = -1: longs(1) = 70000: longs(2) = 5
    Describe "longs", longs
    Debug.Print "sum:"; Sum(longs)

    Dim names(2) As String
    names(0) = "a": names(1) = "b": names(2) = "c"
    Describe "names", names
    Describe "number", 5

    Dim flags(1) As Boolean
    flags(1) = True
    Describe "flags", flags

    Dim back() As Byte
    If Dir("wholearrays.bin") <> "" Then Kill "wholearrays.bin"
    SaveBytes "wholearrays.bin", bytes()
    ReDim back(2)
    LoadBytes "wholearrays.bin", back
    Debug.Print "file:"; FileLen("wholearrays.bin"); back(0); back(2)
    Kill "wholearrays.bin"

    Debug.Print Joined("x", 2, True)

    Dim v As Variant
    v = longs
    Debug.Print "VarType:"; VarType(v); VarType(names)
End Sub
