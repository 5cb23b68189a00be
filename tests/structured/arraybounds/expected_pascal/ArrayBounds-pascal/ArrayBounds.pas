{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ArrayBounds;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

// Under Option Base 1 a ReDim without a lower bound starts at 1, a record
// field's array too; an array with no elements has no bounds.
procedure Main;

implementation

procedure Main;
label
  _X;
var
  s: TShelf;
  row: array[1..2] of TShelf;
  counts: TVBLongArray;
  counts__lo: LongInt;
  never: TVBDoubleArray;
  parts: TVBStringArray;
  i: SmallInt;
  _t1: ^TShelf;
  _t2: Boolean;
  _t3: SmallInt;
  _t4: Boolean;
  _eh: TVBErrScope;
begin
  FillChar(s, SizeOf(s), 0);
  FillChar(row, SizeOf(row), 0);
  counts__lo := 0;
  i := 0;
  VBErrInit(_eh);
  try
    VBDebugPrint(['Slots:', 1, 4], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    s.Labels := nil;
    System.SetLength(s.Labels, 4);
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    s.Labels[1] := 'top';
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    s.Labels[3] := 'floor';
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    VBDebugPrint(['Labels:', 1, System.High(s.Labels), ' ', s.Labels[1], ' ', s.Labels[3]], ';;;;;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    row[2].Weights := nil;
    System.SetLength(row[2].Weights, 3);
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBDebugPrint(['row(2).Weights:', VBDynLBound(System.High(row[2].Weights), 1), VBDynUBound(System.High(row[2].Weights), 0)], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    _t1 := @row[1];
    _t2 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 8) then raise;
      _t2 := False;
    end;
  end;
  if _t2 then
  begin
    try
      _t1^.Weights := nil;
      System.SetLength(_t1^.Weights, 6);
    except
      on E: Exception do if not VBTrap(E, _eh, 9) then raise;
    end;
    try
      VBDebugPrint(['With:', VBDynLBound(System.High(_t1^.Weights), 1), VBDynUBound(System.High(_t1^.Weights), 0)], ';;');
    except
      on E: Exception do if not VBTrap(E, _eh, 10) then raise;
    end;
  end;
  try
    _t3 := VBCInt(System.High(s.Labels));
    i := VBCInt(1);
    _t4 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 11) then raise;
      _t4 := False;
    end;
  end;
  while _t4 and (i <= _t3) do
  begin
    try
      VBDebugPrint([i, '[' + s.Labels[i] + ']'], ';');
    except
      on E: Exception do if not VBTrap(E, _eh, 12) then raise;
    end;
    i := VBCInt(i + 1);
  end;
  try
    counts := nil;
    counts__lo := 1;
    System.SetLength(counts, 3);
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    VBDebugPrint(['counts:', VBDynLBound(System.High(counts), counts__lo), VBDynUBound(System.High(counts), counts__lo)], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  try
    counts := nil;
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  VBOnError(_eh, -1);
  // Erased: no bounds at all, error 9 (Subscript out of range).
  try
    VBDebugPrint(['after Erase:', VBDynUBound(System.High(counts), counts__lo)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  try
    VBDebugPrint(['UBound error', Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  try
    VBDebugPrint(['after Erase:', VBDynLBound(System.High(counts), counts__lo)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    VBDebugPrint(['LBound error', Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  // Never dimensioned: the same.
  try
    VBDebugPrint([VBDynUBound(System.High(never), 0)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  try
    VBDebugPrint(['never dimensioned', Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 24) then raise;
  end;
  VBOnError(_eh, 0);
  try
    counts := nil;
    counts__lo := 0;
    System.SetLength(counts, 2);
  except
    on E: Exception do if not VBTrap(E, _eh, 25) then raise;
  end;
  try
    VBDebugPrint(['again:', VBDynLBound(System.High(counts), counts__lo), VBDynUBound(System.High(counts), counts__lo)], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 26) then raise;
  end;
  // Split of "" gives an array that holds nothing: UBound -1, no error.
  try
    parts := VBSplit('');
  except
    on E: Exception do if not VBTrap(E, _eh, 27) then raise;
  end;
  try
    VBDebugPrint(['Split:', 0, System.High(parts)], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 28) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
