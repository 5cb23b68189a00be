VERSION 5.00
Begin VB.Form frmRes 
   Caption         =   "Resource pictures"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3000
   StartUpPosition =   0  'Manual
   Begin VB.Image imgIcon 
      Height          =   480
      Left            =   120
      Top             =   120
      Width           =   480
   End
End
Attribute VB_Name = "frmRes"
Option Explicit
' LoadResPicture: a bitmap and an icon of the project's resource file.

Private Out As Integer

Private Function Head(ByVal Path As String) As String
    Dim f As Integer
    f = FreeFile
    Open Path For Binary As #f
    Head = Input(4, #f)
    Close #f
End Function

Private Sub Form_Load()
    Dim p As StdPicture
    Out = FreeFile
    Open App.Path & "\respictures.txt" For Output As #Out
    Set p = LoadResPicture(101, vbResBitmap)
    Print #Out, TypeName(p)
    ' Saved, it is the .bmp it was made from, file header and all.
    SavePicture p, App.Path & "\resdot.bmp"
    Print #Out, "bmp "; Left(Head(App.Path & "\resdot.bmp"), 2)
    Set imgIcon.Picture = LoadResPicture(201, vbResIcon)
    SavePicture imgIcon.Picture, App.Path & "\resdot.ico"
    Print #Out, "ico type"; Asc(Mid(Head(App.Path & "\resdot.ico"), 3, 1))
    On Error Resume Next
    ' 101 is a bitmap, not an icon group.
    Set p = LoadResPicture(101, vbResIcon)
    Print #Out, Err.Number; Err.Description
    Close #Out
End Sub
