{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Store;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

// ADO is part of Windows, so its objects are made; no ODBC driver or
// provider is installed here, so opening a connection fails, and the
// handler reads the provider's error from the connection's Errors.
var
  Conn: Variant;
var
  Rows: Variant;
procedure Main;

implementation

function StoreOpen(const Where: string): Boolean; forward;

function StoreOpen(const Where: string): Boolean;
label
  L_Failed;
var
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
  _t5: Variant;
  _t6: Variant;
  _t7: Variant;
  _t8: Variant;
  _t9: Variant;
  _t10: Variant;
  _t11: Variant;
  _t12: Variant;
begin
  Result := False;
  Err.Clear;
  try
    Conn := VBCreateObject('ADODB.Connection');
    Rows := VBCreateObject('ADODB.Recordset');
    VBLate(Conn, 'ConnectionString', vbCallLet, ['DRIVER={Some ODBC Driver};SERVER=' + Where]);
    VBLate(Conn, 'CursorLocation', vbCallLet, [3]);
    VBLate(Conn, 'Open', vbCallMethod, []);
    VBLate(Rows, 'Open', vbCallMethod, ['SELECT * FROM items', Conn, 3, 3]);
    Result := True;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        VBDebugPrint([Err.Number, Err.Source], ';');
        VBDebugPrint([Err.Description], '');
        try
          _t1 := VBLate(Conn, 'Errors', vbCallGet, []);
          VBLate(_t1, 'Refresh', vbCallMethod, []);
        finally
          _t1 := Unassigned;
        end;
        _t2 := VBLate(Conn, 'Errors', vbCallGet, []);
        _t3 := VBLate(_t2, 'Count', vbCallGet, []);
        if VBVarCompare(_t3, SmallInt(0)) = 1 then
        begin
          try
            _t4 := VBLate(Conn, 'Errors', vbCallGet, []);
            _t5 := VBLate(_t4, 'Item', vbCallGet or vbCallMethod, [SmallInt(0)]);
            _t6 := VBLate(_t5, 'Description', vbCallGet, []);
            VBDebugPrint([_t6], '');
          finally
            _t4 := Unassigned;
            _t5 := Unassigned;
            _t6 := Unassigned;
          end;
        end;
        _t2 := Unassigned;
        _t3 := Unassigned;
        try
          _t7 := VBLate(Conn, 'Errors', vbCallGet, []);
          _t8 := VBLate(_t7, 'Count', vbCallGet, []);
          _t9 := VBLate(Conn, 'Errors', vbCallGet or vbCallMethod, [SmallInt(0)]);
          _t10 := VBLate(_t9, 'Number', vbCallGet, []);
          _t11 := VBLate(Conn, 'Errors', vbCallGet or vbCallMethod, [SmallInt(0)]);
          _t12 := VBLate(_t11, 'SQLState', vbCallGet, []);
          VBDebugPrint([_t8, _t10, _t12], ';;');
        finally
          _t7 := Unassigned;
          _t8 := Unassigned;
          _t9 := Unassigned;
          _t10 := Unassigned;
          _t11 := Unassigned;
          _t12 := Unassigned;
        end;
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure Main;
var
  Other: Variant;
  Fresh: Variant;
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
  _t5: Variant;
  _t6: Variant;
  _t7: Variant;
  _t8: Variant;
begin
  VBDebugPrint([StoreOpen('localhost')], '');
  // What the program set is kept; the connection stays closed.
  try
    _t1 := VBLate(Conn, 'CursorLocation', vbCallGet, []);
    _t2 := VBLate(Conn, 'State', vbCallGet, []);
    _t3 := VBLate(Conn, 'State', vbCallGet, []);
    VBDebugPrint([VBTypeName(Conn), _t1, _t2, VBVarCompare(_t3, 1) = 0], ';;;');
  finally
    _t1 := Unassigned;
    _t2 := Unassigned;
    _t3 := Unassigned;
  end;
  try
    _t4 := VBLate(Conn, 'ConnectionString', vbCallGet, []);
    VBDebugPrint([_t4], '');
  finally
    _t4 := Unassigned;
  end;
  Err.Clear;
  // A Recordset on a closed connection, and a closed Recordset's members.
  try
    VBLate(Rows, 'Open', vbCallMethod, ['SELECT * FROM items', Conn]);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Source], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    try
      _t5 := VBLate(Rows, 'EOF', vbCallGet, []);
      VBDebugPrint([_t5], '');
    finally
      _t5 := Unassigned;
    end;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBLate(Rows, 'Close', vbCallMethod, []);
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
  try
    VBLate(Conn, 'Close', vbCallMethod, []);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Source], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  // A provider that is not installed is ADO's own error.
  try
    VBLate(Conn, 'Open', vbCallMethod, ['Provider=Some.Provider.1;Data Source=items.db']);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  // A Recordset opened with a connection string makes its connection.
  try
    VBLate(Rows, 'Open', vbCallMethod, ['SELECT 1', 'DSN=items']);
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
  try
    Other := VBCreateObject('adodb.connection');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, VBTypeName(Other)], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  // As New makes the Recordset at its first use.
  try
    if VarIsEmpty(Fresh) then Fresh := VBCreateObject('ADODB.Recordset');
    VBLate(Fresh, 'CursorType', vbCallLet, [3]);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    try
      if VarIsEmpty(Fresh) then Fresh := VBCreateObject('ADODB.Recordset');
      if VarIsEmpty(Fresh) then Fresh := VBCreateObject('ADODB.Recordset');
      _t6 := VBLate(Fresh, 'CursorType', vbCallGet, []);
      if VarIsEmpty(Fresh) then Fresh := VBCreateObject('ADODB.Recordset');
      _t7 := VBLate(Fresh, 'LockType', vbCallGet, []);
      if VarIsEmpty(Fresh) then Fresh := VBCreateObject('ADODB.Recordset');
      _t8 := VBLate(Fresh, 'LockType', vbCallGet, []);
      VBDebugPrint([Err.Number, VBTypeName(Fresh), _t6, _t7, VBVarCompare(_t8, 1) = 0, (-1)], ';;;;;');
    finally
      _t6 := Unassigned;
      _t7 := Unassigned;
      _t8 := Unassigned;
    end;
  except
    on E: Exception do VBSetErr(E);
  end;
end;

procedure _ReleaseObjects;
begin
  Conn := Unassigned;
  Rows := Unassigned;
end;

initialization
  VBAddEndRelease(_ReleaseObjects);
end.
