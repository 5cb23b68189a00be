object frmDraw: TfrmDraw
  Left = 100
  Top = 100
  ClientWidth = 400
  ClientHeight = 300
  Caption = 'Drawing'
  Color = $00C0C0C0
  AutoRedraw = True
  BorderStyle = bsSingle
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnResize = FormResize
  OnClick = FormClick
  object picPix: TVBPictureBox
    Left = 8
    Top = 8
    Width = 120
    Height = 100
    TabOrder = 0
    AutoRedraw = True
    ScaleMode = 3
    Color = $00FFFFFF
  end
  object picUser: TVBPictureBox
    Left = 140
    Top = 8
    Width = 100
    Height = 100
    TabOrder = 1
    AutoRedraw = True
    Color = $00FFFFFF
  end
  object picPaint: TVBPictureBox
    Left = 260
    Top = 8
    Width = 100
    Height = 100
    TabOrder = 2
    Color = $00FFFFFF
    OnPaint = picPaintPaint
  end
  object shpBox: TVBShape
    Left = 8
    Top = 120
    Width = 60
    Height = 40
    FillStyle = 0
    BorderStyle = 0
    FillColor = $000000FF
  end
  object linMark: TVBLine
    X1 = 140
    Y1 = 140
    X2 = 240
    Y2 = 140
    BorderWidth = 3
    BorderColor = $00FF0000
  end
end
