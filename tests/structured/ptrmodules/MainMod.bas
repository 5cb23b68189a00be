Attribute VB_Name = "MainMod"
Option Explicit

Sub Main()
    Dim x As Long, y As Long, z As Long
    x = 11: y = 22
    ' Addresses of locals are passed to routines of other modules, and kept
    ' in their public variables: on a 64-bit target they need 64 bits.
    Debug.Print "peek: " & PeekLong(VarPtr(x))
    gLast = VarPtr(y)
    Debug.Print "last: " & PeekLong(gLast)
    PokeLong VarPtr(z), 33
    Debug.Print "poked: " & z
    gSaved = VarPtr(x) + 0
    x = 44
    Debug.Print "saved: " & PeekLong(gSaved)
End Sub
