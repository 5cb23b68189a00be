VERSION 5.00
Begin VB.Form frmMain 
   Caption         =   "Cards Main"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3600
   LinkTopic       =   "Form1"
   ScaleHeight     =   1500
   ScaleWidth      =   3600
   Begin VB.CommandButton cmdDeal 
      Caption         =   "Deal"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
   Begin VB.CommandButton cmdQuit 
      Caption         =   "Quit"
      Height          =   375
      Left            =   1800
      TabIndex        =   1
      Top             =   120
      Width           =   1500
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private mDeck As CDeck
' A form may hold a form WithEvents too.
Private WithEvents mSecond As frmCard

Private Sub cmdDeal_Click()
    Dim first As New frmCard
    ' As New: made on first use (here by Load), a card apart from the
    ' default frmCard.
    Load first
    first.Fill "Card One", "1"
    first.Show
    Set mSecond = New frmCard
    With mSecond
        .Fill "Card Two", "2"
        .lblValue.Caption = .lblValue.Caption & "2"
        .Show
    End With
    LogLine first.Describe() & " " & mSecond.Describe()
    ' The default instance is neither of them.
    LogLine "Default " & frmCard.Caption & " " & frmCard.lblValue.Caption
    Unload frmCard
    Set mDeck = New CDeck
    mDeck.Deal "Card Three", "3"
    LogLine mDeck.Card.Caption & " asked " & mDeck.Card.Asked
    mDeck.Target = mSecond.lblValue
    LogLine "Second " & mSecond.lblValue.Caption
    With New frmCard
        .Fill "Card Four", "4"
        .Show
        LogLine "With New " & .Describe()
    End With
    Unload first
    Set first = Nothing
End Sub

Private Sub mSecond_Told(ByVal Text As String)
    LogLine "Main heard " & Text
End Sub

' The fourth card has no variable left: End closes every form.
Private Sub cmdQuit_Click()
    End
End Sub
