Attribute VB_Name = "Party"
Option Explicit
Option Base 1

Private Ring(3) As Pos

Private Function Next1(n As Integer) As Integer
    n = n + 1
    Next1 = n
End Function

Sub Main()
    Dim i As Integer, k As Integer
    ReDim Players(1 To 3)

    ' Fields of elements, nested records, arrays inside records.
    Players(1).Name = "Ann"
    Players(1).Stats.Gold = 10
    Players(2).Where.X = 4
    Players(3).Slots(2).Y = 7
    Tile(2, 1).Graphic(2).X = 5
    World.Tile(1, 0).Blocked = True
    Debug.Print Players(1).Name; Players(1).Stats.Gold; Players(2).Where.X; Players(3).Slots(2).Y
    Debug.Print Tile(2, 1).Graphic(2).X * 2; Tile(1, 0).Blocked; LBound(Tile, 2)

    ' A field passed ByRef is changed in place.
    Move Players(2).Where, 3
    Call Move(Tile(2, 1).Graphic(2), -1)
    Debug.Print Players(2).Where.X; Players(2).Where.Y; Tile(2, 1).Graphic(2).X

    ' The With object is worked out once: after i = i + 1 the block still
    ' sees Players(1).
    i = 1
    With Players(i)
        i = i + 1
        .Stats.Gold = .Stats.Gold + 5
        .Stats.Banned = 1
        With .Where
            .X = 9
            .Y = i
        End With
        Move .Slots(1), 2
    End With
    Debug.Print Players(1).Stats.Gold; Players(1).Stats.Banned; Players(1).Where.X; Players(1).Where.Y; Players(1).Slots(1).X
    Debug.Print Players(2).Stats.Gold; Players(2).Where.X

    ' The index is worked out once too: Next1 runs one time, not three.
    k = 0
    With Players(Next1(k)).Slots(2)
        .X = 11
        .Y = .X + k
    End With
    Debug.Print k; Players(1).Slots(2).X; Players(1).Slots(2).Y

    ' Option Base 1 gives Ring 1 To 3.
    For i = 1 To 3
        With Ring(i)
            .X = i * 10
        End With
    Next
    Debug.Print Ring(1).X; Ring(3).X; LBound(Ring)

    ' A dynamic array field of an element.
    ReDim Players(3).Items(2)
    Players(3).Items(2) = 8
    ReDim Preserve Players(3).Items(4)
    Players(3).Items(4) = 6
    With Players(3)
        Debug.Print UBound(.Items); .Items(2) + .Items(4)
    End With

    ' Elements and fields with Put, Get and LSet.
    Dim f As Integer, path As String
    path = App.Path & "\party.bin"
    f = FreeFile
    Open path For Binary As #f
    Put #f, 1, Players(1).Where
    Put #f, , Tile(2, 1)
    Get #f, 1, Ring(2)
    Get #f, , Tile(1, 2)
    Close #f
    Kill path
    LSet Ring(3) = Players(2).Where
    Debug.Print Ring(2).X; Ring(2).Y; Tile(1, 2).Graphic(2).X; Ring(3).X; Ring(3).Y

    Inbox(2).New = 1
    Inbox(2).Type = 3
    With Inbox(2)
        Debug.Print .New + .Type; Inbox(1).Type
    End With
    Home.Name = "base"
    Debug.Print Home.Name
End Sub
