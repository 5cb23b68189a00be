object frmGdi: TfrmGdi
  Left = 100
  Top = 100
  ClientWidth = 320
  ClientHeight = 240
  Caption = 'Gdi Api'
  BorderStyle = bsSingle
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnActivate = FormActivate
  object picCanvas: TVBPictureBox
    Left = 10
    Top = 10
    Width = 180
    Height = 120
    TabOrder = 0
    ScaleMode = 3
    Color = $00FFFFFF
  end
  object lstItems: TListBox
    Left = 200
    Top = 10
    Width = 110
    Height = 80
    TabOrder = 1
  end
  object tmrShown: TTimer
    Left = 0
    Top = 0
    Enabled = False
    Interval = 300
    OnTimer = tmrShownTimer
  end
  object txtLines: TMemo
    Left = 200
    Top = 100
    Width = 110
    Height = 80
    TabOrder = 2
  end
end
