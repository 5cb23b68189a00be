Attribute VB_Name = "Fonts"
Option Explicit

' New StdFont makes a font object of OLE Automation, as a user control
' does for its Font property before the container's ambient font comes.
Private Caption As StdFont

Private Sub Describe(ByVal Font As StdFont)
    Debug.Print TypeName(Font); " "; Font.Name; Font.Size; Font.Bold; Font.Weight
End Sub

Sub Main()
    Dim Copy As StdFont
    Dim Other As Object
    Dim Later As New StdFont
    Set Caption = New StdFont
    Caption.Name = "Arial"
    Caption.Size = 12
    Caption.Bold = True
    Describe Caption
    ' Bold and Weight are one setting.
    Caption.Weight = 400
    Debug.Print Caption.Bold
    Caption.Italic = True
    Caption.Underline = True
    Debug.Print Caption.Italic; Caption.Underline; Caption.Strikethrough
    ' Set copies the reference: both names see one font.
    Set Copy = Caption
    Copy.Name = "Courier New"
    Debug.Print Caption.Name
    ' As New makes the font at its first use.
    Later.Charset = 2
    Debug.Print TypeName(Later); Later.Charset
    Set Other = CreateObject("StdFont")
    Debug.Print TypeName(Other)
End Sub
