object frmMain: TfrmMain
  Left = 100
  Top = 100
  ClientWidth = 240
  ClientHeight = 100
  Caption = 'Walk Main'
  BorderStyle = bsSingle
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object picBox: TVBPictureBox
    Left = 120
    Top = 8
    Width = 97
    Height = 33
    TabOrder = 1
    BorderStyle = bsSingle
  end
  object cmdGo: TButton
    Left = 8
    Top = 8
    Width = 100
    Height = 25
    TabOrder = 0
    Caption = 'Go'
    OnClick = cmdGoClick
  end
  object lblInfo: TLabel
    Left = 8
    Top = 64
    Width = 200
    Height = 17
    Caption = 'Walks the controls'
    AutoSize = False
  end
end
