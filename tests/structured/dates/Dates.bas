Attribute VB_Name = "Dates"
Option Explicit

Private Function Parts(ByVal d As Date) As String
    Parts = Year(d) & "-" & Month(d) & "-" & Day(d)
End Function

Sub Main()
    Dim d As Date, e As Date, days As Double

    d = DateSerial(2024, 2, 28)
    Debug.Print "DateSerial: " & Parts(d)
    ' 2024 is a leap year.
    Debug.Print "plus one day: " & Parts(DateAdd("d", 1, d))
    Debug.Print "plus two days: " & Parts(d + 2)
    ' Adding a month to the 31st lands on the last day of a shorter month.
    Debug.Print "Jan 31 plus a month: " & Parts(DateAdd("m", 1, DateSerial(2024, 1, 31)))
    Debug.Print "plus a year: " & Parts(DateAdd("yyyy", 1, DateSerial(2024, 2, 29)))
    Debug.Print "minus 10 days: " & Parts(DateAdd("d", -10, DateSerial(2024, 3, 5)))

    ' DateSerial carries months and days that are out of range.
    Debug.Print "month 13: " & Parts(DateSerial(2024, 13, 1))
    Debug.Print "day 0: " & Parts(DateSerial(2024, 3, 0))
    Debug.Print "day 32: " & Parts(DateSerial(2023, 1, 32))

    Debug.Print "DateDiff d: " & DateDiff("d", DateSerial(2024, 1, 1), DateSerial(2024, 12, 31))
    Debug.Print "DateDiff d backward: " & DateDiff("d", DateSerial(2024, 1, 10), DateSerial(2024, 1, 1))
    ' DateDiff counts the boundaries crossed: from December 31 to
    ' January 1 is one year and one month.
    Debug.Print "DateDiff yyyy: " & DateDiff("yyyy", DateSerial(2023, 12, 31), DateSerial(2024, 1, 1))
    Debug.Print "DateDiff m: " & DateDiff("m", DateSerial(2023, 12, 31), DateSerial(2024, 1, 1))

    ' Weekday counts from Sunday = 1 unless told otherwise.
    Debug.Print "Weekday 2024-01-01: " & Weekday(DateSerial(2024, 1, 1))
    Debug.Print "Weekday 2000-01-01: " & Weekday(DateSerial(2000, 1, 1))
    Debug.Print "Weekday from Monday: " & Weekday(DateSerial(2024, 1, 1), vbMonday)
    Debug.Print "vbSunday = " & vbSunday & ", vbSaturday = " & vbSaturday

    ' A date is a count of days since 1899-12-30.
    Debug.Print "CLng(2000-01-01) = " & CLng(DateSerial(2000, 1, 1))
    Debug.Print "CDate(1): " & Parts(CDate(1))
    d = DateSerial(2024, 3, 1)
    e = DateSerial(2024, 2, 1)
    days = d - e
    Debug.Print "March 1 - Feb 1 = " & days
    Debug.Print "later: " & (d > e)

    ' A date literal in code is always month/day/year.
    d = #2/3/2001#
    Debug.Print "#2/3/2001#: " & Parts(d)
    d = #12/25/1999 6:30:15 PM#
    Debug.Print "time: " & Hour(d) & ":" & Minute(d) & ":" & Second(d)
    Debug.Print "TimeSerial: " & Hour(TimeSerial(25, 0, 0)) & " " & Minute(TimeSerial(1, 90, 0))
    Debug.Print "plus 3 hours: " & Parts(DateAdd("h", 3, d)) & " " & Hour(DateAdd("h", 3, d))
End Sub
