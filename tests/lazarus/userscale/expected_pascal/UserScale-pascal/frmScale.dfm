object frmScale: TfrmScale
  Left = 100
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  Caption = 'User Scale'
  ScaleMode = 0
  ScaleLeft = 10
  ScaleTop = 20
  ScaleWidth = 200
  ScaleHeight = 100
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object cmdQuit: TButton
    Left = 100
    Top = 50
    Width = 80
    Height = 25
    TabOrder = 0
    Caption = 'Quit'
    Cancel = True
    OnClick = cmdQuitClick
  end
end
