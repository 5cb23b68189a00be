VERSION 5.00
Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0"; "comdlg32.ocx"
Object = "{5E9E78A0-531B-11CF-91F6-C2863C385E30}#1.0#0"; "MSFLXGRD.OCX"
Object = "{3B7C8863-D78F-101B-B9B5-04021C009402}#1.2#0"; "RICHTX32.OCX"
Object = "{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCT2.OCX"
Object = "{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0"; "TABCTL32.OCX"
Begin VB.Form frmCommon
   Caption         =   "Common Controls"
   ClientHeight    =   7000
   ClientLeft      =   1500
   ClientTop       =   0
   ClientWidth     =   7200
   Begin MSComDlg.CommonDialog dlgFile
      Left            =   6600
      Top             =   4200
      _ExtentX        =   847
      _ExtentY        =   847
      _Version        =   393216
      CancelError     =   -1  'True
      DialogTitle     =   "Pick a file"
      Filter          =   "Text files (*.txt)|*.txt|All files|*"
   End
   Begin MSComctlLib.ImageList imlIcons
      Left            =   6000
      Top             =   4200
      _ExtentX        =   1005
      _ExtentY        =   1005
      BackColor       =   -2147483643
      ImageWidth      =   16
      ImageHeight     =   16
      _Version        =   393216
   End
   Begin VB.CommandButton cmdOpen
      Caption         =   "Open"
      Default         =   -1  'True
      Height          =   375
      Left            =   5400
      TabIndex        =   0
      Top             =   3600
      Width           =   1500
   End
   Begin MSComctlLib.ProgressBar prgDone
      Height          =   300
      Left            =   120
      TabIndex        =   1
      Top             =   120
      Width           =   3000
      _ExtentX        =   5292
      _ExtentY        =   529
      _Version        =   393216
      Appearance      =   1
      Max             =   200
   End
   Begin MSComctlLib.Slider sldLevel
      Height          =   450
      Left            =   120
      TabIndex        =   2
      Top             =   600
      Width           =   3000
      _ExtentX        =   5292
      _ExtentY        =   794
      _Version        =   393216
      Max             =   20
      SelStart        =   5
      Value           =   5
   End
   Begin MSComctlLib.TabStrip tabPages
      Height          =   600
      Left            =   3360
      TabIndex        =   3
      Top             =   120
      Width           =   3600
      _ExtentX        =   6350
      _ExtentY        =   1058
      _Version        =   393216
      BeginProperty Tabs {1EFB6598-857C-11D1-B16A-00C0F0283628}
         NumTabs         =   2
         BeginProperty Tab1 {1EFB659A-857C-11D1-B16A-00C0F0283628}
            Caption         =   "First"
            ImageVarType    =   2
         EndProperty
         BeginProperty Tab2 {1EFB659A-857C-11D1-B16A-00C0F0283628}
            Caption         =   "Second"
            ImageVarType    =   2
         EndProperty
      EndProperty
   End
   Begin MSComctlLib.TreeView tvwKinds
      Height          =   1500
      Left            =   120
      TabIndex        =   4
      Top             =   1200
      Width           =   3000
      _ExtentX        =   5292
      _ExtentY        =   2646
      _Version        =   393217
      Style           =   7
   End
   Begin MSComctlLib.ListView lvwFiles
      Height          =   1500
      Left            =   3360
      TabIndex        =   5
      Top             =   840
      Width           =   3600
      _ExtentX        =   6350
      _ExtentY        =   2646
      View            =   3
      LabelEdit       =   1
      FullRowSelect   =   -1  'True
      _Version        =   393217
      BeginProperty ColumnHeaders {BDD1F052-858B-11D1-B16A-00C0F0283628}
         NumItems        =   2
         BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628}
            Text            =   "Name"
            Object.Width           =   2400
         EndProperty
         BeginProperty ColumnHeader(2) {BDD1F052-858B-11D1-B16A-00C0F0283628}
            SubItemIndex    =   1
            Text            =   "Size"
            Object.Width           =   1000
         EndProperty
      EndProperty
   End
   Begin MSFlexGridLib.MSFlexGrid grdCells
      Height          =   1200
      Left            =   120
      TabIndex        =   6
      Top             =   2880
      Width           =   3000
      _ExtentX        =   5292
      _ExtentY        =   2117
      _Version        =   393216
      Rows            =   4
      Cols            =   3
   End
   Begin RichTextLib.RichTextBox rtfNote
      Height          =   900
      Left            =   3360
      TabIndex        =   7
      Top             =   2520
      Width           =   3600
      _ExtentX        =   6350
      _ExtentY        =   1588
      _Version        =   393217
   End
   Begin MSComctlLib.Toolbar tbrMain
      Height          =   420
      Left            =   3360
      TabIndex        =   9
      Top             =   3480
      Width           =   1900
      _ExtentX        =   3351
      _ExtentY        =   741
      ButtonWidth     =   609
      ButtonHeight    =   582
      _Version        =   393216
      BeginProperty Buttons {66833FE8-8583-11D1-B16A-00C0F0283628}
         NumButtons      =   3
         BeginProperty Button1 {66833FEA-8583-11D1-B16A-00C0F0283628}
            Key             =   "new"
            Object.ToolTipText     =   "New"
         EndProperty
         BeginProperty Button2 {66833FEA-8583-11D1-B16A-00C0F0283628}
            Style           =   3
         EndProperty
         BeginProperty Button3 {66833FEA-8583-11D1-B16A-00C0F0283628}
            Caption         =   "Save"
            Key             =   "save"
         EndProperty
      EndProperty
   End
   Begin MSComCtl2.UpDown updCount
      Height          =   420
      Left            =   120
      TabIndex        =   10
      Top             =   4260
      Width           =   255
      _ExtentX        =   450
      _ExtentY        =   741
      _Version        =   393216
      Value           =   3
      Max             =   10
   End
   Begin VB.DirListBox dirTree
      Height          =   780
      Left            =   600
      TabIndex        =   11
      Top             =   4230
      Width           =   1300
   End
   Begin VB.FileListBox filTree
      Height          =   780
      Left            =   2000
      Pattern         =   "*.txt"
      TabIndex        =   12
      Top             =   4230
      Width           =   1300
   End
   Begin MSComctlLib.ImageCombo cboSites
      Height          =   315
      Left            =   3360
      TabIndex        =   13
      Top             =   4300
      Width           =   1800
      _ExtentX        =   3175
      _ExtentY        =   556
      _Version        =   393216
      Text            =   "pick one"
   End
   Begin TabDlg.SSTab tabBook
      Height          =   1500
      Left            =   120
      TabIndex        =   14
      Top             =   5040
      Width           =   4500
      _ExtentX        =   7938
      _ExtentY        =   2646
      _Version        =   393216
      Tabs            =   2
      TabHeight       =   520
      TabCaption(0)   =   "One"
      Tab(0).ControlEnabled=   -1  'True
      Tab(0).Control(0)=   "lblOne"
      Tab(0).ControlCount=   1
      TabCaption(1)   =   "Two"
      Tab(1).ControlEnabled=   0   'False
      Tab(1).Control(0)=   "txtTwo"
      Tab(1).ControlCount=   1
      Begin VB.TextBox txtTwo
         Height          =   375
         Left            =   -74760
         TabIndex        =   16
         Text            =   "second"
         Top             =   600
         Width           =   1500
      End
      Begin VB.Label lblOne
         Caption         =   "first page"
         Height          =   375
         Left            =   240
         TabIndex        =   15
         Top             =   600
         Width           =   1500
      End
   End
   Begin MSComctlLib.StatusBar sbrInfo
      Align           =   2  'Align Bottom
      Height          =   375
      Left            =   0
      TabIndex        =   8
      Top             =   5025
      Width           =   7200
      _ExtentX        =   12700
      _ExtentY        =   661
      _Version        =   393216
      BeginProperty Panels {8E3867A5-8586-11D1-B16A-00C0F0283628}
         NumPanels       =   2
         BeginProperty Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Object.Width           =   3000
            Text            =   "Ready"
            TextSave        =   "Ready"
         EndProperty
         BeginProperty Panel2 {8E3867AB-8586-11D1-B16A-00C0F0283628}
            Object.Width           =   3000
         EndProperty
      EndProperty
   End
