object frmMain: TfrmMain
  Left = 4
  Top = 23
  ClientWidth = 312
  ClientHeight = 300
  Caption = 'Inventory - Lager'
  Color = clBtnFace
  Position = poDefaultPosOnly
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  OnClose = FormClose
  object fraItem: TGroupBox
    Left = 8
    Top = 8
    Width = 297
    Height = 97
    TabOrder = 2
    Caption = 'Item'
    object txtName: TEdit
      Left = 88
      Top = 24
      Width = 193
      Height = 25
      TabOrder = 0
      AutoSize = False
      Text = 'Caf'#233
      Font.Height = -13
      Font.Name = 'Tahoma'
      ParentFont = False
    end
    object lblName: TLabel
      Left = 8
      Top = 28
      Width = 73
      Height = 17
      Caption = 'Name:'
      AutoSize = False
      Font.Color = $00FF0000
      ParentFont = False
    end
  end
  object cmdAction_0: TButton
    Left = 8
    Top = 120
    Width = 81
    Height = 33
    Tag = 0
    TabOrder = 0
    Caption = '&Add'
    OnClick = cmdActionClick
  end
  object cmdAction_1: TButton
    Left = 96
    Top = 120
    Width = 81
    Height = 33
    Tag = 1
    TabOrder = 1
    Caption = '&Remove'
    OnClick = cmdActionClick
  end
  object picLogo: TVBPictureBox
    Left = 264
    Top = 120
    Width = 41
    Height = 41
    TabOrder = 3
    BorderStyle = bsSingle
    OnClick = picLogoClick
  end
  object cmdQuit: TButton
    Left = 216
    Top = 240
    Width = 81
    Height = 33
    TabOrder = 5
    Caption = '&Quit'
    Cancel = True
    OnClick = cmdQuitClick
  end
  object lstItems: TListBox
    Left = 8
    Top = 160
    Width = 200
    Height = 108
    TabOrder = 4
    OnClick = lstItemsClick
  end
  object lblStatus: TLabel
    Left = 216
    Top = 160
    Width = 89
    Height = 17
    Caption = 'No articles'
    AutoSize = False
  end
end
