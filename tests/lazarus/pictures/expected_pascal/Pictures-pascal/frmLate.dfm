object frmLate: TfrmLate
  Left = 200
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  Caption = 'Late'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object lblLate: TLabel
    Left = 8
    Top = 8
    Width = 133
    Height = 17
    Caption = 'Loaded by code'
    AutoSize = False
  end
end
