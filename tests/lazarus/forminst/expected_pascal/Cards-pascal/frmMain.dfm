object frmMain: TfrmMain
  Left = 100
  Top = 100
  ClientWidth = 240
  ClientHeight = 100
  Caption = 'Cards Main'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object cmdDeal: TButton
    Left = 8
    Top = 8
    Width = 100
    Height = 25
    TabOrder = 0
    Caption = 'Deal'
    OnClick = cmdDealClick
  end
  object cmdQuit: TButton
    Left = 120
    Top = 8
    Width = 100
    Height = 25
    TabOrder = 1
    Caption = 'Quit'
    OnClick = cmdQuitClick
  end
end
