Attribute VB_Name = "LibConsts"
Option Explicit

' GADGET_FILLED and GADGET_ROUND come from the referenced type library,
' which has no counterpart: the program builds, each taken for 0.
Private Const STYLE As Long = GADGET_FILLED Or GADGET_ROUND Or 8

' An array of objects given as a Variant arrives as an array.
Private Sub Bounds(v As Variant)
    Debug.Print "array"; IsArray(v); LBound(v); UBound(v)
End Sub

' VB starts the program at a Private Sub Main too.
Private Sub Main()
    Dim kind As Long
    kind = GADGET_ROUND + 1
    Debug.Print "style"; STYLE; "kind"; kind
    Dim shapes(1 To 3) As Object
    Bounds shapes
End Sub
