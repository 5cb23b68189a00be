object frmSplash: TfrmSplash
  Left = 200
  Top = 200
  ClientWidth = 200
  ClientHeight = 60
  Caption = 'Splash'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object lblStarting: TLabel
    Left = 8
    Top = 8
    Width = 133
    Height = 25
    Caption = 'Starting'
    AutoSize = False
  end
end
