{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ErrTrap;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Report; forward;
procedure DivideByZero; forward;
procedure FloatDivideByZero; forward;
procedure IntegerOverflow; forward;
procedure ConversionOverflow; forward;
procedure BadSubscript; forward;
procedure BadConversion; forward;
procedure ResumeAfter; forward;
procedure InlineChecks; forward;
procedure Inner; forward;
procedure Outer; forward;
function SafeDivide(a: Double; b: Double): Double; forward;
procedure MissingFile; forward;

procedure Report;
begin
  VBDebugPrint(['Error ' + VBCStr(Err.Number) + ': ' + Err.Description], '');
end;

procedure DivideByZero;
label
  L_Failed;
var
  a: LongInt;
  b: LongInt;
begin
  b := 0;
  Err.Clear;
  try
    a := 10 div b;
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Report();
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure FloatDivideByZero;
label
  L_Failed;
var
  d: Double;
  zero: Double;
begin
  zero := 0;
  Err.Clear;
  try
    d := 1 / zero;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Report();
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure IntegerOverflow;
label
  L_Failed;
var
  i: SmallInt;
begin
  i := 0;
  Err.Clear;
  try
    i := 32767;
    // Integer arithmetic stays 16-bit: 32767 + 1 does not fit.
    i := VBCInt(i + 1);
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Report();
        VBDebugPrint(['i kept ' + VBCStr(i)], '');
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure ConversionOverflow;
label
  L_Failed;
var
  big: LongInt;
begin
  Err.Clear;
  try
    big := 40000;
    VBDebugPrint([VBCInt(big)], '');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Report();
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure BadSubscript;
label
  L_Failed;
var
  arr: array[0..3] of LongInt;
  i: SmallInt;
begin
  FillChar(arr, SizeOf(arr), 0);
  Err.Clear;
  try
    i := 5;
    arr[i] := 1;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Report();
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure BadConversion;
label
  L_Failed;
var
  n: LongInt;
begin
  Err.Clear;
  try
    n := VBCLng('abc');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Report();
        Exit;
      finally
        Err.Clear;
      end;
    end;
  end;
end;

// Resume Next goes on with the statement after the one that failed, and
// clears Err.
procedure ResumeAfter;
label
  L_Failed, _D, _N1, _N2, _N3, _N4, _RN, _X;
var
  a: LongInt;
  zero: LongInt;
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  a := 0;
  zero := 0;
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  a := 1;
  try
    a := a div zero;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
_N1: ;
  try
    VBDebugPrint(['resumed, a = ' + VBCStr(a) + ', Err.Number = ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
_N2: ;
  Err.Clear;
  Exit;
L_Failed: ;
  try
    Report();
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
_N3: ;
  _t1 := False;
  try
    VBResume(_eh);
    _t1 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t1 then goto _RN;
  _N4: ;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Failed;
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

procedure InlineChecks;
var
  a: LongInt;
  zero: LongInt;
begin
  a := 0;
  zero := 0;
  Err.Clear;
  try
    a := 5 div zero;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['after failure: ' + VBCStr(Err.Number) + ', a = ' + VBCStr(a)], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  // Err keeps the error until it is cleared.
  a := 6;
  try
    VBDebugPrint(['still set: ' + VBCStr(Err.Number)], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['cleared: ' + VBCStr(Err.Number) + ' [' + Err.Description + ']'], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.RaiseError(5, '', '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['raised 5: ' + Err.Description], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

procedure Inner;
begin
  Err.RaiseError(1234, 'Inner', 'Custom failure');
  VBDebugPrint(['not reached'], '');
end;

// An error without a handler in Inner goes up to the caller's handler.
procedure Outer;
label
  L_Failed;
begin
  Err.Clear;
  try
    Inner();
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        VBDebugPrint(['caught ' + VBCStr(Err.Number) + ' from ' + Err.Source + ': ' + Err.Description], '');
      finally
        Err.Clear;
      end;
    end;
  end;
end;

function SafeDivide(a: Double; b: Double): Double;
label
  L_Failed;
begin
  Err.Clear;
  try
    Result := a / b;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Result := -1;
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure MissingFile;
label
  L_Failed;
begin
  Err.Clear;
  try
    VBOpen(1, 'no_such_file.txt', vbModeInput);
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Report();
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure Main;
begin
  DivideByZero();
  FloatDivideByZero();
  IntegerOverflow();
  ConversionOverflow();
  BadSubscript();
  BadConversion();
  // Leaving a procedure from its handler resets Err.
  VBDebugPrint(['back in Main: ' + VBCStr(Err.Number)], '');
  ResumeAfter();
  InlineChecks();
  Outer();
  VBDebugPrint(['SafeDivide: ' + VBCStr(SafeDivide(9, 3)) + ' ' + VBCStr(SafeDivide(1, 0))], '');
  MissingFile();
  // Nothing traps this one: the program stops with VB's message.
  Err.RaiseError(9, '', '');
  VBDebugPrint(['not reached'], '');
end;

end.
