VERSION 5.00
Begin VB.Form frmMain 
   BackColor       =   &H8000000F&
   Caption         =   "Inventory - Lager"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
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
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    txtName.Text = ""
    Me.Caption = "Inventory " & App.Major & "." & App.Minor
End Sub

Private Sub cmdAction_Click(Index As Integer)
    Dim Article As CItem
    Set Article = New CItem
    Article.Name = txtName.Text
    Article.Count = 1
    If Not Article.IsValid Then Exit Sub
    Select Case Index
        Case 0
            AddItem Article.Name, Article.Count
        Case 1
            RemoveItem Article.Name
    End Select
End Sub

Private Sub picLogo_Click()
    frmAbout.Show vbModal
End Sub
