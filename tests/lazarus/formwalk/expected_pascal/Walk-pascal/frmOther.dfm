object frmOther: TfrmOther
  Left = 400
  Top = 100
  ClientWidth = 240
  ClientHeight = 100
  Caption = 'Walk Other'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object txtName: TEdit
    Left = 8
    Top = 8
    Width = 133
    Height = 25
    TabOrder = 0
    AutoSize = False
  end
  object lblName: TLabel
    Left = 8
    Top = 40
    Width = 133
    Height = 17
    Caption = 'Name'
    AutoSize = False
  end
end
