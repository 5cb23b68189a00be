object frmMain: TfrmMain
  Left = 100
  Top = 100
  ClientWidth = 320
  ClientHeight = 180
  Caption = 'Tally'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnClose = FormClose
  object tmrTick: TTimer
    Left = 160
    Top = 120
    Interval = 200
    OnTimer = tmrTickTimer
  end
  object cmdQuit: TButton
    Left = 216
    Top = 120
    Width = 89
    Height = 25
    TabOrder = 6
    Caption = '&Quit'
    Cancel = True
    OnClick = cmdQuitClick
  end
  object cmdAbout: TButton
    Left = 216
    Top = 80
    Width = 89
    Height = 25
    TabOrder = 5
    Caption = '&About'
    OnClick = cmdAboutClick
  end
  object cmdSave: TButton
    Left = 216
    Top = 40
    Width = 89
    Height = 25
    TabOrder = 4
    Caption = '&Save'
    OnClick = cmdSaveClick
  end
  object txtNote: TEdit
    Left = 8
    Top = 80
    Width = 193
    Height = 21
    TabOrder = 3
    AutoSize = False
    OnKeyPress = txtNoteKeyPress
  end
  object cmdAdd_2: TButton
    Left = 144
    Top = 40
    Width = 60
    Height = 25
    Tag = 2
    TabOrder = 2
    Caption = '+10'
    OnClick = cmdAddClick
  end
  object cmdAdd_1: TButton
    Left = 76
    Top = 40
    Width = 60
    Height = 25
    Tag = 1
    TabOrder = 1
    Caption = '+5'
    OnClick = cmdAddClick
  end
  object cmdAdd_0: TButton
    Left = 8
    Top = 40
    Width = 60
    Height = 25
    Tag = 0
    TabOrder = 0
    Caption = '+1'
    OnClick = cmdAddClick
  end
  object lblTicks: TLabel
    Left = 8
    Top = 120
    Width = 133
    Height = 17
    Caption = 'Ticks: none'
    AutoSize = False
  end
  object lblTotal: TLabel
    Left = 8
    Top = 8
    Width = 200
    Height = 17
    Caption = 'Total: none'
    AutoSize = False
  end
end
