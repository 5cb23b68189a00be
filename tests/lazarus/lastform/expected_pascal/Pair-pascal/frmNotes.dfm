object frmNotes: TfrmNotes
  Left = 200
  Top = 240
  ClientWidth = 240
  ClientHeight = 100
  Caption = 'Pair Notes'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnCloseQuery = FormCloseQuery
  OnClose = FormClose
  OnDestroy = FormDestroy
  object cmdBack: TButton
    Left = 120
    Top = 8
    Width = 100
    Height = 25
    TabOrder = 1
    Caption = 'Back'
    OnClick = cmdBackClick
  end
  object cmdCount: TButton
    Left = 8
    Top = 8
    Width = 100
    Height = 25
    TabOrder = 0
    Caption = 'Count'
    OnClick = cmdCountClick
  end
end
