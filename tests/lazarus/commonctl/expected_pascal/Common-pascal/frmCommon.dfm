object frmCommon: TfrmCommon
  Left = 100
  Top = 0
  ClientWidth = 480
  ClientHeight = 467
  Caption = 'Common Controls'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnClose = FormClose
  object dlgFile: TVBCommonDialog
    Left = 440
    Top = 280
    DialogTitle = 'Pick a file'
    Filter = 'Text files (*.txt)|*.txt|All files|*'
    CancelError = True
  end
  object imlIcons: TImageList
    Left = 400
    Top = 280
    Width = 16
    Height = 16
  end
  object cmdOpen: TButton
    Left = 360
    Top = 240
    Width = 100
    Height = 25
    TabOrder = 0
    Caption = 'Open'
    Default = True
    OnClick = cmdOpenClick
  end
  object prgDone: TProgressBar
    Left = 8
    Top = 8
    Width = 200
    Height = 20
    TabOrder = 1
    Min = 0
    Max = 200
  end
  object sldLevel: TTrackBar
    Left = 8
    Top = 40
    Width = 200
    Height = 30
    TabOrder = 2
    Min = 0
    Max = 20
    Position = 5
    Frequency = 1
    LineSize = 1
    PageSize = 5
    OnChange = sldLevelChange
  end
  object tabPages: TTabControl
    Left = 224
    Top = 8
    Width = 240
    Height = 40
    TabOrder = 3
    Tabs.Strings = (
      'First'
      'Second')
    TabIndex = 0
    OnChange = tabPagesChange
  end
  object tvwKinds: TTreeView
    Left = 8
    Top = 80
    Width = 200
    Height = 100
    TabOrder = 4
    OnSelectionChanged = tvwKindsSelectionChanged
  end
  object lvwFiles: TListView
    Left = 224
    Top = 56
    Width = 240
    Height = 100
    TabOrder = 5
    ViewStyle = vsReport
    ReadOnly = True
    RowSelect = True
    Columns = <
      item
        Caption = 'Name'
        Width = 160
      end
      item
        Caption = 'Size'
        Width = 67
      end>
    OnColumnClick = lvwFilesColumnClick
  end
  object grdCells: TStringGrid
    Left = 8
    Top = 192
    Width = 200
    Height = 80
    TabOrder = 6
    RowCount = 4
    ColCount = 3
    FixedRows = 1
    FixedCols = 1
    DefaultRowHeight = 16
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goSmoothScroll]
  end
  object rtfNote: TMemo
    Left = 224
    Top = 168
    Width = 240
    Height = 60
    TabOrder = 7
  end
  object tbrMain: TVBToolbar
    Left = 224
    Top = 232
    Width = 127
    Height = 28
    TabOrder = 9
    Align = alNone
    ShowCaptions = True
    ButtonData.Strings = (
      'new'#9''#9'0'#9'New'
      ''#9''#9'3'#9''
      'save'#9'Save'#9'0'#9'')
    OnButtonClick = tbrMainButtonClick
  end
  object updCount: TUpDown
    Left = 8
    Top = 284
    Width = 17
    Height = 28
    TabOrder = 10
    Min = 0
    Max = 10
    Position = 3
    Increment = 1
    OnClick = updCountClick
  end
  object dirTree: TVBDirListBox
    Left = 40
    Top = 282
    Width = 87
    Height = 52
    TabOrder = 11
    OnPathChange = dirTreePathChange
  end
  object filTree: TFileListBox
    Left = 133
    Top = 282
    Width = 87
    Height = 52
    TabOrder = 12
    Mask = '*.txt'
  end
  object cboSites: TComboBox
    Left = 224
    Top = 287
    Width = 120
    Height = 21
    TabOrder = 13
    AutoSize = False
    Text = 'pick one'
  end
  object tabBook: TVBSSTab
    Left = 8
    Top = 336
    Width = 300
    Height = 100
    TabOrder = 14
    Tabs.Strings = (
      'One'
      'Two')
    TabControls.Strings = (
      '0=lblOne'
      '1=txtTwo')
    OnChange = tabBookChange
    object txtTwo: TEdit
      Left = -4984
      Top = 40
      Width = 100
      Height = 25
      TabOrder = 0
      AutoSize = False
      Text = 'second'
    end
    object lblOne: TLabel
      Left = 16
      Top = 40
      Width = 100
      Height = 25
      Caption = 'first page'
      AutoSize = False
    end
  end
  object sbrInfo: TStatusBar
    Left = 0
    Top = 335
    Width = 480
    Height = 25
    TabOrder = 8
    Align = alBottom
    SimplePanel = False
    Panels = <
      item
        Text = 'Ready'
        Width = 200
      end
      item
        Width = 200
      end>
  end
end
