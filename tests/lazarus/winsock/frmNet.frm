VERSION 5.00
Object = "{248DD890-BB45-11CF-9ABC-0080C7E7B78D}#1.0#0"; "MSWINSCK.OCX"
Begin VB.Form frmNet
   Caption         =   "Sockets"
   ClientHeight    =   2400
   ClientLeft      =   60
   ClientTop       =   400
   ClientWidth     =   4800
   Begin MSWinsockLib.Winsock wskServer
      Left            =   120
      Top             =   120
      _ExtentX        =   741
      _ExtentY        =   741
      _Version        =   393216
      LocalPort       =   47613
   End
   Begin MSWinsockLib.Winsock wskConn
      Index           =   0
      Left            =   720
      Top             =   120
      _ExtentX        =   741
      _ExtentY        =   741
      _Version        =   393216
   End
   Begin MSWinsockLib.Winsock wskClient
      Left            =   1320
      Top             =   120
      _ExtentX        =   741
      _ExtentY        =   741
      _Version        =   393216
      RemoteHost      =   "localhost"
   End
   Begin MSWinsockLib.Winsock wskProbe
      Left            =   1920
      Top             =   120
      _ExtentX        =   741
      _ExtentY        =   741
      _Version        =   393216
   End
   Begin MSWinsockLib.Winsock udpA
      Left            =   2520
      Top             =   120
      _ExtentX        =   741
      _ExtentY        =   741
      _Version        =   393216
      Protocol        =   1
   End
   Begin MSWinsockLib.Winsock udpB
      Left            =   3120
      Top             =   120
      _ExtentX        =   741
      _ExtentY        =   741
      _Version        =   393216
      Protocol        =   1
   End
   Begin VB.Label lblState
      Caption         =   "Starting"
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   1200
      Width           =   4500
   End
End
Attribute VB_Name = "frmNet"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Dim phase As Integer

' A server and a client on this machine: the server loads a member of
' wskConn for each caller, the client sends a text and gets it back, then
' a connection nobody listens for is refused, and a datagram goes from one
' UDP control to another. Last, the server takes a caller itself (Close
' then Accept in its ConnectionRequest). Each event is noted in
' order into events.txt.
Private Sub Note(ByVal Text As String)
    Dim f As Integer
    f = FreeFile
    Open App.Path & "\events.txt" For Append As #f
    Print #f, Text
    Close #f
End Sub

Private Sub Form_Load()
    Dim started As Single
    wskServer.Bind
    Note "bound " & wskServer.State
    wskServer.Listen
    Note "listening " & wskServer.State & " on " & wskServer.LocalPort
    wskClient.Connect , wskServer.LocalPort
    Note "connecting " & wskClient.State
    
    ' The events come while DoEvents lets messages through, as in VB.
    started = Timer
    Do While wskClient.State <> sckConnected And Timer - started < 10
        DoEvents
    Loop
    Note "waited for " & wskClient.State
    wskClient.SendData "hello " & Chr$(233)
    Note "sent"
End Sub

Private Sub wskServer_ConnectionRequest(ByVal requestID As Long)
    If phase = 2 Then
        wskServer.Close
        wskServer.Accept requestID
        Note "server accepts on itself: " & wskServer.State
        Exit Sub
    End If
    Load wskConn(1)
    wskConn(1).Accept requestID
    Note "request accepted by " & wskConn(1).Index & ": " & wskConn(1).State & " " & wskConn(1).RemoteHostIP
End Sub

Private Sub wskClient_Connect()
    Note "client connected to " & wskClient.RemotePort
    If phase = 2 Then wskClient.Close
End Sub

Private Sub wskClient_SendComplete()
    Note "client send complete"
End Sub

Private Sub wskConn_DataArrival(Index As Integer, ByVal bytesTotal As Long)
    Dim s As String
    wskConn(Index).GetData s
    Note "server " & Index & " got " & bytesTotal & ": " & Left$(s, 5) & " " & Asc(Right$(s, 1))
    wskConn(Index).SendData "echo " & UCase$(s)
End Sub

Private Sub wskClient_DataArrival(ByVal bytesTotal As Long)
    Dim s As String
    Dim b() As Byte
    wskClient.PeekData s, vbString, 4
    Note "client peeks " & s & ", " & wskClient.BytesReceived & " waiting"
    wskClient.GetData b, vbArray + vbByte
    Note "client got " & bytesTotal & ": " & (UBound(b) + 1) & " bytes, last " & b(UBound(b)) & ", " & wskClient.BytesReceived & " left"
    wskClient.Close
    Note "client closed " & wskClient.State
End Sub

Private Sub wskConn_Close(Index As Integer)
    Note "server " & Index & " sees the close: " & wskConn(Index).State
    wskConn(Index).Close
    Unload wskConn(Index)
    wskServer.Close
    On Error Resume Next
    wskProbe.SendData "nobody"
    Note "send when closed: " & Err.Number
    On Error GoTo 0
    wskProbe.Connect "127.0.0.1", 47614
End Sub

Private Sub wskProbe_Error(ByVal Number As Integer, Description As String, ByVal Scode As Long, ByVal Source As String, ByVal HelpFile As String, ByVal HelpContext As Long, CancelDisplay As Boolean)
    Note "probe error " & Number & " " & Description & ": " & wskProbe.State
    CancelDisplay = True
    wskProbe.Close
    Note "tcp done " & wskServer.State & " " & wskProbe.State
    
    ' A datagram: udpA receives on the port Bind gives it.
    udpA.Bind 47615, "127.0.0.1"
    udpB.RemoteHost = "127.0.0.1"
    udpB.RemotePort = 47615
    udpB.SendData "ping"
    Note "udp sent " & udpA.State & " " & udpB.State
End Sub

Private Sub udpA_DataArrival(ByVal bytesTotal As Long)
    Dim s As String
    udpA.GetData s
    Note "udp got " & s & " (" & bytesTotal & ") from " & udpA.RemoteHostIP
    udpA.Close
    udpB.Close
    phase = 2
    wskServer.Listen
    ' LocalPort still holds the port of the last connection, as in VB.
    Note "client port was set: " & (wskClient.LocalPort <> 0)
    wskClient.LocalPort = 0
    wskClient.Connect
End Sub

Private Sub wskServer_Close()
    Note "server sees the close: " & wskServer.State
    wskServer.Close
    lblState.Caption = "Done"
End Sub
