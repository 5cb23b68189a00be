Attribute VB_Name = "LibConsts"
Option Explicit

' GADGET_FILLED and GADGET_ROUND come from the referenced type library,
' which has no counterpart: the program builds, each taken for 0.
Private Const STYLE As Long = GADGET_FILLED Or GADGET_ROUND Or 8

Sub Main()
    Dim kind As Long
    kind = GADGET_ROUND + 1
    Debug.Print "style"; STYLE; "kind"; kind
End Sub
