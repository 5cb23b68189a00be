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
Private Queries As Integer
Private WithEvents Counter As CCounter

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
    Dim Button As CommandButton
    Dim Ctl As Control, Edits As Integer
    ' Under Xvfb the window may take seconds to come up.
    If Not Visible Then Exit Sub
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
    List1.ItemData(List1.NewIndex) = 42
    Note "newindex " & List1.NewIndex
    List1.AddItem "c"
    List1.RemoveItem 2
    List1.ListIndex = 1
    Note "list " & List1.ListCount & " " & List1.List(0) & " " & List1.Text
    Note "itemdata " & List1.ItemData(0) & " " & List1.Selected(1)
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
    ' Controls passed to parameters and held in variables of their class.
    Pick Text1, Command1(0)
    Set Button = Command1(1)
    Note "button " & Button.Caption & " " & (Button Is Nothing)
    ' A form's Controls; TypeOf tells their classes.
    For Each Ctl In Controls
        If TypeOf Ctl Is TextBox Then Edits = Edits + 1
    Next
    Note "controls " & Edits & " " & (Me.Controls.Count > 10)
    ' Which control has the focus depends on the window manager: only used.
    Set Ctl = Screen.ActiveControl
    If Not Ctl Is Nothing Then Ctl.Tag = "active"
    ' Control arrays: the member by its Index; Value = True clicks.
    For i = 0 To 2
        Command1(i).Tag = "m" & i
    Next i
    Command1(2).Value = True
    Note "array " & Command1(1).Caption & " " & Command1(2).Tag & " " & Clicks
    Note "count " & Command1.Count & " " & Command1.LBound & " " & Command1.UBound
    ' Load makes a member like the first one, hidden, with its handler.
    Load Command1(3)
    Command1(3).Caption = "D"
    Command1(3).Value = True
    Note "loaded " & Command1.Count & " " & Command1(3).Visible & " " & Command1(3).Width
    Unload Command1(3)
    Note "unloaded " & Command1.UBound
    Clipboard.Clear
    Clipboard.SetText "clip"
    Label1.Alignment = 1
    Note "clipboard " & Clipboard.GetText & " " & Label1.Alignment
    Screen.MousePointer = vbHourglass
    Note "pointer " & Screen.MousePointer
    Screen.MousePointer = vbDefault
    With Text1
        .Text = "with"
        .Font.Italic = True
        Note "with " & .Text & " " & .Font.Italic & " " & Len(.Text)
    End With
    DoEvents
    ' A class's events reach the form through its WithEvents variable.
    Set Counter = New CCounter
    Counter.Add 2
    Counter.Add 3
    Set Counter = Nothing
    MarkMain "marked"
    Note "marked " & Text1 & " " & Command1(0).Caption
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
    ' The first Unload is refused by QueryUnload; UnloadMode 1 is
    ' vbFormCode (an Unload statement).
    Unload Me
    Note "still here " & Me.Visible
    Unload Me
End Sub

Private Sub Counter_Changed(ByVal Total As Long)
    Note "counter " & Total
End Sub

Private Sub Pick(t As TextBox, c As Control)
    t.SelStart = 0
    t.SelLength = 2
    c.Visible = True
    Note "pick " & t.SelText & " " & c.Visible & " " & t
End Sub

Private Sub Form_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    Queries = Queries + 1
    Note "query " & Queries & " mode " & UnloadMode
    If Queries = 1 Then Cancel = 1
End Sub

Private Sub Form_Unload(Cancel As Integer)
    Note "main unload"
End Sub
