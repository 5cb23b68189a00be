object frmAbout: TfrmAbout
  Left = 3
  Top = 22
  ClientWidth = 250
  ClientHeight = 120
  Caption = 'About Inventory'
  BorderStyle = bsDialog
  BorderIcons = [biSystemMenu]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object cmdOK: TButton
    Left = 168
    Top = 88
    Width = 73
    Height = 25
    TabOrder = 0
    Caption = 'OK'
    Default = True
    OnClick = cmdOKClick
  end
  object lblInfo: TLabel
    Left = 8
    Top = 8
    Width = 233
    Height = 41
    Caption = 'Don''t panic: "Inventory" 1.0'
    AutoSize = False
  end
end
