object UCBadge: TUCBadge
  Left = 0
  Top = 0
  Width = 100
  Height = 25
  object lblCaption: TLabel
    Left = 0
    Top = 0
    Width = 100
    Height = 25
    Caption = 'Badge'
    AutoSize = False
    Alignment = taCenter
  end
end
