Attribute VB_Name = "ShopMain"
Option Explicit

' Shop's own Label: Stock has a Private Label too; each module sees its own.
Private Function Label() As String
    Label = "shop"
End Function

Sub Main()
    Dim it As Item, u As PackUnit

    AddItem "bolt", 5
    Stock.AddItem "nut", 2, Box
    AddItem "washer", 1, Pallet
    Debug.Print "count: " & ItemCount & " / " & Stock.ItemCount
    Debug.Print "total pieces: " & TotalPieces()
    Debug.Print "limit: " & MaxItems & ", room left: " & (MaxItems - ItemCount)

    it = ItemAt(2)
    Debug.Print "second: " & it.Name & " x" & it.Qty & " per " & it.Unit
    u = Box
    Debug.Print "units: " & Piece & " " & u & " " & Pallet

    Debug.Print Label() & " / " & StockLabel()
    Debug.Print "Twice(21) = " & Twice(21) & ", Legacy.Twice(4) = " & Legacy.Twice(4)
    Debug.Print "Accumulate: " & Accumulate(3) & " " & Accumulate(4)
    Debug.Print "last: " & LastAdded
End Sub
