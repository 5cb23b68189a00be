Attribute VB_Name = "modStock"
Option Explicit
' Stock keeping for the inventory forms.

Private Type StockItem
    Name As String
    Count As Long
    Price As Currency
End Type

Private mItems() As StockItem
Private mCount As Long
Public LastError As String

Public Sub AddItem(ByVal Name As String, ByVal Count As Long)
    Dim i As Integer, found As Boolean
    found = False
    For i = 1 To mCount
        If mItems(i).Name = Name Then
            mItems(i).Count = mItems(i).Count + Count
            found = True
        End If
    Next i
    If Not found Then
        mCount = mCount + 1
        ReDim Preserve mItems(1 To mCount)
        mItems(mCount).Name = Name
        mItems(mCount).Count = Count
    End If
End Sub

Public Function RemoveItem(ByVal Name As String) As Boolean
    Dim i As Integer
    RemoveItem = False
    For i = mCount To 1 Step -1
        If mItems(i).Name = Name Then mItems(i).Count = 0: RemoveItem = True
    Next i
    If Not RemoveItem Then
        LastError = "Article """ & Name & """ not found"
        MsgBox LastError, vbExclamation, "Inventory"
    End If
End Function

Public Function ItemCount() As Long
    ItemCount = mCount
End Function

Public Function ItemName(ByVal i As Long) As String
    ItemName = mItems(i).Name
End Function

' "Tea        x2": the name padded to 10 characters.
Public Function ItemLine(ByVal i As Long) As String
    ItemLine = PadName(mItems(i).Name, 10) & " x" & mItems(i).Count
End Function

' Write # quotes the names and separates the fields with commas.
Public Sub SaveStock(ByVal Path As String)
    Dim f As Integer, i As Long
    f = FreeFile
    Open Path For Output As #f
    For i = 1 To mCount
        Write #f, mItems(i).Name, mItems(i).Count
    Next i
    Close #f
End Sub
