object frmWrap: TfrmWrap
  Left = 100
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  Caption = 'Wrap Label'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnResize = FormResize
  object lblWrap: TLabel
    Left = 8
    Top = 8
    Width = 30
    Height = 13
    Caption = 'AB CD'
    WordWrap = True
  end
end
