VERSION 5.00
Begin VB.Form frmFrx 
   Caption         =   "Frx"
   ClientHeight    =   3000
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   4000
   Icon            =   "frmFrx.frx":0000
   Picture         =   "frmFrx.frx":1A59
   StartUpPosition =   0  'Manual
   Begin VB.PictureBox fraBox 
      BorderStyle     =   0  'None
      Height          =   600
      Left            =   120
      Picture         =   "frmFrx.frx":1B13
      ScaleHeight     =   40
      ScaleWidth      =   100
      TabIndex        =   4
      Top             =   2300
      Width           =   1500
      Begin VB.Label lblInBox 
         Caption         =   "In box"
         Height          =   300
         Left            =   600
         TabIndex        =   5
         Top             =   120
         Width           =   900
      End
   End
   Begin VB.PictureBox picGif 
      BorderStyle     =   0  'None
      Height          =   300
      Left            =   1320
      MouseIcon       =   "frmFrx.frx":1145
      MousePointer    =   99  'Custom
      Picture         =   "frmFrx.frx":09C6
      ScaleHeight     =   20
      ScaleWidth      =   20
      TabIndex        =   0
      Top             =   120
      Width           =   300
   End
   Begin VB.ListBox lstColours 
      Height          =   900
      ItemData        =   "frmFrx.frx":0FD9
      Left            =   120
      List            =   "frmFrx.frx":0FE7
      TabIndex        =   1
      Top             =   600
      Width           =   1500
   End
   Begin VB.TextBox txtNotes 
      Height          =   900
      Left            =   1800
      MultiLine       =   -1  'True
      TabIndex        =   2
      Text            =   "frmFrx.frx":0FFD
      Top             =   600
      Width           =   2000
   End
   Begin VB.Label lblLong 
      Caption         =   $"frmFrx.frx":1015
      Height          =   600
      Left            =   120
      TabIndex        =   3
      Top             =   1620
      Width           =   3700
      WordWrap        =   -1  'True
   End
   Begin VB.Image imgIcon 
      Height          =   240
      Left            =   2280
      Picture         =   "frmFrx.frx":0B3F
      Top             =   120
      Width           =   240
   End
   Begin VB.Image imgJpeg 
      Height          =   300
      Left            =   1800
      Picture         =   "frmFrx.frx":0A0C
      Top             =   120
      Width           =   300
   End
   Begin VB.Image imgStretch 
      Height          =   300
      Left            =   600
      Picture         =   "frmFrx.frx":097C
      Stretch         =   -1  'True
      Top             =   120
      Width           =   600
   End
   Begin VB.Image imgRed 
      DragIcon        =   "frmFrx.frx":15CF
      Height          =   300
      Left            =   120
      Picture         =   "frmFrx.frx":048A
      Top             =   120
      Width           =   300
   End
End
Attribute VB_Name = "frmFrx"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
' Pictures, a list and texts that the form keeps in its .frx (written by
' make_frx.py): what code reads of them goes to a file.

Private Sub Form_Load()
    Dim f As Integer, i As Integer, p As StdPicture
    f = FreeFile
    Open "frx.txt" For Output As #f
    Print #f, lstColours.ListCount
    For i = 0 To lstColours.ListCount - 1
        Print #f, lstColours.List(i)
    Next
    Print #f, Len(txtNotes.Text)
    Print #f, Len(lblLong.Caption)
    Set p = imgRed.Picture
    Print #f, p.Width
    ' The cursor of MouseIcon loaded (99 only then), the list's ItemData.
    Print #f, picGif.MousePointer; lstColours.ItemData(2)
    ' The images that show the Pictures of the form and of fraBox are
    ' none of its controls.
    Print #f, Me.Controls.Count
    Close #f
End Sub