End
Attribute VB_Name = "frmCommon"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' What the program sees of its controls, one line each, into events.txt.
Private Sub Note(ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "\events.txt" For Append As #f
    Print #f, Text
    Close #f
End Sub

Private Sub Form_Load()
    Dim n As Node
    Dim itm As ListItem
    Dim r As Long, c As Long
    Dim f As Integer
    prgDone.Value = 50
    Note "progress " & prgDone.Value & " of " & prgDone.Max
    Note "slider " & sldLevel.Value & " to " & sldLevel.Max
    ' Tabs: two from the form, one added; they count from 1.
    tabPages.Tabs.Add , "third", "Third"
    Note "tabs " & tabPages.Tabs.Count & " " & tabPages.Tabs(3).Caption & _
        " " & tabPages.Tabs("third").Index & " " & tabPages.SelectedItem.Caption
    ' A tree: a root with two children, and a second root before it.
    Set n = tvwKinds.Nodes.Add(, , "fruit", "Fruit")
    tvwKinds.Nodes.Add "fruit", tvwChild, "apple", "Apple"
    tvwKinds.Nodes.Add n, tvwChild, "pear", "Pear"
    tvwKinds.Nodes.Add "fruit", tvwFirst, "nuts", "Nuts"
    n.Expanded = True
    Note "nodes " & tvwKinds.Nodes.Count & " " & n.Children & " " & _
        tvwKinds.Nodes("pear").FullPath & " " & n.Child.Text & " " & _
        tvwKinds.Nodes("apple").Parent.Key
    ' A report: items with a sub-item each; a key given twice is 35602.
    Set itm = lvwFiles.ListItems.Add(, "a", "alpha.txt")
    itm.SubItems(1) = "12"
    lvwFiles.ListItems.Add , "b", "beta.txt"
    lvwFiles.ListItems("b").SubItems(1) = "345"
    lvwFiles.ListItems.Add 1, "z", "zero.txt"
    On Error Resume Next
    lvwFiles.ListItems.Add , "a", "again"
    Note "duplicate key " & Err.Number
    Err.Clear
    ' The statement that raised is left whole, as Resume Next does.
    Note "missing key " & lvwFiles.ListItems("nope").Text
    Note "missing key " & Err.Number
    On Error GoTo 0
    Note "items " & lvwFiles.ListItems.Count & " " & lvwFiles.ListItems(1).Text & _
        " " & lvwFiles.ListItems(2).SubItems(1) & " " & lvwFiles.ColumnHeaders(2).Text & _
        " " & lvwFiles.ColumnHeaders.Count
    For Each itm In lvwFiles.ListItems
        Note "item " & itm.Index & " " & itm.Key & " " & itm.Text
    Next
    ' Sorted by the sub-item, down: the item held follows its place.
    Set itm = lvwFiles.ListItems("z")
    lvwFiles.SortKey = 1
    lvwFiles.SortOrder = lvwDescending
    lvwFiles.Sorted = True
    Note "sorted " & lvwFiles.ListItems(1).Text & " " & itm.Index & " " & lvwFiles.SortKey
    ' The grid: row 0 and column 0 are fixed; TextMatrix is (row, col).
    For r = 0 To grdCells.Rows - 1
        For c = 0 To grdCells.Cols - 1
            grdCells.TextMatrix(r, c) = r & "," & c
        Next
    Next
    grdCells.Row = 2
    grdCells.Col = 1
    Note "grid " & grdCells.Rows & "x" & grdCells.Cols & " " & grdCells.Text & _
        " fixed " & grdCells.FixedRows & " " & grdCells.FixedCols
    rtfNote.Text = "Notes here"
    sbrInfo.Panels(2).Text = "Items: " & lvwFiles.ListItems.Count
    Note "panels " & sbrInfo.Panels.Count & " " & sbrInfo.Panels(1).Text & " / " & _
        sbrInfo.Panels(2).Text
    Note "images " & imlIcons.ListImages.Count
    ' A picture added is drawn at the list's 16 x 16 pixels (HiMetric).
    imlIcons.ListImages.Add , "dot", LoadPicture(App.Path & "\dot.bmp")
    Note "images now " & imlIcons.ListImages.Count & " " & _
        imlIcons.ListImages(1).Picture.Width
    Note "dialog " & dlgFile.DialogTitle & " " & dlgFile.CancelError
    tbrMain.Buttons("save").ToolTipText = "Save it"
    Note "buttons " & tbrMain.Buttons.Count & " " & tbrMain.Buttons(3).Caption & _
        " " & tbrMain.Buttons(3).ToolTipText & " " & tbrMain.Buttons(1).Key
    Note "updown " & updCount.Value & " to " & updCount.Max
    ' A folder with two folders and a text file: the folder list shows
    ' the folders, its Change sets the file list's Path.
    MkDir App.Path & "\tree"
    MkDir App.Path & "\tree\beta"
    MkDir App.Path & "\tree\alpha"
    f = FreeFile
    Open App.Path & "\tree\notes.txt" For Output As #f
    Close #f
    dirTree.Path = App.Path & "\tree"
    cboSites.ComboItems.Add , "g", "gamma"
    cboSites.ComboItems.Add 1, "a", "alpha"
    Note "combo " & cboSites.Text & " " & cboSites.ComboItems.Count & " " & _
        cboSites.ComboItems("g").Index & " " & cboSites.ComboItems(1).Text
    Set cboSites.SelectedItem = cboSites.ComboItems("g")
    Note "combo now " & cboSites.Text & " " & cboSites.SelectedItem.Key
    Note "sstab " & tabBook.Tabs & " " & tabBook.Tab & " " & tabBook.Caption & _
        " " & lblOne.Visible & " " & txtTwo.Visible
    Note "folders " & dirTree.ListCount & " " & Mid$(dirTree.List(0), Len(dirTree.List(-1)) + 2) & _
        " " & filTree.ListCount & " " & filTree.List(0)
End Sub

Private Sub sldLevel_Change()
    prgDone.Value = sldLevel.Value * 10
    Note "slider now " & sldLevel.Value & " progress " & prgDone.Value
End Sub

Private Sub tbrMain_ButtonClick(ByVal Button As MSComctlLib.Button)
    Note "button " & Button.Index & " " & Button.Key
End Sub

Private Sub updCount_Change()
    Note "updown now " & updCount.Value
End Sub

Private Sub dirTree_Change()
    filTree.Path = dirTree.Path
End Sub

Private Sub tabBook_Click(PreviousTab As Integer)
    Note "sstab from " & PreviousTab & " to " & tabBook.Tab & " " & _
        tabBook.TabCaption(tabBook.Tab) & " " & lblOne.Visible & " " & _
        txtTwo.Visible & " " & txtTwo.Left
End Sub

Private Sub lvwFiles_ColumnClick(ByVal ColumnHeader As MSComctlLib.ColumnHeader)
    lvwFiles.SortKey = ColumnHeader.Index - 1
    lvwFiles.SortOrder = lvwAscending
    Note "column " & ColumnHeader.Text & " first " & lvwFiles.ListItems(1).Text
End Sub

Private Sub tabPages_Click()
    Note "tab " & tabPages.SelectedItem.Index & " " & tabPages.SelectedItem.Caption
End Sub

Private Sub tvwKinds_NodeClick(ByVal Node As MSComctlLib.Node)
    Note "node " & Node.Text & " " & Node.Key
End Sub

Private Sub cmdOpen_Click()
    On Error GoTo Cancelled
    dlgFile.FileName = ""
    dlgFile.InitDir = App.Path
    dlgFile.Flags = cdlOFNFileMustExist
    dlgFile.ShowOpen
    Note "open " & dlgFile.FileTitle & " " & dlgFile.FilterIndex
    sbrInfo.Panels(1).Text = dlgFile.FileTitle
    Exit Sub
Cancelled:
    Note "open cancelled " & Err.Number & " " & (Err.Number = cdlCancel)
End Sub

Private Sub Form_Unload(Cancel As Integer)
    Note "bye"
End Sub
