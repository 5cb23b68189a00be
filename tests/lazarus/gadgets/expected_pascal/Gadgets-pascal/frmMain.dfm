object frmMain: TfrmMain
  Left = 100
  Top = 100
  ClientWidth = 400
  ClientHeight = 200
  Caption = 'Gadgets'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object UCLabelled1: TUCLabelled
    Left = 8
    Top = 160
    Width = 200
    Height = 25
    TabOrder = 15
  end
  object UCGauge1: TUCGauge
    Left = 324
    Top = 112
    Width = 60
    Height = 30
    TabOrder = 16
  end
  object cmdDone: TButton
    Left = 296
    Top = 160
    Width = 89
    Height = 25
    TabOrder = 1
    Caption = '&Done'
    OnClick = cmdDoneClick
  end
  object UCBadge3: TUCBadge
    Left = 216
    Top = 112
    Width = 100
    Height = 25
    Enabled = False
    Visible = False
    TabOrder = 4
    VBProperties = 'Caption=S:Wrong'#10'Colour=S:red'#10
  end
  object UCBadge2: TUCBadge
    Left = 112
    Top = 112
    Width = 100
    Height = 25
    TabOrder = 3
  end
  object UCBadge1: TUCBadge
    Left = 8
    Top = 112
    Width = 100
    Height = 25
    TabOrder = 2
    VBProperties = 'Caption=S:Saved'#10'Picture=P:424D660000000000000036000000280000000400000004000000010018000000000030000000C40E0000C40E000000000000000000000000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF0000FF'#10'Colour=N:65280'#10'Style=N:1'#10
  end
  object UCSwatch1_9: TUCSwatch
    Left = 332
    Top = 64
    Width = 30
    Height = 30
    Tag = 9
    TabOrder = 14
  end
  object UCSwatch1_8: TUCSwatch
    Left = 296
    Top = 64
    Width = 30
    Height = 30
    Tag = 8
    TabOrder = 13
  end
  object UCSwatch1_7: TUCSwatch
    Left = 260
    Top = 64
    Width = 30
    Height = 30
    Tag = 7
    TabOrder = 12
  end
  object UCSwatch1_6: TUCSwatch
    Left = 224
    Top = 64
    Width = 30
    Height = 30
    Tag = 6
    TabOrder = 11
  end
  object UCSwatch1_5: TUCSwatch
    Left = 188
    Top = 64
    Width = 30
    Height = 30
    Tag = 5
    TabOrder = 10
  end
  object UCSwatch1_4: TUCSwatch
    Left = 152
    Top = 64
    Width = 30
    Height = 30
    Tag = 4
    TabOrder = 9
  end
  object UCSwatch1_3: TUCSwatch
    Left = 116
    Top = 64
    Width = 30
    Height = 30
    Tag = 3
    TabOrder = 8
  end
  object UCSwatch1_2: TUCSwatch
    Left = 80
    Top = 64
    Width = 30
    Height = 30
    Tag = 2
    TabOrder = 7
  end
  object UCSwatch1_1: TUCSwatch
    Left = 44
    Top = 64
    Width = 30
    Height = 30
    Tag = 1
    TabOrder = 6
  end
  object UCSwatch1_0: TUCSwatch
    Left = 8
    Top = 64
    Width = 30
    Height = 30
    Tag = 0
    TabOrder = 5
  end
  object UCEdit1: TUCEdit
    Left = 8
    Top = 8
    Width = 200
    Height = 25
    TabOrder = 0
    VBProperties = 'Text=S:hello'#10
  end
  object lblInfo: TLabel
    Left = 216
    Top = 12
    Width = 169
    Height = 17
    Caption = 'Text: none'
    AutoSize = False
  end
end
