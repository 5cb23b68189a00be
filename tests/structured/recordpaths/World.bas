Attribute VB_Name = "World"
Option Explicit

' Declared above its Type, as VB allows.
Public Home As Place

Public Type Place
    Name As String
End Type

Public Type Pos
    X As Integer
    Y As Integer
End Type

Public Type Stats
    Gold As Long
    Banned As Byte
End Type

Public Type Player
    Name As String
    Where As Pos
    Stats As Stats
    Items() As Long
    Slots(1 To 3) As Pos
End Type

' A variable may take its type's name.
Public Type Tile
    Graphic(1 To 2) As Pos
    Blocked As Boolean
End Type

' A Private Type reached through a Public variable from another module;
' members may be named by keywords.
Private Type Mail
    New As Byte
    Type As Integer
End Type

Public Players() As Player
Public Inbox(1 To 2) As Mail
Public Tile(1 To 2, 0 To 2) As Tile

Public Sub Move(P As Pos, ByVal dx As Integer)
    P.X = P.X + dx
    P.Y = P.Y + 1
End Sub
