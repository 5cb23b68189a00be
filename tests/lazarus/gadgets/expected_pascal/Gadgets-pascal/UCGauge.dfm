object UCGauge: TUCGauge
  Left = 0
  Top = 0
  Width = 60
  Height = 30
  Color = $00FFFFFF
  ScaleMode = 3
  object lblLevel: TLabel
    Left = 0
    Top = 0
    Width = 10
    Height = 10
    AutoSize = False
    Color = $0000FFFF
    Transparent = False
  end
end
