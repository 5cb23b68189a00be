{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

function Connect: LongInt; forward;
function UseMissing: LongInt; forward;

// Excel and the common controls are referenced but not installed here:
// making one of their objects fails as on a machine without them.
function Connect: LongInt;
label
  L_Failed;
var
  xl: Variant;
  _t1: Variant;
begin
  Err.Clear;
  try
    xl := VBCreateObject('Excel.Application');
    try
      _t1 := VBLate(xl, 'Workbooks', vbCallGet, []);
      VBLate(_t1, 'Open', vbCallMethod, ['x.xls']);
    finally
      _t1 := Unassigned;
    end;
    Result := 0;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Result := Err.Number;
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure Main;
label
  _X;
var
  xl: Variant;
  item: Variant;
  other: Variant;
  app: Variant;
  _t1: Boolean;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    VBDebugPrint([Connect()], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  VBOnError(_eh, -1);
  try
    xl := VBCreateObject('Excel.Application');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  // The Set never happened.
  try
    VBDebugPrint([VarIsEmpty(xl)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  // A call on Nothing: 91, not 429.
  try
    VBLate(xl, 'Quit', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  // No such class is registered: 429 in VB too.
  try
    other := VBCreateObject('NoSuch.Component');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBDebugPrint([Err.Number, VarIsEmpty(other)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    VBLate(item, 'Text', vbCallLet, ['a']);
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  // As New makes the object at its first use: that fails as New does.
  try
    if VarIsEmpty(app) then app := VBCreateObject('Excel.Application');
    VBLate(app, 'Quit', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  // A running copy looked for (no path), then one made: neither is
  // here, so both fail with 429 and the object stays Nothing.
  try
    other := VBGetObject('', 'NoSuch.Application');
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    _t1 := Err.Number <> 0;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 20) then raise;
      _t1 := True;
    end;
  end;
  if _t1 then
  begin
    try
      other := VBCreateObject('NoSuch.Application');
    except
      on E: Exception do if not VBTrap(E, _eh, 21) then raise;
    end;
  end;
  try
    VBDebugPrint([Err.Number, VarIsEmpty(other)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  VBOnError(_eh, 0);
  try
    VBDebugPrint([UseMissing()], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// After an ignored 429 the first call on the object is the error: 91.
function UseMissing: LongInt;
label
  L_Failed, _D, _X;
var
  app: Variant;
  _t1: Variant;
  _eh: TVBErrScope;
begin
  Result := 0;
  VBErrInit(_eh);
  VBOnError(_eh, -1);
  try
    app := VBCreateObject('Excel.Application');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  if _eh.Jump then goto _D;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  if _eh.Jump then goto _D;
  VBOnError(_eh, 1);
  try
    try
      _t1 := VBLate(app, 'Workbooks', vbCallGet, []);
      VBLate(_t1, 'Add', vbCallMethod, []);
    finally
      _t1 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
  Err.Clear;
  Exit;
L_Failed: ;
  try
    Result := Err.Number;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Failed;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
