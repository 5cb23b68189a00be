object frmHello: TfrmHello
  Left = 100
  Top = 100
  ClientWidth = 300
  ClientHeight = 120
  Caption = 'Hello from VB'
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  object cmdQuit: TButton
    Left = 200
    Top = 8
    Width = 89
    Height = 25
    TabOrder = 1
    Caption = '&Quit'
    Cancel = True
    OnClick = cmdQuitClick
  end
  object cmdSay: TButton
    Left = 8
    Top = 8
    Width = 89
    Height = 25
    TabOrder = 0
    Caption = '&Say hello'
    Default = True
    OnClick = cmdSayClick
  end
  object txtIn: TEdit
    Left = 8
    Top = 88
    Width = 100
    Height = 21
    TabOrder = 2
    AutoSize = False
    OnKeyPress = txtInKeyPress
  end
  object lblOut: TLabel
    Left = 8
    Top = 56
    Width = 281
    Height = 17
    Caption = 'Not yet'
    AutoSize = False
  end
end
