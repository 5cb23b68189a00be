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
var
  xl: Variant;
  item: Variant;
  other: Variant;
  app: Variant;
begin
  VBDebugPrint([Connect()], '');
  Err.Clear;
  try
    xl := VBCreateObject('Excel.Application');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  // The Set never happened.
  try
    VBDebugPrint([VarIsEmpty(xl)], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  // A call on Nothing: 91, not 429.
  try
    VBLate(xl, 'Quit', vbCallMethod, []);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  // No such class is registered: 429 in VB too.
  try
    other := VBCreateObject('NoSuch.Component');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, VarIsEmpty(other)], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBLate(item, 'Text', vbCallLet, ['a']);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  // As New makes the object at its first use: that fails as New does.
  try
    if VarIsEmpty(app) then app := VBCreateObject('Excel.Application');
    VBLate(app, 'Quit', vbCallMethod, []);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
