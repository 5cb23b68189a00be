object frmMain: TfrmMain
  Left = 100
  Top = 100
  ClientWidth = 320
  ClientHeight = 160
  Caption = 'Nested Hwnd'
  BorderStyle = bsSingle
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnClose = FormClose
  object UCInner2: TUCInner
    Left = 160
    Top = 10
    Width = 40
    Height = 30
    TabOrder = 1
  end
  object UCOuter1: TUCOuter
    Left = 10
    Top = 10
    Width = 120
    Height = 60
    TabOrder = 0
  end
end
