VERSION 5.00
Begin VB.Form frmMain 
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Nested Hwnd"
   ClientHeight    =   2400
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   4800
   ScaleHeight     =   2400
   ScaleWidth      =   4800
   StartUpPosition =   0  'Manual
   Begin NestedHwnd.UCInner UCInner2 
      Height          =   450
      Left            =   2400
      TabIndex        =   1
      Top             =   150
      Width           =   600
      _ExtentX        =   1058
      _ExtentY        =   794
   End
   Begin NestedHwnd.UCOuter UCOuter1 
      Height          =   900
      Left            =   150
      TabIndex        =   0
      Top             =   150
      Width           =   1800
      _ExtentX        =   3175
      _ExtentY        =   1588
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    LogLine "outer: " & UCOuter1.SameWindow & " " & UCOuter1.InnerReport
    LogLine "inner2: " & UCInner2.SameWindow & " " & UCInner2.ClientSize
End Sub

Private Sub Form_Unload(Cancel As Integer)
    LogLine "unload"
End Sub
