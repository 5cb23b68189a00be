VERSION 5.00
Begin VB.Form frmPics 
   Caption         =   "Pictures"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3000
   StartUpPosition =   0  'Manual
   Begin VB.PictureBox picShow 
      Height          =   600
      Left            =   1200
      ScaleHeight     =   36
      ScaleWidth      =   36
      TabIndex        =   0
      Top             =   120
      Width           =   600
   End
   Begin VB.Image imgDot 
      Height          =   480
      Left            =   120
      Top             =   120
      Width           =   480
   End
End
Attribute VB_Name = "frmPics"
Option Explicit
' LoadPicture and SavePicture with each kind of picture VB reads, and a
' form that code loads (its form file is broken by the test on a rerun).

Private Out As Integer

Private Function Head(ByVal Path As String) As String
    ' The first four bytes of a file: "BM" and the size for a bitmap; 0,
    ' 0, 1 (an icon), 0 for an icon.
    Dim f As Integer
    f = FreeFile
    Open Path For Binary As #f
    Head = Input(4, #f)
    Close #f
End Function

Private Sub Try(ByVal What As String, ByVal Path As String)
    ' A picture that does not load: VB's error number and text.
    On Error Resume Next
    Set imgDot.Picture = LoadPicture(Path)
    Print #Out, What; " error"; Err.Number; Err.Description
End Sub

Private Sub Form_Load()
    Dim p As StdPicture
    Out = FreeFile
    Open App.Path & "\pictures.txt" For Output As #Out
    ' A Windows path in other letter case finds images/dot.bmp. A bitmap
    ' is saved as it was loaded: the same bytes.
    Set imgDot.Picture = LoadPicture(App.Path & "\Images\DOT.BMP")
    SavePicture imgDot.Picture, App.Path & "\saved.bmp"
    Print #Out, "bmp same size "; FileLen(App.Path & "\saved.bmp") = FileLen(App.Path & "\images\dot.bmp")
    ' An icon stays an icon; JPEG and GIF are saved as bitmaps, as VB does.
    Set p = LoadPicture(App.Path & "\images\dot.ico")
    Print #Out, TypeName(p)
    picShow.Picture = p
    SavePicture picShow.Picture, App.Path & "\saved.ico"
    Print #Out, "ico type"; Asc(Mid(Head(App.Path & "\saved.ico"), 3, 1))
    Set picShow.Picture = LoadPicture(App.Path & "\images\dot.jpg")
    SavePicture picShow.Image, App.Path & "\jpg.bmp"
    Print #Out, "jpg "; Left(Head(App.Path & "\jpg.bmp"), 2)
    imgDot.Picture = LoadPicture(App.Path & "\images\dot.gif")
    SavePicture imgDot.Picture, App.Path & "\gif.bmp"
    Print #Out, "gif "; Left(Head(App.Path & "\gif.bmp"), 2)
    ' A picture is read by its bytes, whatever its file is called (a GIF
    ' written to a temporary file).
    Set p = LoadPicture(App.Path & "\images\dot.tmp")
    Print #Out, "tmp "; TypeName(p)
    ' LoadPicture() and Nothing clear a picture.
    Set imgDot.Picture = LoadPicture()
    Set picShow.Picture = Nothing
    Try "missing", App.Path & "\images\none.bmp"
    Try "text", App.Path & "\images\notes.bmp"
    ' A form whose form file does not load: the library's message, not a
    ' file error.
    On Error Resume Next
    Load frmLate
    Print #Out, "frmLate"; Err.Number; Err.Description
    On Error GoTo 0
    Close #Out
End Sub
