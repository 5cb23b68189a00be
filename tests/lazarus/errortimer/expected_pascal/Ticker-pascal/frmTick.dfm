object frmTick: TfrmTick
  Left = 100
  Top = 100
  ClientWidth = 200
  ClientHeight = 60
  Caption = 'Ticker'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object tmrTick: TTimer
    Left = 8
    Top = 8
    Interval = 100
    OnTimer = tmrTickTimer
  end
  object tmrOther: TTimer
    Left = 40
    Top = 8
    Interval = 150
    OnTimer = tmrOtherTimer
  end
end
