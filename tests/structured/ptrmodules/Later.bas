Attribute VB_Name = "Later"
Option Explicit

' Given an address by MainMod, which comes first in the project.
Public gSaved As Long

Public Sub PokeLong(ByVal Address As Long, ByVal Value As Long)
    CopyMemory ByVal Address, Value, 4
End Sub
