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

// ADO and the common controls are referenced but not installed here:
// making one of their objects fails as on a machine without them.
function Connect: LongInt;
label
  L_Failed;
var
  cn: Variant;
begin
  Result := 0;
  Err.Clear;
  try
    cn := VBCreateObject('ADODB.Connection');
    VBLate(cn, 'Open', vbCallMethod, ['Provider=X']);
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
  cn: Variant;
  item: Variant;
  other: Variant;
  rs: Variant;
begin
  VBDebugPrint([Connect()], '');
  Err.Clear;
  try
    cn := VBCreateObject('ADODB.Connection');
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
    VBDebugPrint([VarIsEmpty(cn)], '');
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
    VBLate(cn, 'Open', vbCallMethod, ['Provider=X']);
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
    if VarIsEmpty(rs) then rs := VBCreateObject('ADODB.Recordset');
    VBLate(rs, 'Close', vbCallMethod, []);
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
