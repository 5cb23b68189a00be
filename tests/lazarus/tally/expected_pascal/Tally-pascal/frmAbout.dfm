object frmAbout: TfrmAbout
  Left = 200
  Top = 200
  ClientWidth = 240
  ClientHeight = 100
  Caption = 'About Tally'
  BorderStyle = bsDialog
  BorderIcons = [biSystemMenu]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object cmdClose: TButton
    Left = 160
    Top = 64
    Width = 67
    Height = 25
    TabOrder = 0
    Caption = 'Close'
    Default = True
    OnClick = cmdCloseClick
  end
  object lblInfo: TLabel
    Left = 8
    Top = 8
    Width = 220
    Height = 33
    Caption = 'Nothing yet'
    AutoSize = False
  end
end
