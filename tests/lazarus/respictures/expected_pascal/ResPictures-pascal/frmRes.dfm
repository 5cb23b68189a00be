object frmRes: TfrmRes
  Left = 100
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  Caption = 'Resource pictures'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object imgIcon: TImage
    Left = 8
    Top = 8
    Width = 32
    Height = 32
  end
end
