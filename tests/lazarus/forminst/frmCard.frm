VERSION 5.00
Begin VB.Form frmCard 
   Caption         =   "Card"
   ClientHeight    =   1500
   ClientLeft      =   6000
   ClientTop       =   1500
   ClientWidth     =   3600
   LinkTopic       =   "Form2"
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   Begin VB.CommandButton cmdTell 
      Caption         =   "Tell"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
   Begin VB.Label lblValue 
      Caption         =   "blank"
      Height          =   375
      Left            =   120
      TabIndex        =   1
      Top             =   720
      Width           =   3300
   End
End
Attribute VB_Name = "frmCard"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' How many cards a deck asks for (all instances share the module's
' variables here).
Public Asked As Integer

' Raised on the instance clicked: only code holding that instance
' WithEvents hears it.
Public Event Told(ByVal Text As String)

' Me is the instance the code runs on: each New card loads apart.
Private Sub Form_Load()
    LogLine "Load " & Caption
End Sub

' Called on an instance: Me is that card, placed apart from the others.
Public Sub Fill(ByVal Title As String, ByVal Value As String)
    Caption = Title
    Top = 2000 * Val(Value)
    lblValue.Caption = Value
End Sub

Public Function Describe() As String
    Describe = Caption & "=" & lblValue.Caption
End Function

' Clicked on one card: its own caption and label.
Private Sub cmdTell_Click()
    LogLine "Tell " & Describe()
    RaiseEvent Told(Describe())
End Sub
