VERSION 5.00
Begin VB.Form frmDraw 
   AutoRedraw      =   -1  'True
   BackColor       =   &H00C0C0C0&
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Drawing"
   ClientHeight    =   4500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   6000
   LinkTopic       =   "Form1"
   ScaleHeight     =   4500
   ScaleWidth      =   6000
   StartUpPosition =   0  'Manual
   Begin VB.PictureBox picPix 
      AutoRedraw      =   -1  'True
      BackColor       =   &H00FFFFFF&
      BorderStyle     =   0  'None
      Height          =   1500
      Left            =   120
      ScaleHeight     =   100
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1800
   End
   Begin VB.PictureBox picUser 
      AutoRedraw      =   -1  'True
      BackColor       =   &H00FFFFFF&
      BorderStyle     =   0  'None
      Height          =   1500
      Left            =   2100
      ScaleHeight     =   1500
      ScaleWidth      =   1500
      TabIndex        =   1
      Top             =   120
      Width           =   1500
   End
   Begin VB.PictureBox picPaint 
      BackColor       =   &H00FFFFFF&
      BorderStyle     =   0  'None
      Height          =   1500
      Left            =   3900
      ScaleHeight     =   1500
      ScaleWidth      =   1500
      TabIndex        =   2
      Top             =   120
      Width           =   1500
   End
   Begin VB.Shape shpBox 
      BorderStyle     =   0  'Transparent
      FillColor       =   &H000000FF&
      FillStyle       =   0  'Solid
      Height          =   600
      Left            =   120
      Top             =   1800
      Width           =   900
   End
   Begin VB.Line linMark 
      BorderColor     =   &H00FF0000&
      BorderWidth     =   3
      X1              =   2100
      X2              =   3600
      Y1              =   2100
      Y2              =   2100
   End
End
Attribute VB_Name = "frmDraw"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Events As String
Private Paints As Integer
Private Results As String

Private Sub Note(ByVal Text As String)
    Results = Results & Text & vbCrLf
End Sub

Private Sub Form_Load()
    Events = Events & "Load "
    ' A pixel canvas kept in its image (AutoRedraw): a diagonal that Cls
    ' clears, then a filled box, an empty box, a filled circle and dots.
    picPix.Line (0, 0)-(119, 99), vbBlack
    Note "diagonal " & picPix.Point(60, 50)
    picPix.Cls
    Note "after Cls " & picPix.Point(60, 50) & " " & picPix.CurrentX
    picPix.Line (10, 10)-(50, 40), vbRed, BF
    Note "CurrentX " & picPix.CurrentX & " CurrentY " & picPix.CurrentY
    picPix.Line (60, 10)-(110, 40), vbBlue, B
    picPix.FillStyle = vbFSSolid
    picPix.FillColor = vbGreen
    picPix.Circle (30, 70), 20, vbGreen
    picPix.PSet (90, 70), vbRed
    picPix.PSet Step(5, 0), vbRed
    ' Point: red is 255, white 16777215; off the picture -1.
    Note "points " & picPix.Point(90, 70) & " " & picPix.Point(95, 70) & " " & _
        picPix.Point(91, 70) & " " & picPix.Point(-1, 0)
    Note "box edge " & picPix.Point(60, 25) & " inside " & picPix.Point(85, 25)
    ' A dot over what Point has just read is read back as it is now.
    picPix.PSet (85, 25), vbGreen
    Note "dot read back " & picPix.Point(85, 25)
    ' Line -(x, y) goes on from CurrentX/CurrentY (85, 25 after the dot).
    picPix.Line -(100, 90), vbBlue
    Note "line on to " & picPix.CurrentX & "," & picPix.CurrentY & " " & picPix.Point(100, 90)
    picPix.CurrentX = 5
    picPix.CurrentY = 80
    picPix.Print "A";
    Note "print moved " & (picPix.CurrentX > 5) & " " & picPix.CurrentY
    picPix.Print
    Note "print line " & picPix.CurrentX & " " & (picPix.CurrentY = 80 + picPix.TextHeight("A"))

    ' A user scale with y upwards: (0, 0) is the bottom left corner.
    picUser.Scale (0, 100)-(100, 0)
    Note "user scale " & picUser.ScaleLeft & " " & picUser.ScaleTop & " " & _
        picUser.ScaleWidth & " " & picUser.ScaleHeight & " " & picUser.ScaleMode
    picUser.Line (0, 0)-(50, 50), vbRed, BF
    Note "user points " & picUser.Point(25, 25) & " " & picUser.Point(25, 75)
    Note "scaled " & picUser.ScaleX(100, vbPixels, vbTwips) & " " & _
        picUser.ScaleX(50, vbPixels, vbUser) & " " & picUser.ScaleY(50, vbPixels, vbUser)

    ' The form's own image: a magenta box in twips, and text.
    Me.Line (4000, 2000)-(5000, 2600), vbMagenta, BF
    CurrentX = 4000
    CurrentY = 3000
    Print "Hello"
    Note "form print " & CurrentX & " " & (CurrentY > 3000)
End Sub

Private Sub Form_Resize()
    Events = Events & "Resize "
End Sub

Private Sub picPaint_Paint()
    ' No AutoRedraw: drawn again at each repaint.
    Paints = Paints + 1
    picPaint.Line (300, 300)-(1200, 1200), vbBlue, BF
End Sub

Private Sub Form_Click()
    Static Clicks As Integer
    Static PaintsBefore As Integer
    Dim f As Integer
    Clicks = Clicks + 1
    f = FreeFile
    If Clicks = 1 Then
        ' The Shape and the Line move; the Shape turns green.
        shpBox.Move 1200, 1800
        shpBox.FillColor = vbGreen
        linMark.Y1 = 2400
        linMark.Y2 = 2400
        Note "line " & linMark.X1 & " " & linMark.Y1 & " " & linMark.X2 & " " & linMark.Y2
        Note "events " & Events & (Paints > 0)
        ' Without AutoRedraw this strip shows until the next repaint.
        picPaint.Line (0, 0)-(1500, 150), vbRed, BF
        PaintsBefore = Paints
        Open App.Path & "\drawing.txt" For Output As #f
        Print #f, Results;
        Close #f
    ElseIf Clicks = 2 Then
        Open App.Path & "\repaint.txt" For Output As #f
        Print #f, "repainted "; (Paints > PaintsBefore); picPix.Point(30, 25)
        Close #f
    Else
        ' Two pages on the Printer: a box and text, then a filled circle.
        Printer.Line (1440, 1440)-(2880, 2880), vbRed, BF
        Printer.CurrentX = 1440
        Printer.CurrentY = 3600
        Printer.Print "Page one"
        Printer.NewPage
        Printer.FillStyle = vbFSSolid
        Printer.FillColor = vbBlue
        Printer.Circle (3000, 3000), 1000, vbBlue
        Open App.Path & "\printer.txt" For Output As #f
        Print #f, "printer"; Printer.Page; Printer.Orientation; Printer.Width; Printer.Height
        Close #f
        Printer.EndDoc
    End If
End Sub
