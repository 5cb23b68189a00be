Attribute VB_Name = "TypeDemo"
Option Explicit

Private Type Address
    Street As String
    City As String
End Type

Private Type Customer
    Name As String
    Age As Integer
    Home As Address
    Balance As Currency
End Type

Private Sub Show(ByVal label As String, v As Variant)
    Debug.Print label & ": " & TypeName(v) & " " & VarType(v)
End Sub

Sub Main()
    Dim c As Customer, d As Customer
    Dim v As Variant, w As Variant, n As Long, s As String, b As Boolean

    c.Name = "Ada"
    c.Age = 36
    c.Home.Street = "Main St 1"
    c.Home.City = "Oslo"
    c.Balance = 12.5
    Debug.Print c.Name & ", " & c.Age & ", " & c.Home.Street & ", " & c.Home.City & ", " & c.Balance
    ' A Type is a value: d gets its own copy, nested fields included.
    d = c
    d.Home.City = "Bergen"
    Debug.Print c.Home.City & " / " & d.Home.City
    ' Fields start empty or zero.
    Dim e As Customer
    Debug.Print "[" & e.Name & "] " & e.Age & " [" & e.Home.City & "] " & e.Balance

    ' A Variant takes the type of what it holds; a whole number literal is
    ' an Integer when it fits, a Long otherwise.
    Show "unset", v
    v = 5: Show "5", v
    v = 40000: Show "40000", v
    v = 2.5: Show "2.5", v
    v = "s": Show "s", v
    v = True: Show "True", v
    v = CCur(1): Show "CCur", v
    v = CSng(1.5): Show "CSng", v
    v = CByte(7): Show "CByte", v
    v = Null: Show "Null", v
    v = DateSerial(2000, 1, 1): Show "Date", v

    v = Empty
    Debug.Print "IsEmpty: " & IsEmpty(v) & " " & IsEmpty(w) & " " & IsEmpty(0)
    ' Empty is 0 in arithmetic and "" in concatenation.
    Debug.Print "Empty + 1 = " & (v + 1) & ", [" & v & "]"
    ' Null spreads through arithmetic, but & treats it as "".
    v = Null
    Debug.Print "IsNull: " & IsNull(v) & " " & IsNull(v + 1) & " " & IsNull(Empty)
    Debug.Print "a" & v & "b"

    ' A Variant holding a string is added as a number when the other side
    ' is a number, and joined when both sides are strings.
    v = "12"
    Debug.Print "v + 3 = " & (v + 3) & ", " & TypeName(v + 3)
    Debug.Print "v & 3 = " & (v & 3)
    w = "3"
    Debug.Print "v + w = " & (v + w)
    Debug.Print v + 3

    ' Typed variables convert on assignment.
    n = "42"
    Debug.Print "n = ""42"": " & (n + 1)
    s = 3.5
    Debug.Print "s = 3.5: " & s & ", Len " & Len(s)
    b = "True"
    Debug.Print "b = ""True"": " & b
    n = True
    Debug.Print "n = True: " & n
    Debug.Print "CLng(""  7 "") = " & CLng("  7 ")
    Debug.Print "CDbl(""2.25"") * 2 = " & CDbl("2.25") * 2
    Debug.Print "CBool(0) = " & CBool(0) & ", CBool(-3) = " & CBool(-3)
    Debug.Print "IsNumeric: " & IsNumeric("12") & " " & IsNumeric("12a") & " " & IsNumeric(7)
End Sub
