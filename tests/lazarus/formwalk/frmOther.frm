VERSION 5.00
Begin VB.Form frmOther 
   Caption         =   "Walk Other"
   ClientHeight    =   1500
   ClientLeft      =   6000
   ClientTop       =   1500
   ClientWidth     =   3600
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   StartUpPosition =   0  'Manual
   Begin VB.TextBox txtName 
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2000
   End
   Begin VB.Label lblName 
      Caption         =   "Name"
      Height          =   255
      Left            =   120
      TabIndex        =   1
      Top             =   600
      Width           =   2000
   End
End
Attribute VB_Name = "frmOther"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Public Held As Control

Public Sub Greet(ByVal f As Integer)
    Print #f, "Hello from "; Caption
End Sub
