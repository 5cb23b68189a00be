Attribute VB_Name = "Arith"
Option Explicit

Sub Main()
    Dim i As Integer, l As Long, d As Double, c As Currency

    ' Print puts a space before a number that is not negative (the place of
    ' its sign) and one after every number.
    Debug.Print 7
    Debug.Print -7
    Debug.Print 1; 2; -3
    Debug.Print 7 / 2

    ' \ truncates toward zero, and Mod takes the sign of the dividend.
    Debug.Print "7 \ 2 = " & (7 \ 2)
    Debug.Print "-7 \ 2 = " & (-7 \ 2)
    Debug.Print "7 \ -2 = " & (7 \ -2)
    Debug.Print "-7 Mod 3 = " & (-7 Mod 3)
    Debug.Print "7 Mod -3 = " & (7 Mod -3)
    ' Both operands of \ and Mod are first rounded to whole numbers, half to
    ' even: 7.5 becomes 8, 6.5 becomes 6, 2.5 becomes 2.
    Debug.Print "7.5 \ 2 = " & (7.5 \ 2)
    Debug.Print "6.5 \ 2 = " & (6.5 \ 2)
    Debug.Print "10 \ 2.5 = " & (10 \ 2.5)
    Debug.Print "7.5 Mod 3 = " & (7.5 Mod 3)
    Debug.Print "19 Mod 6.7 = " & (19 Mod 6.7)
    ' * binds tighter than \, and \ tighter than Mod.
    Debug.Print "7 \ 2 * 2 = " & (7 \ 2 * 2)
    Debug.Print "10 Mod 7 \ 2 = " & (10 Mod 7 \ 2)
    Debug.Print "2 + 3 * 4 = " & (2 + 3 * 4)

    ' ^ is evaluated from left to right, and binds tighter than negation.
    Debug.Print "2 ^ 3 ^ 2 = " & (2 ^ 3 ^ 2)
    Debug.Print "-2 ^ 2 = " & (-2 ^ 2)
    Debug.Print "(-2) ^ 2 = " & ((-2) ^ 2)
    Debug.Print "2 ^ -1 = " & (2 ^ -1)

    ' CInt, CLng and Round round a half to the even neighbour.
    Debug.Print "CInt(2.5) = " & CInt(2.5)
    Debug.Print "CInt(3.5) = " & CInt(3.5)
    Debug.Print "CInt(-2.5) = " & CInt(-2.5)
    Debug.Print "CInt(0.5) = " & CInt(0.5)
    Debug.Print "CInt(2.6) = " & CInt(2.6)
    Debug.Print "CLng(-3.5) = " & CLng(-3.5)
    Debug.Print "Round(2.5) = " & Round(2.5)
    Debug.Print "Round(-3.5) = " & Round(-3.5)
    Debug.Print "Round(1.25, 1) = " & Round(1.25, 1)

    ' Storing a Double in an Integer rounds the same way.
    i = 2.5
    Debug.Print "i = 2.5 gives " & i
    i = 3.5
    Debug.Print "i = 3.5 gives " & i
    i = -1.5
    Debug.Print "i = -1.5 gives " & i
    i = 7 / 2
    Debug.Print "i = 7 / 2 gives " & i
    l = 5 / 2
    Debug.Print "l = 5 / 2 gives " & l

    ' Int rounds down, Fix cuts toward zero.
    Debug.Print "Int(-2.5) = " & Int(-2.5) & ", Fix(-2.5) = " & Fix(-2.5)
    Debug.Print "Int(2.7) = " & Int(2.7) & ", Fix(2.7) = " & Fix(2.7)
    Debug.Print Int(-0.5)

    ' Long arithmetic beyond the Integer range.
    l = 40000
    l = l * 2
    Debug.Print "l * 2 = " & l
    Debug.Print 2147483647

    ' &HFFFF fits in an Integer, so it is the Integer -1; with the & suffix
    ' it is the Long 65535.
    Debug.Print "&HFFFF = " & &HFFFF
    Debug.Print "&HFFFF& = " & &HFFFF&
    Debug.Print "&H7F = " & &H7F

    ' Double: / always divides as floating point; CStr shows up to 15
    ' significant digits, so 0.1 + 0.2 shows as 0.3 while not equal to 0.3.
    d = 1 / 3
    Debug.Print "1 / 3 = " & d
    d = 0.1 + 0.2
    Debug.Print "0.1 + 0.2 = " & d
    Debug.Print "0.1 + 0.2 = 0.3 is " & (d = 0.3)
    d = 10 / 4
    Debug.Print "10 / 4 = " & d

    ' Currency keeps four decimal places.
    c = 10 / 3
    Debug.Print "10 / 3 as Currency = " & c
    Debug.Print "times 3 = " & (c * 3)
    c = 1.23456
    Debug.Print "1.23456 as Currency = " & c
    c = 19.99
    Debug.Print "19.99 * 3 = " & (c * 3)
End Sub
