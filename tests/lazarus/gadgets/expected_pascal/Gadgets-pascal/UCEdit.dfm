object UCEdit: TUCEdit
  Left = 0
  Top = 0
  Width = 200
  Height = 25
  object cmdClear: TButton
    Left = 168
    Top = 0
    Width = 32
    Height = 25
    TabOrder = 1
    Caption = 'X'
    OnClick = cmdClearClick
  end
  object txtValue: TEdit
    Left = 0
    Top = 0
    Width = 168
    Height = 25
    TabOrder = 0
    AutoSize = False
    OnChange = txtValueChange
  end
end
