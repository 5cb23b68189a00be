object frmRange: TfrmRange
  Left = 100
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  Caption = 'Scroll Range'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object vsbGrow: TScrollBar
    Left = 168
    Top = 8
    Width = 17
    Height = 80
    TabOrder = 1
    Kind = sbVertical
    Min = 0
    Max = 100
    Position = 50
    SmallChange = 1
    LargeChange = 1
  end
  object hsbFlip: TScrollBar
    Left = 8
    Top = 8
    Width = 133
    Height = 17
    TabOrder = 0
    Kind = sbHorizontal
    Min = 0
    Max = 10
    Position = 3
    SmallChange = 1
    LargeChange = 1
  end
end
