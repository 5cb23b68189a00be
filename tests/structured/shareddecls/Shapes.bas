Attribute VB_Name = "Shapes"
Option Explicit

' Box holds Geometry's Corner, and Geometry's procedures take Span:
' each module needs the other's types.
Public Type Span
    Wide As Long
    High As Long
End Type

Public Type Box
    TopLeft As Corner
    Size As Span
    Tint As Shade
End Type

Public Const MaxBoxes = 3
Public Const Cube = 2 ^ 3
Public Const Half = 2 ^ -1
Public Const Label = "boxes"
' & with a number: VB makes the number text.
Public Const Title = Label & " x" & MaxBoxes
Public Const Banner = Title & "!"
Private Const Hidden = "hidden"
Public Const Shown = Hidden & "!"

Public Boxes(1 To MaxBoxes) As Box
' Named above its Type, which VB allows.
Private Scratch As Note

Private Type Note
    Text As String
End Type
Public LastCorner As Corner

Public Function Area(b As Box) As Long
    Area = b.Size.Wide * b.Size.High
End Function

Public Sub Place(c As Corner, ByVal x As Long, ByVal y As Long)
    c.X = x
    c.Y = y
    LastCorner = c
    Scratch.Text = "placed"
End Sub

Public Function LastNote() As String
    LastNote = Scratch.Text
End Function
