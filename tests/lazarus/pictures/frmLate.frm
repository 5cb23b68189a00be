VERSION 5.00
Begin VB.Form frmLate 
   Caption         =   "Late"
   ClientHeight    =   1500
   ClientLeft      =   3000
   ClientTop       =   1500
   ClientWidth     =   3000
   StartUpPosition =   0  'Manual
   Begin VB.Label lblLate 
      Caption         =   "Loaded by code"
      Height          =   255
      Left            =   120
      Top             =   120
      Width           =   2000
   End
End
Attribute VB_Name = "frmLate"
Option Explicit
