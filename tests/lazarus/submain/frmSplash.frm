VERSION 5.00
Begin VB.Form frmSplash 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Splash"
   ClientHeight    =   900
   ClientLeft      =   3000
   ClientTop       =   3000
   ClientWidth     =   3000
   LinkTopic       =   "Form2"
   MaxButton       =   0   'False
   ScaleHeight     =   900
   ScaleWidth      =   3000
   StartUpPosition =   0  'Manual
   Begin VB.Label lblStarting 
      Caption         =   "Starting"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2000
   End
End
Attribute VB_Name = "frmSplash"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
