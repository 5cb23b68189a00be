VERSION 5.00
Begin VB.Form frmMain 
   Caption         =   "Form units"
   ClientHeight    =   3600
   ClientLeft      =   60
   ClientTop       =   300
   ClientWidth     =   4500
   Begin VB.TextBox Text1 
      Height          =   315
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1500
   End
   Begin VB.Label Label1 
      Caption         =   "L"
      Height          =   255
      Left            =   1800
      Tag             =   "from the form"
      Top             =   120
      Width           =   1500
   End
   Begin VB.CheckBox Check1 
      Caption         =   "Check"
      Height          =   255
      Left            =   120
      TabIndex        =   1
      Top             =   600
      Width           =   1500
   End
   Begin VB.OptionButton Option1 
      Caption         =   "One"
      Height          =   255
      Left            =   120
      TabIndex        =   2
      Top             =   900
      Width           =   1500
   End
   Begin VB.OptionButton Option2 
      Caption         =   "Two"
      Height          =   255
      Left            =   1800
      TabIndex        =   3
      Top             =   900
      Value           =   -1  'True
      Width           =   1500
   End
   Begin VB.ListBox List1 
      Height          =   645
      Left            =   120
      TabIndex        =   4
      Top             =   1200
      Width           =   1500
   End
   Begin VB.ComboBox Combo1 
      Height          =   315
      Left            =   1800
      TabIndex        =   5
      Top             =   1200
      Width           =   1500
   End
   Begin VB.HScrollBar HScroll1 
      Height          =   255
      Left            =   120
      Max             =   50
      TabIndex        =   6
      Top             =   2000
      Width           =   3000
   End
   Begin VB.CommandButton Command1 
      Caption         =   "A"
      Height          =   375
      Index           =   0
      Left            =   120
      TabIndex        =   7
      Top             =   2400
      Width           =   900
   End
   Begin VB.CommandButton Command1 
      Caption         =   "B"
      Height          =   375
      Index           =   1
      Left            =   1080
      TabIndex        =   8
      Top             =   2400
      Width           =   900
   End
   Begin VB.CommandButton Command1 
      Caption         =   "C"
      Height          =   375
      Index           =   2
      Left            =   2040
      TabIndex        =   9
      Top             =   2400
      Width           =   900
   End
   Begin VB.Timer Timer1 
      Interval        =   300
      Left            =   3600
      Top             =   2400
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' The timer runs the checks once the window is up, writes what it sees
' with Module1.Note and closes the program.

Private Clicks As Integer

Private Sub Form_Load()
    Note "main load " & Caption
    Text1 = "abc"
End Sub

Private Sub Command1_Click(Index As Integer)
    Clicks = Clicks + 1
    Note "click " & Index & " " & Command1(Index).Caption
End Sub

Private Sub Timer1_Timer()
    Dim i As Integer
    Timer1.Enabled = False
    Note "timer " & Timer1.Interval
    ' The default properties: Text of a TextBox, Caption of a Label.
    Note "text " & Text1 & " " & Len(Text1.Text)
    Label1 = "L" & 1
    Note "label " & Label1.Caption & " tag " & Label1.Tag
    Text1.Tag = "t1"
    Note "tag " & Text1.Tag
    ' CheckBox Value is 0/1/2, OptionButton Value a Boolean; choosing
    ' Option1 clears Option2 (same container).
    Note "check " & Check1.Value
    Check1.Value = vbChecked
    Note "check " & Check1.Value
    Option1.Value = True
    Note "options " & Option1.Value & " " & Option2
    ' Lists: AddItem with an index inserts there.
    List1.AddItem "b"
    List1.AddItem "a", 0
    List1.AddItem "c"
    List1.RemoveItem 2
    List1.ListIndex = 1
    Note "list " & List1.ListCount & " " & List1.List(0) & " " & List1.Text
    Combo1.AddItem "x"
    Combo1.Text = "typed"
    Note "combo " & Combo1.Text & " " & Combo1.ListCount
    HScroll1.Value = 20
    Note "scroll " & HScroll1.Value & " of " & HScroll1.Max
    ' Twips: 15 to a pixel, so multiples of 15 read back as set.
    Text1.Left = 240
    Text1.Width = 1800
    Note "text1 " & Text1.Left & " " & Text1.Top & " " & Text1.Width
    Text1.Move 300, 450
    Note "moved " & Text1.Left & " " & Text1.Top
    Note "scale " & ScaleWidth & " " & Me.ScaleHeight
    Text1.Font.Bold = True
    Text1.BackColor = vbRed
    Label1.ForeColor = RGB(0, 128, 0)
    Note "font " & Text1.Font.Bold & " " & Text1.BackColor & " " & Label1.ForeColor
    Text1.SelStart = 1
    Text1.SelLength = 1
    Note "sel " & Text1.SelText
    ' Control arrays: the member by its Index; Value = True clicks.
    For i = 0 To 2
        Command1(i).Tag = "m" & i
    Next i
    Command1(2).Value = True
    Note "array " & Command1(1).Caption & " " & Command1(2).Tag & " " & Clicks
    Me.Caption = "Changed"
    Note "caption " & frmMain.Caption
    Print "printed"; 1
    Cls
    ' Another form: made when first used (its Form_Load runs then).
    frmOther.Label1.Caption = "set from main"
    frmOther.Counter = 5
    frmOther.Bump 2
    Note "other " & frmOther.Counter & " " & frmOther.Label1.Caption
    frmOther.Show
    Note "other visible " & frmOther.Visible
    Unload frmOther
    Unload Me
End Sub

Private Sub Form_Unload(Cancel As Integer)
    Note "main unload"
End Sub
