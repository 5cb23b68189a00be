VERSION 5.00
Begin VB.Form frmControls 
   Caption         =   "Controls @ Grüße – 1"
   ClientHeight    =   4500
   ClientLeft      =   750
   ClientTop       =   750
   ClientWidth     =   6000
   ScaleHeight     =   300
   ScaleMode       =   3  'Pixel
   ScaleWidth      =   400
   StartUpPosition =   0  'Manual
   Begin VB.Label lblName 
      Caption         =   "Name:"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   150
      Width           =   900
   End
   Begin VB.TextBox txtName 
      Height          =   315
      Left            =   1080
      TabIndex        =   1
      Text            =   "Anna"
      Top             =   120
      Width           =   2100
   End
   Begin VB.TextBox txtNotes 
      Height          =   900
      Left            =   120
      MultiLine       =   -1  'True
      ScrollBars      =   2  'Vertical
      TabIndex        =   2
      Text            =   "Notes"
      Top             =   540
      Width           =   3060
   End
   Begin VB.CheckBox chkActive 
      Caption         =   "Active"
      Height          =   300
      Left            =   120
      TabIndex        =   3
      Top             =   1560
      Value           =   1  'Checked
      Width           =   1500
   End
   Begin VB.Frame fraSize 
      Caption         =   "Size"
      Height          =   1200
      Left            =   3360
      TabIndex        =   4
      Top             =   120
      Width           =   2520
      Begin VB.OptionButton optSize 
         Caption         =   "Large"
         Height          =   300
         Index           =   1
         Left            =   120
         TabIndex        =   6
         Top             =   720
         Value           =   -1  'True
         Width           =   2000
      End
      Begin VB.OptionButton optSize 
         Caption         =   "Small"
         Height          =   300
         Index           =   0
         Left            =   120
         TabIndex        =   5
         Top             =   300
         Width           =   2000
      End
   End
   Begin VB.ListBox lstItems 
      Height          =   1200
      Left            =   120
      TabIndex        =   7
      Top             =   2040
      Width           =   1800
   End
   Begin VB.ComboBox cboKind 
      Height          =   315
      Left            =   2040
      Style           =   2  'Dropdown List
      TabIndex        =   8
      Top             =   2040
      Width           =   1500
   End
   Begin VB.HScrollBar hsbLevel 
      Height          =   255
      LargeChange     =   5
      Left            =   2040
      Max             =   10
      TabIndex        =   9
      Top             =   2520
      Value           =   3
      Width           =   1500
   End
   Begin VB.PictureBox picBox 
      Height          =   900
      Left            =   3720
      ScaleHeight     =   56
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   140
      TabIndex        =   10
      Top             =   1560
      Width           =   2160
      Begin VB.Label lblInside 
         Caption         =   "inside"
         Height          =   300
         Left            =   120
         TabIndex        =   11
         Top             =   120
         Width           =   1500
      End
   End
   Begin VB.Timer tmrStart 
      Interval        =   300
      Left            =   5400
      Top             =   3840
   End
   Begin VB.Shape shpDot 
      FillColor       =   &H000000FF&
      FillStyle       =   0  'Solid
      Height          =   450
      Left            =   4200
      Shape           =   3  'Circle
      Top             =   2640
      Width           =   450
   End
   Begin VB.Line linRule 
      BorderColor     =   &H00808080&
      X1              =   120
      X2              =   5880
      Y1              =   3360
      Y2              =   3360
   End
   Begin VB.Image imgLogo 
      Height          =   480
      Left            =   120
      Top             =   3600
      Width           =   480
   End
   Begin VB.OLE oleDoc 
      Height          =   600
      Left            =   840
      TabIndex        =   12
      Top             =   3600
      Width           =   1500
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
         Shortcut        =   ^Q
      End
   End
End
Attribute VB_Name = "frmControls"
