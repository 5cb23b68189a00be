Attribute VB_Name = "ImplicitLate"
' Without Option Explicit Tally is a Variant VB declares on first use; its
' members are called late, with their arguments.
Sub Main()
    Set Tally = New Counter
    Tally.Add 2
    Debug.Print Tally.Add(5); Tally.Total
    Call Tally.Add(10)
    Debug.Print TypeName(Tally); Tally.Add(Tally.Total)
    ' What a late call gives is late too: Itself's result takes Add's
    ' argument.
    Debug.Print Tally.Itself.Add(1); Tally.Itself().Add(2)
    ' An object of the project's classes given to a late call.
    Dim c As New Counter
    c.Total = 3
    Debug.Print Tally.AddFrom(c); Tally.AddFrom(New Counter)
End Sub
