object UCLabelled: TUCLabelled
  Left = 0
  Top = 0
  Width = 200
  Height = 25
  object edtInner: TUCEdit
    Left = 64
    Top = 0
    Width = 136
    Height = 25
    TabOrder = 0
  end
  object lblTitle: TLabel
    Left = 0
    Top = 0
    Width = 60
    Height = 25
    Caption = 'Title'
    AutoSize = False
  end
end
