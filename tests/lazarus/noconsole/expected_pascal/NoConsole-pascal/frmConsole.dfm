object frmConsole: TfrmConsole
  Left = 100
  Top = 100
  ClientWidth = 240
  ClientHeight = 100
  Caption = 'No Console'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object cmdFail: TButton
    Left = 120
    Top = 8
    Width = 100
    Height = 25
    TabOrder = 1
    Caption = 'Fail'
    OnClick = cmdFailClick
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
end
