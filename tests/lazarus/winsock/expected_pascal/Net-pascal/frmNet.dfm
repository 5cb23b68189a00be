object frmNet: TfrmNet
  Left = 4
  Top = 27
  ClientWidth = 320
  ClientHeight = 160
  Caption = 'Sockets'
  Position = poDesigned
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object wskServer: TVBWinsock
    Left = 8
    Top = 8
    LocalPort = 47613
    OnConnectionRequest = wskServerConnectionRequest
    OnClose = wskServerClose
  end
  object wskConn_0: TVBWinsock
    Left = 48
    Top = 8
    Tag = 0
    OnDataArrival = wskConnDataArrival
    OnClose = wskConnClose
  end
  object wskClient: TVBWinsock
    Left = 88
    Top = 8
    RemoteHost = 'localhost'
    OnConnect = wskClientConnect
    OnSendComplete = wskClientSendComplete
    OnDataArrival = wskClientDataArrival
  end
  object wskProbe: TVBWinsock
    Left = 128
    Top = 8
    OnError = wskProbeError
  end
  object udpA: TVBWinsock
    Left = 168
    Top = 8
    Protocol = 1
    OnDataArrival = udpADataArrival
  end
  object udpB: TVBWinsock
    Left = 208
    Top = 8
    Protocol = 1
  end
  object lblState: TLabel
    Left = 8
    Top = 80
    Width = 300
    Height = 25
    Caption = 'Starting'
    AutoSize = False
  end
end
