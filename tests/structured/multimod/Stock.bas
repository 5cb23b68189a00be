Attribute VB_Name = "Stock"
Option Explicit

Public Enum PackUnit
    Piece = 1
    Box = 10
    Pallet          ' 11
End Enum

Public Type Item
    Name As String
    Qty As Long
    Unit As PackUnit
End Type

Public Const MaxItems As Long = 10

Public ItemCount As Long
Public LastAdded As String

Private items(1 To MaxItems) As Item

Private Function Label() As String
    Label = "stock"
End Function

Public Function StockLabel() As String
    StockLabel = Label()
End Function

Public Sub AddItem(ByVal itemName As String, ByVal qty As Long, _
                   Optional ByVal unit As PackUnit = Piece)
    ItemCount = ItemCount + 1
    items(ItemCount).Name = itemName
    items(ItemCount).Qty = qty
    items(ItemCount).Unit = unit
    LastAdded = Shout(itemName)
End Sub

Public Function ItemAt(ByVal index As Long) As Item
    ItemAt = items(index)
End Function

Public Function TotalPieces() As Long
    Dim i As Long, sum As Long
    For i = 1 To ItemCount
        sum = sum + Legacy.Times(items(i).Qty, items(i).Unit)
    Next i
    TotalPieces = sum
End Function
