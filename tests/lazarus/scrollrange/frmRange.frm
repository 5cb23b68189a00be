VERSION 5.00
Begin VB.Form frmRange 
   Caption         =   "Scroll Range"
   ClientHeight    =   1500
   ClientLeft      =   1500
   ClientTop       =   1500
   ClientWidth     =   3000
   LinkTopic       =   "Form1"
   ScaleHeight     =   1500
   ScaleWidth      =   3000
   StartUpPosition =   0  'Manual
   Begin VB.VScrollBar vsbGrow 
      Height          =   1200
      Left            =   2520
      Max             =   100
      TabIndex        =   1
      Top             =   120
      Value           =   50
      Width           =   255
   End
   Begin VB.HScrollBar hsbFlip 
      Height          =   255
      Left            =   120
      Max             =   0
      Min             =   10
      TabIndex        =   0
      Top             =   120
      Value           =   7
      Width           =   2000
   End
End
Attribute VB_Name = "frmRange"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' Min is the value at a bar's top or left end and Max at the other, in
' either order. Setting Min or Max moves Value into the new range; only
' setting Value outside it is an error (380).
Private Sub Form_Load()
    Dim f As Integer
    f = FreeFile
    Open App.Path & "\range.txt" For Output As #f
    ' Designed reversed: 10 at the left, 0 at the right.
    Print #f, "flip"; hsbFlip.Min; hsbFlip.Max; hsbFlip.Value
    ' Max below Min, as a Resize that computes it from sizes may set it:
    ' the bar turns round and Value 50 comes to the nearest end, 0.
    vsbGrow.Max = -20
    Print #f, "max"; vsbGrow.Min; vsbGrow.Max; vsbGrow.Value
    vsbGrow.Value = -5
    Print #f, "value"; vsbGrow.Value
    On Error Resume Next
    vsbGrow.Value = 5
    Print #f, "outside"; Err.Number; vsbGrow.Value
    On Error GoTo 0
    ' Min below Max again: the bar is in order, Value -5 comes to -20.
    vsbGrow.Min = -30
    Print #f, "min"; vsbGrow.Min; vsbGrow.Max; vsbGrow.Value
    hsbFlip.Min = 0
    hsbFlip.Max = 10
    Print #f, "order"; hsbFlip.Min; hsbFlip.Max; hsbFlip.Value
    Close #f
End Sub
