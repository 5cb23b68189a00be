object frmGreet: TfrmGreet
  Left = 100
  Top = 100
  ClientWidth = 300
  ClientHeight = 100
  Caption = 'Greeter'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object cmdDivide: TButton
    Left = 104
    Top = 64
    Width = 89
    Height = 25
    TabOrder = 1
    Caption = 'D&ivide'
    OnClick = cmdDivideClick
  end
  object cmdDone: TButton
    Left = 200
    Top = 64
    Width = 89
    Height = 25
    TabOrder = 0
    Caption = '&Done'
    OnClick = cmdDoneClick
  end
  object lblGreeting: TLabel
    Left = 8
    Top = 8
    Width = 281
    Height = 17
    Caption = 'Nobody yet'
    AutoSize = False
  end
end
