{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ResumeForms;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

var
  mTries: SmallInt;

procedure RetryAfterFix; forward;
function Risky(n: SmallInt): SmallInt; forward;
procedure RetryCall; forward;
procedure SkipInLoop; forward;
function ParseOr(const s: string; fallback: LongInt): LongInt; forward;
procedure TwoHandlers; forward;
procedure ResetInHandler; forward;
procedure LineNumbers; forward;
procedure UseGoSub; forward;
procedure PickGoSub; forward;
procedure EachWithErrors; forward;
procedure ResumeNextInLoop; forward;
procedure FallIntoHandler; forward;
function Boom: LongInt; forward;
procedure FailingCondition; forward;

// Resume runs the statement that failed again: the handler mends the
// divisor first.
procedure RetryAfterFix;
label
  L_Mend, _D, _R, _S1, _S2, _S3, _S4, _X;
var
  a: LongInt;
  d: LongInt;
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  a := 0;
  d := 0;
  VBErrInit(_eh);
  VBOnError(_eh, 1);
_S1:
  try
    a := 100 div d;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
_S2:
  try
    VBDebugPrint(['retried: a = ' + VBCStr(a) + ', Err = ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Mend: ;
_S3:
  try
    VBDebugPrint(['mending after ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  d := 4;
  _t1 := False;
  _S4:
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto _R;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Mend;
  end;
  goto _X;
_R:
  case _eh.At of
    1: goto _S1;
    2: goto _S2;
    3: goto _S3;
    4: goto _S4;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

function Risky(n: SmallInt): SmallInt;
begin
  mTries := VBCInt(mTries + 1);
  if mTries < 3 then
    Err.RaiseError(1000 + mTries, 'Risky', 'not yet');
  Result := VBCInt(n * 10);
end;

// An error in a called procedure is trapped at the call, and Resume calls
// it again.
procedure RetryCall;
label
  L_Again, _D, _R, _S1, _S2, _S3, _S4, _X;
var
  r: SmallInt;
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  r := 0;
  VBErrInit(_eh);
  VBOnError(_eh, 1);
_S1:
  try
    r := Risky(4);
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
_S2:
  try
    VBDebugPrint(['Risky gave ' + VBCStr(r) + ' after ' + VBCStr(mTries) + ' tries'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Again: ;
_S3:
  try
    VBDebugPrint(['attempt failed: ' + VBCStr(Err.Number) + ' ' + Err.Source + ' ' + Err.Description], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  _t1 := False;
  _S4:
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto _R;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Again;
  end;
  goto _X;
_R:
  case _eh.At of
    1: goto _S1;
    2: goto _S2;
    3: goto _S3;
    4: goto _S4;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// Resume Next inside a loop goes on with the statement after the failed
// one, in the same pass of the loop.
procedure SkipInLoop;
label
  L_Skip, _D, _N1, _N2, _N3, _N4, _N5, _RN, _X;
var
  i: SmallInt;
  total: LongInt;
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  i := 0;
  total := 0;
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  i := 1;
  while i <= 4 do
  begin
    try
      total := total + 12 div (i - 2);
    except
      on E: Exception do if not VBTrap(E, _eh, 1) then raise;
    end;
    if _eh.Jump then goto _D;
  _N1: ;
    try
      VBDebugPrint(['pass ' + VBCStr(i) + ' total ' + VBCStr(total)], '');
    except
      on E: Exception do if not VBTrap(E, _eh, 2) then raise;
    end;
    if _eh.Jump then goto _D;
  _N2: ;
    i := VBCInt(i + 1);
  end;
  // The counter ends one step past the end.
  try
    VBDebugPrint(['loop done, i = ' + VBCStr(i)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
_N3: ;
  Err.Clear;
  Exit;
L_Skip: ;
  try
    VBDebugPrint(['skipped pass ' + VBCStr(i) + ', Err = ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
_N4: ;
  _t1 := False;
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto _RN;
  _N5: ;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Skip;
  end;
  goto _X;
_RN:
  case _eh.At of
    1: goto _N1;
    2: goto _N2;
    3: goto _N3;
    4: goto _N4;
    5: goto _N5;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

function ParseOr(const s: string; fallback: LongInt): LongInt;
label
  L_Bad, L_UseFallback, _D, _X;
var
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  Result := 0;
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  try
    Result := VBCLng(s);
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Bad: ;
  _t1 := False;
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto L_UseFallback;
L_UseFallback: ;
  try
    Result := fallback;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Bad;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// Two handlers: the second On Error GoTo replaces the first.
procedure TwoHandlers;
label
  L_AfterFirst, L_First, L_Second, _D, _X;
var
  z: LongInt;
  _t1: Boolean;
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
L_AfterFirst: ;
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
L_First: ;
  try
    VBDebugPrint(['first handler: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  _t1 := False;
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto L_AfterFirst;
L_Second: ;
  try
    VBDebugPrint(['second handler: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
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

// On Error GoTo -1 ends the error being handled, so the handler can trap
// another one.
procedure ResetInHandler;
label
  L_Handler, L_Second, _D, _X;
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
L_Handler: ;
  try
    VBDebugPrint(['handling ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  VBOnErrorReset(_eh);
  try
    VBDebugPrint(['after GoTo -1: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  VBOnError(_eh, 2);
  try
    Err.RaiseError(5, '', '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Second: ;
  try
    VBDebugPrint(['second error trapped: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  if _eh.Jump then goto _D;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Handler;
    2: goto L_Second;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// Erl is the last line number passed before the error, even when the
// failing line has no number of its own.
procedure LineNumbers;
label
  L_10, L_20, L_30, L_40, L_50, L_Report, _D, _N1, _N2, _N3, _N4, _N5, _RN,
  _X;
var
  a: LongInt;
  z: LongInt;
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  a := 0;
  z := 0;
  VBErrInit(_eh);
L_10: ;
  _eh.Line := 10;
  VBOnError(_eh, 1);
L_20: ;
  _eh.Line := 20;
  a := 1;
  try
    a := a div z;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
_N1: ;
L_30: ;
  _eh.Line := 30;
  a := 2;
L_40: ;
  _eh.Line := 40;
  try
    a := a div z;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
_N2: ;
L_50: ;
  _eh.Line := 50;
  try
    VBDebugPrint(['done'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
_N3: ;
  Err.Clear;
  Exit;
L_Report: ;
  try
    VBDebugPrint(['error ' + VBCStr(Err.Number) + ' after line ' + VBCStr(VBErl)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
_N4: ;
  _t1 := False;
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto _RN;
  _N5: ;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Report;
  end;
  goto _X;
_RN:
  case _eh.At of
    1: goto _N1;
    2: goto _N2;
    3: goto _N3;
    4: goto _N4;
    5: goto _N5;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure UseGoSub;
label
  L_Twice, _G1, _G2, _RG, _X;
var
  n: SmallInt;
  _gs: TVBGoSubStack;
  _rp: LongInt;
begin
  n := 0;
  n := 2;
  VBGoSub(_gs, 1);
  goto L_Twice;
_G1: ;
  VBGoSub(_gs, 2);
  goto L_Twice;
_G2: ;
  VBDebugPrint(['n = ' + VBCStr(n)], '');
  Exit;
L_Twice: ;
  n := VBCInt(n * 2);
  _rp := VBReturn(_gs);
  goto _RG;
  goto _X;
_RG:
  case _rp of
    1: goto _G1;
    2: goto _G2;
  end;
  goto _X;
_X: ;
end;

// On k GoSub: no label for 0 or past the list, so the line just goes on.
procedure PickGoSub;
label
  L_One, L_Two, _G1, _RG, _X;
var
  k: SmallInt;
  _gs: TVBGoSubStack;
  _rp: LongInt;
begin
  k := 0;
  k := 0;
  while k <= 3 do
  begin
    case k of
      1: begin VBGoSub(_gs, 1); goto L_One; end;
      2: begin VBGoSub(_gs, 1); goto L_Two; end;
    end;
  _G1: ;
    VBDebugPrint(['after ' + VBCStr(k)], '');
    k := VBCInt(k + 1);
  end;
  Exit;
L_One: ;
  VBDebugPrint(['one'], '');
  _rp := VBReturn(_gs);
  goto _RG;
L_Two: ;
  VBDebugPrint(['two'], '');
  _rp := VBReturn(_gs);
  goto _RG;
  goto _X;
_RG:
  case _rp of
    1: goto _G1;
  end;
  goto _X;
_X: ;
end;

// Resume Next inside For Each goes on with the same element.
procedure EachWithErrors;
label
  L_Bad, _D, _N1, _N2, _N3, _N4, _N5, _N6, _N7, _N8, _N9, _RN, _X;
var
  v: Variant;
  parts: array[0..2] of string;
  n: LongInt;
  _t1: LongInt;
  _t2: LongInt;
  _t3: Boolean;
  _t4: Boolean;
  _eh: TVBErrScope;
begin
  FillChar(parts, SizeOf(parts), 0);
  n := 0;
  VBErrInit(_eh);
  try
    parts[0] := '4';
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
_N1: ;
  try
    parts[1] := 'x';
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
_N2: ;
  try
    parts[2] := '6';
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
_N3: ;
  VBOnError(_eh, 1);
  try
    _t1 := System.Low(parts);
    _t2 := System.High(parts);
    _t3 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 4) then raise;
      _t3 := False;
    end;
  end;
  if _eh.Jump then goto _D;
  _N4: ;
  while _t3 and (_t1 <= _t2) do
  begin
    try
      v := parts[_t1];
    except
      on E: Exception do if not VBTrap(E, _eh, 5) then raise;
    end;
    if _eh.Jump then goto _D;
    _N5: ;
    try
      n := n + VBCLng(v);
    except
      on E: Exception do if not VBTrap(E, _eh, 6) then raise;
    end;
    if _eh.Jump then goto _D;
  _N6: ;
    try
      VBDebugPrint(['element ' + VBConcatText(v) + ', sum ' + VBCStr(n)], '');
    except
      on E: Exception do if not VBTrap(E, _eh, 7) then raise;
    end;
    if _eh.Jump then goto _D;
  _N7: ;
    _t1 := _t1 + 1;
  end;
  Err.Clear;
  Exit;
L_Bad: ;
  try
    VBDebugPrint(['bad element ' + VBConcatText(v)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  if _eh.Jump then goto _D;
_N8: ;
  _t4 := False;
  try
    VBResume(_eh);
    _t4 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t4 then goto _RN;
  _N9: ;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Bad;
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
    7: goto _N7;
    8: goto _N8;
    9: goto _N9;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// On Error Resume Next holds from where it runs, also for the statements
// above it in a loop's later passes.
procedure ResumeNextInLoop;
label
  _X;
var
  i: SmallInt;
  z: SmallInt;
  _eh: TVBErrScope;
begin
  i := 0;
  z := 0;
  VBErrInit(_eh);
  i := 1;
  while i <= 2 do
  begin
    try
      z := i div (2 - i);
    except
      on E: Exception do if not VBTrap(E, _eh, 1) then raise;
    end;
    try
      VBDebugPrint(['pass ' + VBCStr(i) + ', Err = ' + VBCStr(Err.Number)], '');
    except
      on E: Exception do if not VBTrap(E, _eh, 2) then raise;
    end;
    VBOnError(_eh, -1);
    i := VBCInt(i + 1);
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// A handler reached by falling into it (no Exit Sub before it): its
// Resume Next, with no error to resume from, is error 20, which the same
// handler traps; the second Resume Next then goes on after the first.
procedure FallIntoHandler;
label
  L_Handler, _D, _N1, _N2, _N3, _N4, _RN, _X;
var
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  try
    VBDebugPrint(['work done'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
_N1: ;
L_Handler: ;
  try
    VBDebugPrint(['handler: Err = ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
_N2: ;
  _t1 := False;
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto _RN;
  _N3: ;
  try
    VBDebugPrint(['after the Resume'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
_N4: ;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Handler;
  end;
  goto _X;
_RN:
  case _eh.At of
    1: goto _N1;
    2: goto _N2;
    3: goto _N3;
    4: goto _N4;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

function Boom: LongInt;
begin
  Result := 0;
  Err.RaiseError(7, '', '');
end;

// Under On Error Resume Next an If whose condition fails goes on with the
// next statement, which VB takes to be the first one inside the If block.
procedure FailingCondition;
var
  _t1: Boolean;
begin
  Err.Clear;
  try
    _t1 := Boom() > 0;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      _t1 := True;
    end;
  end;
  if _t1 then
  begin
    try
      VBDebugPrint(['inside If after error ' + VBCStr(Err.Number)], '');
    except
      on E: Exception do VBSetErr(E);
    end;
  end
  else
  begin
    try
      VBDebugPrint(['not reached'], '');
    except
      on E: Exception do VBSetErr(E);
    end;
  end;
end;

procedure Main;
begin
  RetryAfterFix();
  RetryCall();
  SkipInLoop();
  VBDebugPrint(['ParseOr: ' + VBCStr(ParseOr('12', 0)) + ' ' + VBCStr(ParseOr('x', -1)) + ', Err = ' + VBCStr(Err.Number)], '');
  TwoHandlers();
  ResetInHandler();
  LineNumbers();
  UseGoSub();
  PickGoSub();
  FailingCondition();
  EachWithErrors();
  ResumeNextInLoop();
  FallIntoHandler();
end;

end.
