VERSION 5.00
Begin VB.Form frmMain 
   BackColor       =   &H8000000F&
   Caption         =   "Inventory - Lager"
   ClientHeight    =   4500
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   4500
   ScaleWidth      =   4680
   StartUpPosition =   3  'Windows Default
   Begin VB.Frame fraItem 
      Caption         =   "Item"
      Height          =   1455
      Left            =   120
      TabIndex        =   2
      Top             =   120
      Width           =   4455
      Begin VB.TextBox txtName 
         BeginProperty Font 
            Name            =   "Tahoma"
            Size            =   9.75
            Charset         =   0
            Weight          =   400
            Underline       =   0   'False
            Italic          =   0   'False
            Strikethrough   =   0   'False
         EndProperty
         Height          =   375
         Left            =   1320
         TabIndex        =   3
         Text            =   "Café"
         Top             =   360
         Width           =   2895
      End
      Begin VB.Label lblName 
         Caption         =   "Name:"
         ForeColor       =   &H00FF0000&
         Height          =   255
         Left            =   120
         TabIndex        =   4
         Top             =   420
         Width           =   1095
      End
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&Add"
      Height          =   495
      Index           =   0
      Left            =   120
      TabIndex        =   0
      Top             =   1800
      Width           =   1215
   End
   Begin VB.CommandButton cmdAction 
      Caption         =   "&Remove"
      Height          =   495
      Index           =   1
      Left            =   1440
      TabIndex        =   1
      Top             =   1800
      Width           =   1215
   End
   Begin VB.PictureBox picLogo 
      Height          =   615
      Left            =   3960
      Picture         =   "frmMain.frx":0000
      ScaleHeight     =   555
      ScaleWidth      =   555
      TabIndex        =   5
      Top             =   1800
      Width           =   615
   End
   Begin VB.CommandButton cmdQuit 
      Cancel          =   -1  'True
      Caption         =   "&Quit"
      Height          =   495
      Left            =   3240
      TabIndex        =   8
      Top             =   3600
      Width           =   1215
   End
   Begin VB.ListBox lstItems 
      Height          =   1620
      Left            =   120
      TabIndex        =   6
      Top             =   2400
      Width           =   3000
   End
   Begin VB.Label lblStatus 
      Caption         =   "No articles"
      Height          =   255
      Left            =   3240
      TabIndex        =   7
      Top             =   2400
      Width           =   1335
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
' The stock as a list: a click on a line puts its article in the text
' box; Add and Remove (one handler for the control array) change the
' stock; closing the form saves it.

Private Sub Form_Load()
    txtName.Text = ""
    Me.Caption = "Inventory " & App.Major & "." & App.Minor
    ShowStock
End Sub

Private Sub ShowStock()
    Dim i As Long
    lstItems.Clear
    For i = 1 To ItemCount()
        lstItems.AddItem ItemLine(i)
    Next i
    lblStatus.Caption = lstItems.ListCount & " articles"
End Sub

Private Sub cmdAction_Click(Index As Integer)
    Select Case Index
        Case 0
            AddItem txtName.Text, 1
        Case 1
            RemoveItem txtName.Text
    End Select
    ShowStock
    txtName.Text = ""
    txtName.SetFocus
End Sub

' ListIndex counts from 0, the stock from 1.
Private Sub lstItems_Click()
    If lstItems.ListIndex >= 0 Then
        txtName.Text = ItemName(lstItems.ListIndex + 1)
    End If
End Sub

Private Sub picLogo_Click()
    frmAbout.Show vbModal
End Sub

Private Sub cmdQuit_Click()
    Unload Me
End Sub

Private Sub Form_Unload(Cancel As Integer)
    SaveStock App.Path & "/stock.txt"
End Sub
