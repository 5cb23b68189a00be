Attribute VB_Name = "MemUtil"
Option Explicit

Public Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" (Destination As Any, Source As Any, ByVal Length As Long)

' Given an address by MainMod.
Public gLast As Long

' The Long at an address.
Public Function PeekLong(ByVal Address As Long) As Long
    CopyMemory PeekLong, ByVal Address, 4
End Function
