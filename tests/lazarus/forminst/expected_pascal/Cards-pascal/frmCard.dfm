object frmCard: TfrmCard
  Left = 400
  Top = 100
  ClientWidth = 240
  ClientHeight = 100
  Caption = 'Card'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object cmdTell: TButton
    Left = 8
    Top = 8
    Width = 100
    Height = 25
    TabOrder = 0
    Caption = 'Tell'
    OnClick = cmdTellClick
  end
  object lblValue: TLabel
    Left = 8
    Top = 48
    Width = 220
    Height = 25
    Caption = 'blank'
    AutoSize = False
  end
end
