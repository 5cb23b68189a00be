object frmWin: TfrmWin
  Left = 100
  Top = 100
  ClientWidth = 320
  ClientHeight = 240
  Caption = 'Win Api'
  BorderStyle = bsSingle
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnActivate = FormActivate
  object fraHost: TGroupBox
    Left = 160
    Top = 10
    Width = 150
    Height = 150
    TabOrder = 1
    Caption = 'Host'
  end
  object picMoved: TVBPictureBox
    Left = 10
    Top = 20
    Width = 80
    Height = 40
    TabOrder = 0
    Color = $000000FF
  end
  object tmrShown: TTimer
    Left = 0
    Top = 0
    Enabled = False
    Interval = 300
    OnTimer = tmrShownTimer
  end
end
