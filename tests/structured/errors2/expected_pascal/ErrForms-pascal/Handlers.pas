{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Handlers;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure ConditionalHandler(trap: Boolean); forward;
procedure StillHandling; forward;
procedure Caller; forward;
procedure HandlerFails; forward;
procedure CallsHandlerFails; forward;
procedure RaiseForms; forward;
procedure Level3; forward;
procedure Level2; forward;
procedure Level1; forward;
function Classify(const v: Variant): string; forward;
procedure StrayResume; forward;
procedure StrayReturn; forward;
procedure Strays; forward;
procedure QuietHelper; forward;
procedure CalleeClears; forward;

// The handler is turned on inside an If: without it the error goes up to
// the caller.
procedure ConditionalHandler(trap: Boolean);
label
  L_Trapped, _D, _X;
var
  z: LongInt;
  _eh: TVBErrScope;
begin
  z := 0;
  VBErrInit(_eh);
  if trap then
    VBOnError(_eh, 1);
  try
    z := 1 div z;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
  try
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Trapped: ;
  try
    VBDebugPrint(['trapped: ' + Err.Description], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Trapped;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// A new On Error inside an active handler does not trap the handler's own
// errors: they go to the caller.
procedure StillHandling;
label
  L_First, L_Second, _D, _X;
var
  z: LongInt;
  _eh: TVBErrScope;
begin
  z := 0;
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  try
    z := 1 div z;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_First: ;
  VBOnError(_eh, 2);
  try
    z := 2 div z;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  try
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Second: ;
  try
    VBDebugPrint(['not reached either'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_First;
    2: goto L_Second;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure Caller;
label
  L_Failed, L_Failed2, _D, _X;
var
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  try
    ConditionalHandler(True);
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
  try
    ConditionalHandler(False);
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  try
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Failed: ;
  try
    VBDebugPrint(['caller caught ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  VBOnErrorReset(_eh);
  VBOnError(_eh, 2);
  try
    StillHandling();
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Failed2: ;
  try
    VBDebugPrint(['caller of StillHandling caught ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  if _eh.Jump then goto _D;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Failed;
    2: goto L_Failed2;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// Err.Raise raised in a handler reaches the caller with its own number,
// source and description.
procedure HandlerFails;
label
  L_Broken;
var
  z: LongInt;
begin
  z := 0;
  Err.Clear;
  try
    z := 1 div z;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        VBDebugPrint(['handler runs for ' + VBCStr(Err.Number)], '');
        Err.RaiseError(vbObjectError + 7, 'HandlerFails', 'handler gave up');
        VBDebugPrint(['not reached'], '');
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure CallsHandlerFails;
label
  L_Outer;
begin
  Err.Clear;
  try
    HandlerFails();
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        VBDebugPrint(['outer got ' + VBCStr(Err.Number - vbObjectError) + ' from ' + Err.Source + ': ' + Err.Description], '');
      finally
        Err.Clear;
      end;
    end;
  end;
end;

// Err.Raise without a source takes the project's name, without a
// description VB's text for the number.
procedure RaiseForms;
begin
  Err.Clear;
  try
    Err.RaiseError(1001, '', '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([VBCStr(Err.Number) + ' | ' + Err.Source + ' | ' + Err.Description], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.RaiseError(1002, '', 'Described');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([VBCStr(Err.Number) + ' | ' + Err.Source + ' | ' + Err.Description], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.RaiseError(1003, 'MySource', 'Both');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([VBCStr(Err.Number) + ' | ' + Err.Source + ' | ' + Err.Description], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.RaiseError(6, '', '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([VBCStr(Err.Number) + ' | ' + Err.Source + ' | ' + Err.Description], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  // Old code clears Err by assigning it: Err alone is Err.Number.
  try
    Err.Number := 0;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['after Err = 0: ' + VBCStr(Err.Number) + ' [' + Err.Description + ']'], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

procedure Level3;
begin
  Err.RaiseError(9999, 'Level3', 'deep failure');
end;

procedure Level2;
begin
  Level3();
  VBDebugPrint(['not reached'], '');
end;

// The error passes Level2, which has no handler, to Level1's.
procedure Level1;
label
  L_Failed;
var
  stage: SmallInt;
begin
  stage := 0;
  stage := 1;
  Err.Clear;
  try
    stage := 2;
    Level2();
    stage := 3;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        VBDebugPrint(['Level1 caught ' + VBCStr(Err.Number) + ' (' + Err.Description + ') at stage ' + VBCStr(stage)], '');
        Exit;
      finally
        Err.Clear;
      end;
    end;
  end;
end;

// Resume Next handler that jumps back into the middle of a Select Case.
function Classify(const v: Variant): string;
label
  L_Odd, _D, _N1, _N2, _N3, _N4, _N5, _N6, _RN, _X;
var
  _t1: SmallInt;
  _t2: Boolean;
  _t3: Boolean;
  _eh: TVBErrScope;
begin
  Result := '';
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  try
    _t1 := VBVarType(v);
    _t2 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 1) then raise;
      _t2 := False;
    end;
  end;
  if _eh.Jump then goto _D;
  _N1: ;
  if _t2 then
  begin
    if (_t1 = vbTypeString) then
    begin
      try
        Result := 'text of ' + VBCStr(VBCLng(v));
      except
        on E: Exception do if not VBTrap(E, _eh, 2) then raise;
      end;
      if _eh.Jump then goto _D;
    _N2: ;
    end
    else
    begin
      try
        Result := 'other';
      except
        on E: Exception do if not VBTrap(E, _eh, 3) then raise;
      end;
      if _eh.Jump then goto _D;
    _N3: ;
    end;
  end;
  try
    Result := Result + '!';
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
_N4: ;
  Err.Clear;
  Exit;
L_Odd: ;
  try
    Result := 'unreadable';
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  if _eh.Jump then goto _D;
_N5: ;
  _t3 := False;
  try
    VBResume(_eh);
    _t3 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t3 then goto _RN;
  _N6: ;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Odd;
  end;
  goto _X;
_RN:
  case _eh.At of
    1: goto _N1;
    2: goto _N2;
    3: goto _N3;
    4: goto _N4;
    5: goto _N5;
    6: goto _N6;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// Resume outside a handler and Return without GoSub are errors of their
// own, which go to the caller here.
procedure StrayResume;
label
  _N1, _RN, _X;
var
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  _t1 := False;
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _t1 then goto _RN;
  _N1: ;
  goto _X;
_RN:
  case _eh.At of
    1: goto _N1;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure StrayReturn;
label
  _RG, _X;
var
  _gs: TVBGoSubStack;
  _rp: LongInt;
begin
  _rp := VBReturn(_gs);
  goto _RG;
  goto _X;
_RG:
  goto _X;
_X: ;
end;

procedure Strays;
begin
  Err.Clear;
  try
    StrayResume();
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['Resume outside a handler: ' + VBCStr(Err.Number) + ' ' + Err.Description], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    StrayReturn();
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['Return outside GoSub: ' + VBCStr(Err.Number) + ' ' + Err.Description], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

procedure QuietHelper;
begin
  Err.Clear;
end;

// The On Error statement of a called procedure clears Err as well.
procedure CalleeClears;
begin
  Err.Clear;
  try
    Err.RaiseError(5, '', '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['before the call: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    QuietHelper();
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['after the callee''s On Error: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

procedure Main;
label
  _X;
var
  a: TVBLongArray;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    Caller();
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    CallsHandlerFails();
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    RaiseForms();
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    Level1();
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  // Leaving Level1 from its handler cleared Err.
  try
    VBDebugPrint(['after Level1: Err = ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    VBDebugPrint([Classify('12') + ' ' + Classify('x') + ' ' + Classify(SmallInt(3))], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    Strays();
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    CalleeClears();
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  VBOnError(_eh, -1);
  try
    Err.RaiseError(5, '', '');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBDebugPrint(['ignored: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  // Every On Error statement clears Err.
  VBOnError(_eh, 0);
  try
    VBDebugPrint(['after GoTo 0: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    a := nil;
    System.SetLength(a, 3);
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    a[3] := 1;
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
