{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmNet;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmNet = class(TVBForm)
    wskServer: TVBWinsock;
    wskConn_0: TVBWinsock;
    wskClient: TVBWinsock;
    wskProbe: TVBWinsock;
    udpA: TVBWinsock;
    udpB: TVBWinsock;
    lblState: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure wskServerConnectionRequest(Sender: TObject; Value: LongInt);
    procedure wskClientConnect(Sender: TObject);
    procedure wskClientSendComplete(Sender: TObject);
    procedure wskConnDataArrival(Sender: TObject; Value: LongInt);
    procedure wskClientDataArrival(Sender: TObject; Value: LongInt);
    procedure wskConnClose(Sender: TObject);
    procedure wskProbeError(Sender: TObject; Number: SmallInt; var Description: string; Scode: LongInt; const Source, HelpFile: string; HelpContext: LongInt; var CancelDisplay: WordBool);
    procedure udpADataArrival(Sender: TObject; Value: LongInt);
    procedure wskServerClose(Sender: TObject);
  end;

var
  frmNet: TfrmNet;

/// The form, made on first use.
function frmNet__Form: TfrmNet;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

var
  phase: SmallInt;

procedure Note(const Text: string); forward;
procedure Form_Load; forward;
procedure wskServer_ConnectionRequest(requestID: LongInt); forward;
procedure wskClient_Connect; forward;
procedure wskClient_SendComplete; forward;
procedure wskConn_DataArrival(Index: SmallInt; bytesTotal: LongInt); forward;
procedure wskClient_DataArrival(bytesTotal: LongInt); forward;
procedure wskConn_Close(var Index: SmallInt); forward;
procedure wskProbe_Error(Number: SmallInt; const Description: string; Scode: LongInt; const Source: string; const HelpFile: string; HelpContext: LongInt; var CancelDisplay: Boolean); forward;
procedure udpA_DataArrival(bytesTotal: LongInt); forward;
procedure wskServer_Close; forward;

// A server and a client on this machine: the server loads a member of
// wskConn for each caller, the client sends a text and gets it back, then
// a connection nobody listens for is refused, and a datagram goes from one
// UDP control to another. Last, the server takes a caller itself (Close
// then Accept in its ConnectionRequest). Each event is noted in
// order into events.txt.
procedure Note(const Text: string);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\events.txt', vbModeAppend);
  VBPrintFile(f, [Text], '');
  VBClose([f]);
end;

procedure Form_Load;
var
  started: Single;
begin
  frmNet.wskServer.Bind();
  Note('bound ' + VBCStr(frmNet.wskServer.State));
  frmNet.wskServer.Listen;
  Note('listening ' + VBCStr(frmNet.wskServer.State) + ' on ' + VBCStr(frmNet.wskServer.LocalPort));
  frmNet.wskClient.Connect(VBMissing, frmNet.wskServer.LocalPort);
  Note('connecting ' + VBCStr(frmNet.wskClient.State));

  // The events come while DoEvents lets messages through, as in VB.
  started := VBTimer;
  while (frmNet.wskClient.State <> sckConnected) and (VBTimer - started < 10) do
    VBDoEvents;
  Note('waited for ' + VBCStr(frmNet.wskClient.State));
  frmNet.wskClient.SendData('hello ' + VBChr(233));
  Note('sent');
end;

procedure wskServer_ConnectionRequest(requestID: LongInt);
begin
  if phase = 2 then
  begin
    frmNet.wskServer.Close;
    frmNet.wskServer.Accept(requestID);
    Note('server accepts on itself: ' + VBCStr(frmNet.wskServer.State));
    Exit;
  end;
  VBLoadControl(frmNet, 'wskConn', 1);
  TVBWinsock(VBControlItem(frmNet, 'wskConn', 1)).Accept(requestID);
  Note('request accepted by ' + VBCStr(TVBWinsock(VBControlItem(frmNet, 'wskConn', 1)).Tag) + ': ' + VBCStr(TVBWinsock(VBControlItem(frmNet, 'wskConn', 1)).State) + ' ' + TVBWinsock(VBControlItem(frmNet, 'wskConn', 1)).RemoteHostIP);
end;

procedure wskClient_Connect;
begin
  Note('client connected to ' + VBCStr(frmNet.wskClient.RemotePort));
  if phase = 2 then
    frmNet.wskClient.Close;
end;

procedure wskClient_SendComplete;
begin
  Note('client send complete');
end;

procedure wskConn_DataArrival(Index: SmallInt; bytesTotal: LongInt);
var
  s: string;
begin
  TVBWinsock(VBControlItem(frmNet, 'wskConn', Index)).GetData(s);
  Note('server ' + VBCStr(Index) + ' got ' + VBCStr(bytesTotal) + ': ' + VBLeft(s, 5) + ' ' + VBCStr(VBAsc(VBRight(s, 1))));
  TVBWinsock(VBControlItem(frmNet, 'wskConn', Index)).SendData('echo ' + VBUCase(s));
end;

procedure wskClient_DataArrival(bytesTotal: LongInt);
var
  s: string;
  b: TVBByteArray;
begin
  frmNet.wskClient.PeekData(s, vbTypeString, 4);
  Note('client peeks ' + s + ', ' + VBCStr(frmNet.wskClient.BytesReceived) + ' waiting');
  frmNet.wskClient.GetData(b, vbTypeArray + vbByte);
  Note('client got ' + VBCStr(bytesTotal) + ': ' + VBCStr(System.High(b) + 1) + ' bytes, last ' + VBCStr(b[System.High(b)]) + ', ' + VBCStr(frmNet.wskClient.BytesReceived) + ' left');
  frmNet.wskClient.Close;
  Note('client closed ' + VBCStr(frmNet.wskClient.State));
end;

procedure wskConn_Close(var Index: SmallInt);
label
  _X;
var
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    Note('server ' + VBCStr(Index) + ' sees the close: ' + VBCStr(TVBWinsock(VBControlItem(frmNet, 'wskConn', Index)).State));
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    TVBWinsock(VBControlItem(frmNet, 'wskConn', Index)).Close;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    VBUnloadControl(frmNet, 'wskConn', Index);
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    frmNet.wskServer.Close;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  VBOnError(_eh, -1);
  try
    frmNet.wskProbe.SendData('nobody');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    Note('send when closed: ' + VBCStr(Err.Number));
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  VBOnError(_eh, 0);
  try
    frmNet.wskProbe.Connect('127.0.0.1', LongInt(47614));
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure wskProbe_Error(Number: SmallInt; const Description: string; Scode: LongInt; const Source: string; const HelpFile: string; HelpContext: LongInt; var CancelDisplay: Boolean);
begin
  Note('probe error ' + VBCStr(Number) + ' ' + Description + ': ' + VBCStr(frmNet.wskProbe.State));
  CancelDisplay := True;
  frmNet.wskProbe.Close;
  Note('tcp done ' + VBCStr(frmNet.wskServer.State) + ' ' + VBCStr(frmNet.wskProbe.State));

  // A datagram: udpA receives on the port Bind gives it.
  frmNet.udpA.Bind(LongInt(47615), '127.0.0.1');
  frmNet.udpB.RemoteHost := '127.0.0.1';
  frmNet.udpB.RemotePort := 47615;
  frmNet.udpB.SendData('ping');
  Note('udp sent ' + VBCStr(frmNet.udpA.State) + ' ' + VBCStr(frmNet.udpB.State));
end;

procedure udpA_DataArrival(bytesTotal: LongInt);
var
  s: string;
begin
  frmNet.udpA.GetData(s);
  Note('udp got ' + s + ' (' + VBCStr(bytesTotal) + ') from ' + frmNet.udpA.RemoteHostIP);
  frmNet.udpA.Close;
  frmNet.udpB.Close;
  phase := 2;
  frmNet.wskServer.Listen;
  // LocalPort still holds the port of the last connection, as in VB.
  Note('client port was set: ' + VBCStr(frmNet.wskClient.LocalPort <> 0));
  frmNet.wskClient.LocalPort := 0;
  frmNet.wskClient.Connect();
end;

procedure wskServer_Close;
begin
  Note('server sees the close: ' + VBCStr(frmNet.wskServer.State));
  frmNet.wskServer.Close;
  frmNet.lblState.Caption := 'Done';
end;


procedure TfrmNet.FormCreate(Sender: TObject);
begin
  frmNet := Self;
  Form_Load;
end;

procedure TfrmNet.wskServerConnectionRequest(Sender: TObject; Value: LongInt);
var
  P1: LongInt;
begin
  P1 := Value;
  wskServer_ConnectionRequest(P1);
end;

procedure TfrmNet.wskClientConnect(Sender: TObject);
begin
  wskClient_Connect;
end;

procedure TfrmNet.wskClientSendComplete(Sender: TObject);
begin
  wskClient_SendComplete;
end;

procedure TfrmNet.wskConnDataArrival(Sender: TObject; Value: LongInt);
var
  P1: SmallInt;
  P2: LongInt;
begin
  P1 := (Sender as TComponent).Tag;
  P2 := Value;
  wskConn_DataArrival(P1, P2);
end;

procedure TfrmNet.wskClientDataArrival(Sender: TObject; Value: LongInt);
var
  P1: LongInt;
begin
  P1 := Value;
  wskClient_DataArrival(P1);
end;

procedure TfrmNet.wskConnClose(Sender: TObject);
var
  P1: SmallInt;
begin
  P1 := (Sender as TComponent).Tag;
  wskConn_Close(P1);
end;

procedure TfrmNet.wskProbeError(Sender: TObject; Number: SmallInt; var Description: string; Scode: LongInt; const Source, HelpFile: string; HelpContext: LongInt; var CancelDisplay: WordBool);
var
  P1: SmallInt;
  P2: string;
  P3: LongInt;
  P4: string;
  P5: string;
  P6: LongInt;
  P7: Boolean;
begin
  P1 := Number;
  P2 := Description;
  P3 := Scode;
  P4 := Source;
  P5 := HelpFile;
  P6 := HelpContext;
  P7 := CancelDisplay;
  wskProbe_Error(P1, P2, P3, P4, P5, P6, P7);
  Description := P2;
  CancelDisplay := P7;
end;

procedure TfrmNet.udpADataArrival(Sender: TObject; Value: LongInt);
var
  P1: LongInt;
begin
  P1 := Value;
  udpA_DataArrival(P1);
end;

procedure TfrmNet.wskServerClose(Sender: TObject);
begin
  wskServer_Close;
end;

function frmNet__Form: TfrmNet;
begin
  if frmNet = nil then
    Application.CreateForm(TfrmNet, frmNet);
  Result := frmNet;
end;

end.
