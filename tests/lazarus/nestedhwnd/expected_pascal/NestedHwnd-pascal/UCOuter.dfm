object UCOuter: TUCOuter
  Left = 0
  Top = 0
  Width = 120
  Height = 60
  Color = $00FF0000
  object inrInside: TUCInner
    Left = 20
    Top = 20
    Width = 40
    Height = 30
    TabOrder = 0
  end
end
