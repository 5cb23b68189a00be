object frmControls: TfrmControls
  Left = 50
  Top = 50
  ClientWidth = 400
  ClientHeight = 300
  Caption = 'Controls @ Gr'#252#223'e '#8211' 1'
  Position = poDesigned
  Menu = MainMenu1
  PixelsPerInch = 96
  TextHeight = 13
  OnClose = FormClose
  object lblName: TLabel
    Left = 8
    Top = 10
    Width = 60
    Height = 17
    Caption = 'Name:'
    AutoSize = False
  end
  object txtName: TEdit
    Left = 72
    Top = 8
    Width = 140
    Height = 21
    TabOrder = 0
    AutoSize = False
    Text = 'Anna'
  end
  object txtNotes: TMemo
    Left = 8
    Top = 36
    Width = 204
    Height = 60
    TabOrder = 1
    Lines.Strings = (
      'Notes')
    ScrollBars = ssVertical
  end
  object chkActive: TCheckBox
    Left = 8
    Top = 104
    Width = 100
    Height = 20
    TabOrder = 2
    Caption = 'Active'
    Checked = True
  end
  object fraSize: TGroupBox
    Left = 224
    Top = 8
    Width = 168
    Height = 80
    TabOrder = 3
    Caption = 'Size'
    object optSize_1: TRadioButton
      Left = 8
      Top = 48
      Width = 133
      Height = 20
      Tag = 1
      TabOrder = 1
      Caption = 'Large'
      Checked = True
    end
    object optSize_0: TRadioButton
      Left = 8
      Top = 20
      Width = 133
      Height = 20
      Tag = 0
      TabOrder = 0
      Caption = 'Small'
    end
  end
  object lstItems: TListBox
    Left = 8
    Top = 136
    Width = 120
    Height = 80
    TabOrder = 4
  end
  object cboKind: TComboBox
    Left = 136
    Top = 136
    Width = 100
    Height = 21
    TabOrder = 5
    Style = csDropDownList
  end
  object hsbLevel: TScrollBar
    Left = 136
    Top = 168
    Width = 100
    Height = 17
    TabOrder = 6
    Kind = sbHorizontal
    Min = 0
    Max = 10
    Position = 3
    SmallChange = 1
    LargeChange = 5
  end
  object picBox: TVBPictureBox
    Left = 248
    Top = 104
    Width = 144
    Height = 60
    TabOrder = 7
    BorderStyle = bsSingle
    ScaleMode = 3
    object lblInside: TLabel
      Left = 8
      Top = 8
      Width = 100
      Height = 20
      Caption = 'inside'
      AutoSize = False
    end
  end
  object tmrStart: TTimer
    Left = 360
    Top = 256
    Interval = 300
    OnTimer = tmrStartTimer
  end
  object shpDot: TVBShape
    Left = 280
    Top = 176
    Width = 30
    Height = 30
    VBShape = 3
    FillStyle = 0
    FillColor = $000000FF
  end
  object linRule: TVBLine
    X1 = 8
    Y1 = 224
    X2 = 392
    Y2 = 224
    BorderColor = $00808080
  end
  object imgLogo: TImage
    Left = 8
    Top = 240
    Width = 32
    Height = 32
  end
  object oleDoc: TPanel
    Left = 56
    Top = 240
    Width = 100
    Height = 40
    TabOrder = 8
    BevelOuter = bvNone
    Caption = ''
  end
  object MainMenu1: TMainMenu
    object mnuFile: TMenuItem
      Caption = '&File'
      object mnuFileExit: TMenuItem
        Caption = 'E&xit'
        ShortCut = 16465
        OnClick = mnuFileExitClick
      end
    end
  end
end
