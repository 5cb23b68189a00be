VERSION 5.00
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Gadgets"
   ClientHeight    =   3000
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   6000
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   3000
   ScaleWidth      =   6000
   StartUpPosition =   0  'Manual
   Begin Gadgets.UCLabelled UCLabelled1 
      Height          =   375
      Left            =   120
      TabIndex        =   16
      Top             =   2400
      Width           =   3000
      _ExtentX        =   5292
      _ExtentY        =   661
   End
   Begin Gadgets.UCGauge UCGauge1 
      Height          =   450
      Left            =   4860
      TabIndex        =   17
      Top             =   1680
      Width           =   900
      _ExtentX        =   1588
      _ExtentY        =   794
   End
   Begin VB.CommandButton cmdDone 
      Caption         =   "&Done"
      Height          =   375
      Left            =   4440
      TabIndex        =   2
      Top             =   2400
      Width           =   1335
   End
   Begin Gadgets.UCBadge UCBadge3 
      Enabled         =   0   'False
      Height          =   375
      Left            =   3240
      TabIndex        =   5
      Top             =   1680
      Visible         =   0   'False
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
      Caption         =   "Wrong"
      Colour          =   "red"
   End
   Begin Gadgets.UCBadge UCBadge2 
      Height          =   375
      Left            =   1680
      TabIndex        =   4
      Top             =   1680
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
   End
   Begin Gadgets.UCBadge UCBadge1 
      Height          =   375
      Left            =   120
      TabIndex        =   3
      Top             =   1680
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
      Caption         =   "Saved"
      Picture         =   "frmMain.frx":0000
      Colour          =   65280
      Style           =   1
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   9
      Left            =   4980
      TabIndex        =   15
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   8
      Left            =   4440
      TabIndex        =   14
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   7
      Left            =   3900
      TabIndex        =   13
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   6
      Left            =   3360
      TabIndex        =   12
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   5
      Left            =   2820
      TabIndex        =   11
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   4
      Left            =   2280
      TabIndex        =   10
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   3
      Left            =   1740
      TabIndex        =   9
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   2
      Left            =   1200
      TabIndex        =   8
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   1
      Left            =   660
      TabIndex        =   7
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCSwatch UCSwatch1 
      Height          =   450
      Index           =   0
      Left            =   120
      TabIndex        =   6
      Top             =   960
      Width           =   450
      _ExtentX        =   794
      _ExtentY        =   794
   End
   Begin Gadgets.UCEdit UCEdit1 
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   3000
      _ExtentX        =   5292
      _ExtentY        =   661
      Text            =   "hello"
   End
   Begin VB.Label lblInfo 
      Caption         =   "Text: none"
      Height          =   255
      Left            =   3240
      TabIndex        =   1
      Top             =   180
      Width           =   2535
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    LogLine "form load"
    LogLine "UCBadge1: " & UCBadge1.Caption & " " & Hex(UCBadge1.Colour) & " " & UCBadge1.Style
    LogLine "UCBadge2: " & UCBadge2.Caption & " " & Hex(UCBadge2.Colour) & " " & UCBadge2.Style
    LogLine "UCBadge3: " & UCBadge3.Caption & " " & Hex(UCBadge3.Colour)
    LogLine "UCBadge3 shown: " & UCBadge3.Visible & " " & UCBadge3.Enabled
    LogLine "UCEdit1: " & UCEdit1.Text
    LogLine "pictures: " & UCBadge1.HasPicture & " " & UCBadge1.PictureWidth & " " & UCBadge2.HasPicture
    LogLine "TypeOf UCEdit1 Is UCEdit: " & (TypeOf UCEdit1 Is UCEdit)
    UCSwatch1(3).Lit = True
End Sub

Private Sub UCEdit1_Change()
    lblInfo.Caption = "Text: " & UCEdit1
End Sub

' One handler for the ten swatches: each click lights or darkens the one
' clicked, with where the click fell in its own twips.
Private Sub UCSwatch1_Click(Index As Integer, X As Single, Y As Single)
    UCSwatch1(Index).Lit = Not UCSwatch1(Index).Lit
    LogLine "UCSwatch1(" & Index & ") at " & X & "," & Y & ": " & UCSwatch1(Index).Lit
End Sub

' The text typed into UCLabelled1's UCEdit, made upper case on its way.
Private Sub UCLabelled1_Changed(NewText As String)
    NewText = UCase$(NewText)
End Sub

Private Sub cmdDone_Click()
    Dim c As Control, swatches As Integer
    UCEdit1 = "done"
    LogLine "UCEdit1 now: " & UCEdit1.Text & " / " & lblInfo.Caption
    For Each c In Controls
        If TypeOf c Is UCSwatch Then swatches = swatches + 1
    Next
    LogLine "swatches: " & swatches
    LogLine "labelled: " & UCLabelled1.Title
    Unload Me
End Sub
