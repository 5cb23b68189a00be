VERSION 5.00
Begin VB.Form frmTick 
   Caption         =   "Ticker"
   ClientHeight    =   900
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3000
   LinkTopic       =   "Form1"
   ScaleHeight     =   900
   ScaleWidth      =   3000
   StartUpPosition =   0  'Manual
   Begin VB.Timer tmrTick 
      Interval        =   100
      Left            =   120
      Top             =   120
   End
   Begin VB.Timer tmrOther 
      Interval        =   150
      Left            =   600
      Top             =   120
   End
End
Attribute VB_Name = "frmTick"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub tmrTick_Timer()
    ' Every tick fails: the first error's box ends the program once it
    ' is closed, and no tick after it, of this timer or the other, ends
    ' the program first.
    Err.Raise 11
End Sub

Private Sub tmrOther_Timer()
    Err.Raise 5
End Sub
