object frmPics: TfrmPics
  Left = 100
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  Caption = 'Pictures'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object picShow: TVBPictureBox
    Left = 80
    Top = 8
    Width = 40
    Height = 40
    TabOrder = 0
    BorderStyle = bsSingle
  end
  object imgDot: TImage
    Left = 8
    Top = 8
    Width = 32
    Height = 32
  end
end
