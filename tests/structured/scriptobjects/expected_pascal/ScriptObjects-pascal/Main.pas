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

procedure RegExpLate; forward;
procedure RegExpEarly; forward;
procedure DictionaryLate; forward;
procedure DictionaryEarly; forward;
procedure FileSystemLate; forward;
procedure ShellLate; forward;
function ToBase64(const b: array of Byte; b__lo: LongInt): string; forward;
function FromBase64(const s: string): TVBByteArray; forward;
procedure Base64Late; forward;
procedure WalkOthers; forward;

// Late-bound regular expressions, as CreateObject("VBScript.RegExp") gives.
procedure RegExpLate;
var
  re: Variant;
  ms: Variant;
  m: Variant;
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
  _t13: Variant;
  _t14: Variant;
  _t15: Variant;
  _t16: LongInt;
  _t17: Variant;
  _t18: Variant;
  _t19: Variant;
  _t20: Variant;
  _t21: Variant;
  _t22: Variant;
  _t23: Variant;
  _t24: Variant;
  _t25: Variant;
  _t26: Variant;
  _t27: Variant;
  _t28: Variant;
  _t29: Variant;
  _t30: Variant;
  _t31: Variant;
  _t32: Variant;
  _t33: Variant;
  _t34: Variant;
  _t35: Variant;
  _t36: Variant;
  _t37: Variant;
  _t38: Variant;
  _t39: Variant;
  _t40: Variant;
  _t41: Variant;
  _t42: Variant;
  _t43: Variant;
  _t44: Variant;
  _t45: Variant;
  _t46: Variant;
  _t47: Variant;
  _t48: Variant;
  _t49: Variant;
begin
  re := VBCreateObject('VBScript.RegExp');
  VBDebugPrint([VBTypeName(re)], '');
  VBLate(re, 'Pattern', vbCallLet, ['(\w+)@(\w+)\.com']);
  // Global is False by default: Execute stops at the first match.
  try
    _t1 := VBLate(re, 'Execute', vbCallGet or vbCallMethod, ['mail ann@foo.com or bob@bar.com']);
    ms := _t1;
  finally
    _t1 := Unassigned;
  end;
  try
    _t2 := VBLate(ms, 'Count', vbCallGet, []);
    VBDebugPrint([_t2], '');
  finally
    _t2 := Unassigned;
  end;
  VBLate(re, 'Global', vbCallLet, [True]);
  try
    _t3 := VBLate(re, 'Execute', vbCallGet or vbCallMethod, ['mail ann@foo.com or bob@bar.com']);
    ms := _t3;
  finally
    _t3 := Unassigned;
  end;
  try
    _t4 := VBLate(ms, 'Count', vbCallGet, []);
    VBDebugPrint([_t4], '');
  finally
    _t4 := Unassigned;
  end;
  // FirstIndex counts from 0; Item counts from 0 as well.
  try
    _t5 := VBLate(ms, '', vbCallGet or vbCallMethod, [SmallInt(1)]);
    _t6 := VBLate(_t5, 'Value', vbCallGet, []);
    _t7 := VBLate(ms, '', vbCallGet or vbCallMethod, [SmallInt(1)]);
    _t8 := VBLate(_t7, 'FirstIndex', vbCallGet, []);
    _t9 := VBLate(ms, '', vbCallGet or vbCallMethod, [SmallInt(1)]);
    _t10 := VBLate(_t9, 'Length', vbCallGet, []);
    VBDebugPrint([_t6, _t8, _t10], ';;');
  finally
    _t5 := Unassigned;
    _t6 := Unassigned;
    _t7 := Unassigned;
    _t8 := Unassigned;
    _t9 := Unassigned;
    _t10 := Unassigned;
  end;
  try
    _t11 := VBLate(ms, 'Item', vbCallGet or vbCallMethod, [SmallInt(0)]);
    _t12 := VBLate(_t11, 'SubMatches', vbCallGet or vbCallMethod, [SmallInt(1)]);
    _t13 := VBLate(ms, '', vbCallGet or vbCallMethod, [SmallInt(0)]);
    _t14 := VBLate(_t13, 'SubMatches', vbCallGet, []);
    _t15 := VBLate(_t14, 'Count', vbCallGet, []);
    VBDebugPrint([_t12, _t15], ';');
  finally
    _t11 := Unassigned;
    _t12 := Unassigned;
    _t13 := Unassigned;
    _t14 := Unassigned;
    _t15 := Unassigned;
  end;
  _t17 := ms;
  for _t16 := VBEachLow(_t17) to VBEachHigh(_t17) do
  begin
    _t18 := VBEachItem(_t17, _t16); m := _t18; _t18 := Unassigned;
    VBDebugPrint(['[' + VBConcatText(m) + ']'], '');
  end;
  _t17 := Unassigned;
  // Matching is case-sensitive unless IgnoreCase.
  VBLate(re, 'Pattern', vbCallLet, ['^abc$']);
  try
    _t19 := VBLate(re, 'Test', vbCallGet or vbCallMethod, ['ABC']);
    _t20 := VBLate(re, 'Test', vbCallGet or vbCallMethod, ['abc']);
    VBDebugPrint([_t19, _t20], ',');
  finally
    _t19 := Unassigned;
    _t20 := Unassigned;
  end;
  VBLate(re, 'IgnoreCase', vbCallLet, [True]);
  try
    _t21 := VBLate(re, 'Test', vbCallGet or vbCallMethod, ['ABC']);
    VBDebugPrint([_t21], '');
  finally
    _t21 := Unassigned;
  end;
  // Without MultiLine, ^ and $ match only at the ends of the whole text.
  VBLate(re, 'Pattern', vbCallLet, ['^b$']);
  try
    _t22 := VBLate(re, 'Test', vbCallGet or vbCallMethod, ['a' + vbCrLf + 'b' + vbCrLf + 'c']);
    VBDebugPrint([_t22], '');
  finally
    _t22 := Unassigned;
  end;
  VBLate(re, 'Pattern', vbCallLet, ['^b']);
  try
    _t23 := VBLate(re, 'Test', vbCallGet or vbCallMethod, ['a' + vbLf + 'b']);
    VBDebugPrint([_t23], '');
  finally
    _t23 := Unassigned;
  end;
  VBLate(re, 'MultiLine', vbCallLet, [True]);
  try
    _t24 := VBLate(re, 'Test', vbCallGet or vbCallMethod, ['a' + vbLf + 'b']);
    VBDebugPrint([_t24], '');
  finally
    _t24 := Unassigned;
  end;
  // Replace: $1.. are the groups, $& the match, $$ a dollar.
  VBLate(re, 'Pattern', vbCallLet, ['(\d+)-(\d+)']);
  try
    _t25 := VBLate(re, 'Replace', vbCallGet or vbCallMethod, ['1-2 and 30-40', '$2-$1']);
    VBDebugPrint([_t25], '');
  finally
    _t25 := Unassigned;
  end;
  VBLate(re, 'Global', vbCallLet, [False]);
  try
    _t26 := VBLate(re, 'Replace', vbCallGet or vbCallMethod, ['1-2 and 30-40', '<$&>$$']);
    VBDebugPrint([_t26], '');
  finally
    _t26 := Unassigned;
  end;
  // A group that took part in no match is Empty in SubMatches.
  VBLate(re, 'Pattern', vbCallLet, ['a(x)?b']);
  try
    _t27 := VBLate(re, 'Execute', vbCallGet or vbCallMethod, ['ab']);
    _t28 := VBLate(_t27, '', vbCallGet or vbCallMethod, [SmallInt(0)]);
    _t29 := VBLate(_t28, 'SubMatches', vbCallGet or vbCallMethod, [SmallInt(0)]);
    VBDebugPrint([VBIsEmpty(_t29)], '');
  finally
    _t27 := Unassigned;
    _t28 := Unassigned;
    _t29 := Unassigned;
  end;
  // Groups that do not capture (?:...), lazy quantifiers and optional
  // groups, as a URL is taken apart.
  VBLate(re, 'Pattern', vbCallLet, ['^(?:(\w+)://)?([^/:]+)(?::(\d+))?(/.*?)?$']);
  _t30 := VBLate(re, 'Execute', vbCallGet or vbCallMethod, ['http://host:8080/a/b']);
  _t31 := VBLate(_t30, '', vbCallGet or vbCallMethod, [SmallInt(0)]);
  _t32 := VBLate(_t31, 'SubMatches', vbCallGet, []);
  _t33 := _t32;
  try
    _t34 := VBLate(_t33, 'Count', vbCallGet, []);
    _t35 := VBLate(_t33, 'Item', vbCallGet or vbCallMethod, [SmallInt(0)]);
    _t36 := VBLate(_t33, 'Item', vbCallGet or vbCallMethod, [SmallInt(1)]);
    _t37 := VBLate(_t33, 'Item', vbCallGet or vbCallMethod, [SmallInt(2)]);
    _t38 := VBLate(_t33, 'Item', vbCallGet or vbCallMethod, [SmallInt(3)]);
    VBDebugPrint([_t34, _t35, ' ', _t36, ' ', _t37, ' ', _t38], ';;;;;;;');
  finally
    _t34 := Unassigned;
    _t35 := Unassigned;
    _t36 := Unassigned;
    _t37 := Unassigned;
    _t38 := Unassigned;
  end;
  _t30 := Unassigned;
  _t31 := Unassigned;
  _t32 := Unassigned;
  _t39 := VBLate(re, 'Execute', vbCallGet or vbCallMethod, ['host']);
  _t40 := VBLate(_t39, '', vbCallGet or vbCallMethod, [SmallInt(0)]);
  _t41 := _t40;
  try
    _t42 := VBLate(_t41, 'SubMatches', vbCallGet or vbCallMethod, [SmallInt(1)]);
    _t43 := VBLate(_t41, 'SubMatches', vbCallGet or vbCallMethod, [SmallInt(0)]);
    _t44 := VBLate(_t41, 'SubMatches', vbCallGet or vbCallMethod, [SmallInt(3)]);
    VBDebugPrint([_t42, VBIsEmpty(_t43), VBIsEmpty(_t44)], ';;');
  finally
    _t42 := Unassigned;
    _t43 := Unassigned;
    _t44 := Unassigned;
  end;
  _t39 := Unassigned;
  _t40 := Unassigned;
  // No match: an empty collection, and Replace leaves the text alone.
  VBLate(re, 'Pattern', vbCallLet, ['zz']);
  try
    _t45 := VBLate(re, 'Execute', vbCallGet or vbCallMethod, ['abc']);
    _t46 := VBLate(_t45, 'Count', vbCallGet, []);
    _t47 := VBLate(re, 'Replace', vbCallGet or vbCallMethod, ['abc', 'y']);
    VBDebugPrint([_t46, _t47], ';');
  finally
    _t45 := Unassigned;
    _t46 := Unassigned;
    _t47 := Unassigned;
  end;
  _t48 := VBCreateObject('VBScript.RegExp');
  VBLate(_t48, 'Pattern', vbCallLet, ['\s+']);
  VBLate(_t48, 'Global', vbCallLet, [True]);
  try
    _t49 := VBLate(_t48, 'Replace', vbCallGet or vbCallMethod, ['a  b' + vbTab + ' c', ' ']);
    VBDebugPrint([_t49], '');
  finally
    _t49 := Unassigned;
  end;
end;

procedure RegExpEarly;
label
  _X;
var
  re: Variant;
  ms: Variant;
  m: Variant;
  _t1: Variant;
  _t2: LongInt;
  _t3: Variant;
  _t4: Variant;
  _t5: LongInt;
  _t6: Boolean;
  _t7: Variant;
  _t8: Variant;
  _t9: Variant;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    if VarIsEmpty(re) then re := VBCreateObject('RegExp');
    VBLate(re, 'Pattern', vbCallLet, ['[0-9]+']);
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    if VarIsEmpty(re) then re := VBCreateObject('RegExp');
    VBLate(re, 'Global', vbCallLet, [True]);
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    try
      if VarIsEmpty(re) then re := VBCreateObject('RegExp');
      _t1 := VBLate(re, 'Execute', vbCallGet or vbCallMethod, ['a1b22c333']);
      ms := _t1;
    finally
      _t1 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    _t3 := ms;
    _t2 := VBEachLow(_t3);
    _t5 := VBEachHigh(_t3);
    _t6 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 4) then raise;
      _t6 := False;
    end;
  end;
  while _t6 and (_t2 <= _t5) do
  begin
    try
      _t4 := VBEachItem(_t3, _t2); m := _t4; _t4 := Unassigned;
    except
      on E: Exception do if not VBTrap(E, _eh, 5) then raise;
    end;
    try
      try
        _t7 := VBLate(m, 'Value', vbCallGet, []);
        _t8 := VBLate(m, 'FirstIndex', vbCallGet, []);
        VBDebugPrint([_t7, _t8], ';;');
      finally
        _t7 := Unassigned;
        _t8 := Unassigned;
      end;
    except
      on E: Exception do if not VBTrap(E, _eh, 6) then raise;
    end;
    _t2 := _t2 + 1;
  end;
  _t3 := Unassigned;
  try
    VBDebugPrint([], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  // A bad pattern fails when it is used, not when it is set: an unclosed
  // group is VBScript's error 5020.
  VBOnError(_eh, -1);
  try
    if VarIsEmpty(re) then re := VBCreateObject('RegExp');
    VBLate(re, 'Pattern', vbCallLet, ['(a']);
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    try
      if VarIsEmpty(re) then re := VBCreateObject('RegExp');
      _t9 := VBLate(re, 'Test', vbCallGet or vbCallMethod, ['a']);
      VBDebugPrint([_t9], '');
    finally
      _t9 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  VBOnError(_eh, 0);
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure DictionaryLate;
label
  _X;
var
  d: Variant;
  k: Variant;
  a: Variant;
  inner: Variant;
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
  _t5: Variant;
  _t6: LongInt;
  _t7: Variant;
  _t8: Variant;
  _t9: LongInt;
  _t10: Boolean;
  _t11: Variant;
  _t12: LongInt;
  _t13: Variant;
  _t14: Variant;
  _t15: LongInt;
  _t16: Boolean;
  _t17: Variant;
  _t18: Variant;
  _t19: Variant;
  _t20: Variant;
  _t21: Variant;
  _t22: Variant;
  _t23: Variant;
  _t24: Variant;
  _t25: Variant;
  _t26: Variant;
  _t27: Variant;
  _t28: Variant;
  _t29: Variant;
  _t30: Variant;
  _t31: Variant;
  _t32: Variant;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    d := VBCreateObject('Scripting.Dictionary');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    VBDebugPrint([VBTypeName(d)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    VBLate(d, 'Add', vbCallMethod, ['b', SmallInt(2)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    VBLate(d, 'Add', vbCallMethod, ['a', SmallInt(1)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  // Item is the default property; a new key is added on assignment.
  try
    VBLate(d, '', vbCallLet, ['c', SmallInt(3)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    VBLate(d, 'Item', vbCallLet, ['a', SmallInt(10)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    try
      _t1 := VBLate(d, 'Count', vbCallGet, []);
      _t2 := VBLate(d, '', vbCallGet or vbCallMethod, ['a']);
      _t3 := VBLate(d, 'Item', vbCallGet or vbCallMethod, ['c']);
      VBDebugPrint([_t1, _t2, _t3], ';;');
    finally
      _t1 := Unassigned;
      _t2 := Unassigned;
      _t3 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  // Keys and Items come in insertion order, as arrays from 0.
  try
    try
      _t4 := VBLate(d, 'Keys', vbCallGet, []);
      a := _t4;
    finally
      _t4 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    VBDebugPrint([VBLBound(a, 1), VBUBound(a, 1), a[0], a[2]], ';;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    _t5 := VBLate(d, 'Keys', vbCallGet, []);
    _t7 := _t5;
    _t6 := VBEachLow(_t7);
    _t9 := VBEachHigh(_t7);
    _t10 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 10) then raise;
      _t10 := False;
    end;
  end;
  while _t10 and (_t6 <= _t9) do
  begin
    try
      _t8 := VBEachItem(_t7, _t6); k := _t8; _t8 := Unassigned;
    except
      on E: Exception do if not VBTrap(E, _eh, 11) then raise;
    end;
    try
      try
        _t11 := VBLate(d, '', vbCallGet or vbCallMethod, [k]);
        VBDebugPrint([k, '=', _t11, ' '], ';;;;');
      finally
        _t11 := Unassigned;
      end;
    except
      on E: Exception do if not VBTrap(E, _eh, 12) then raise;
    end;
    _t6 := _t6 + 1;
  end;
  _t5 := Unassigned;
  _t7 := Unassigned;
  try
    VBDebugPrint([], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  // For Each over the dictionary walks its keys.
  try
    _t13 := d;
    _t12 := VBEachLow(_t13);
    _t15 := VBEachHigh(_t13);
    _t16 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 14) then raise;
      _t16 := False;
    end;
  end;
  while _t16 and (_t12 <= _t15) do
  begin
    try
      _t14 := VBEachItem(_t13, _t12); k := _t14; _t14 := Unassigned;
    except
      on E: Exception do if not VBTrap(E, _eh, 15) then raise;
    end;
    try
      VBDebugPrint([k], ';');
    except
      on E: Exception do if not VBTrap(E, _eh, 16) then raise;
    end;
    _t12 := _t12 + 1;
  end;
  _t13 := Unassigned;
  try
    VBDebugPrint([], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  try
    try
      _t17 := VBLate(d, 'Exists', vbCallGet or vbCallMethod, ['b']);
      _t18 := VBLate(d, 'Exists', vbCallGet or vbCallMethod, ['B']);
      _t19 := VBLate(d, 'Exists', vbCallGet or vbCallMethod, ['z']);
      VBDebugPrint([_t17, _t18, _t19], ',,');
    finally
      _t17 := Unassigned;
      _t18 := Unassigned;
      _t19 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  // Reading a missing key adds it, holding Empty.
  try
    try
      _t20 := VBLate(d, '', vbCallGet or vbCallMethod, ['z']);
      _t21 := VBLate(d, 'Count', vbCallGet, []);
      _t22 := VBLate(d, 'Exists', vbCallGet or vbCallMethod, ['z']);
      VBDebugPrint([VBIsEmpty(_t20), _t21, _t22], ';;');
    finally
      _t20 := Unassigned;
      _t21 := Unassigned;
      _t22 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    VBLate(d, 'Remove', vbCallMethod, ['z']);
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  try
    VBLate(d, 'Key', vbCallLet, ['b', 'bb']);
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  try
    try
      _t23 := VBLate(d, 'Keys', vbCallGet, []);
      VBDebugPrint([VBJoin(_t23, ',')], '');
    finally
      _t23 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  // A key removed and added again goes to the end.
  try
    VBLate(d, 'Remove', vbCallMethod, ['a']);
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  try
    VBLate(d, 'Add', vbCallMethod, ['a', SmallInt(1)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 24) then raise;
  end;
  try
    try
      _t24 := VBLate(d, 'Keys', vbCallGet, []);
      _t25 := VBLate(d, 'Count', vbCallGet, []);
      VBDebugPrint([VBJoin(_t24, ','), _t25], ';');
    finally
      _t24 := Unassigned;
      _t25 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 25) then raise;
  end;
  // A duplicate key is error 457; removing a missing one is 32811.
  VBOnError(_eh, -1);
  try
    VBLate(d, 'Add', vbCallMethod, ['a', SmallInt(5)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 26) then raise;
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 27) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 28) then raise;
  end;
  try
    VBLate(d, 'Remove', vbCallMethod, ['nothere']);
  except
    on E: Exception do if not VBTrap(E, _eh, 29) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 30) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 31) then raise;
  end;
  VBOnError(_eh, 0);
  // Keys are compared by value and subtype: 1 and "1" are two keys.
  try
    VBLate(d, 'Add', vbCallMethod, [SmallInt(1), 'one']);
  except
    on E: Exception do if not VBTrap(E, _eh, 32) then raise;
  end;
  try
    VBLate(d, 'Add', vbCallMethod, ['1', 'text one']);
  except
    on E: Exception do if not VBTrap(E, _eh, 33) then raise;
  end;
  try
    try
      _t26 := VBLate(d, '', vbCallGet or vbCallMethod, [SmallInt(1)]);
      _t27 := VBLate(d, '', vbCallGet or vbCallMethod, ['1']);
      VBDebugPrint([_t26, ' / ', _t27], ';;');
    finally
      _t26 := Unassigned;
      _t27 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 34) then raise;
  end;
  try
    VBLate(d, 'RemoveAll', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 35) then raise;
  end;
  try
    try
      _t28 := VBLate(d, 'Count', vbCallGet, []);
      _t29 := VBLate(d, 'Keys', vbCallGet, []);
      VBDebugPrint([_t28, VBUBound(_t29, 1)], ';');
    finally
      _t28 := Unassigned;
      _t29 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 36) then raise;
  end;
  // TextCompare (set while empty) ignores case.
  try
    VBLate(d, 'CompareMode', vbCallLet, [vbTextCompare]);
  except
    on E: Exception do if not VBTrap(E, _eh, 37) then raise;
  end;
  try
    VBLate(d, 'Add', vbCallMethod, ['Key', SmallInt(1)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 38) then raise;
  end;
  try
    try
      _t30 := VBLate(d, 'Exists', vbCallGet or vbCallMethod, ['KEY']);
      VBDebugPrint([_t30], '');
    finally
      _t30 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 39) then raise;
  end;
  // Objects are held by reference.
  try
    inner := VBCreateObject('Scripting.Dictionary');
  except
    on E: Exception do if not VBTrap(E, _eh, 40) then raise;
  end;
  try
    VBLate(inner, '', vbCallLet, ['x', SmallInt(1)]);
  except
    on E: Exception do if not VBTrap(E, _eh, 41) then raise;
  end;
  try
    VBLate(d, 'Add', vbCallMethod, ['inner', inner]);
  except
    on E: Exception do if not VBTrap(E, _eh, 42) then raise;
  end;
  try
    try
      _t31 := VBLate(d, '', vbCallGet or vbCallMethod, ['inner']);
      VBLate(_t31, '', vbCallLet, ['x', SmallInt(42)]);
    finally
      _t31 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 43) then raise;
  end;
  try
    try
      _t32 := VBLate(inner, '', vbCallGet or vbCallMethod, ['x']);
      VBDebugPrint([_t32], '');
    finally
      _t32 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 44) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure DictionaryEarly;
var
  d: Variant;
  k: Variant;
  _t1: LongInt;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
begin
  if VarIsEmpty(d) then d := VBCreateObject('Scripting.Dictionary');
  VBLate(d, 'Add', vbCallMethod, ['one', SmallInt(1)]);
  if VarIsEmpty(d) then d := VBCreateObject('Scripting.Dictionary');
  VBLate(d, '', vbCallLet, ['two', SmallInt(2)]);
  if VarIsEmpty(d) then d := VBCreateObject('Scripting.Dictionary');
  _t2 := d;
  for _t1 := VBEachLow(_t2) to VBEachHigh(_t2) do
  begin
    _t3 := VBEachItem(_t2, _t1); k := _t3; _t3 := Unassigned;
    try
      _t4 := VBLate(d, '', vbCallGet or vbCallMethod, [k]);
      VBDebugPrint([k, _t4], ';;');
    finally
      _t4 := Unassigned;
    end;
  end;
  _t2 := Unassigned;
  VBDebugPrint([], '');
end;

procedure FileSystemLate;
label
  _X;
var
  fso: Variant;
  ts: Variant;
  f: Variant;
  n: LongInt;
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
  _t13: Variant;
  _t14: Variant;
  _t15: Variant;
  _t16: Variant;
  _t17: Variant;
  _t18: Boolean;
  _t19: Variant;
  _t20: Variant;
  _t21: Variant;
  _t22: Variant;
  _t23: Variant;
  _t24: Variant;
  _t25: Variant;
  _t26: Variant;
  _t27: Variant;
  _t28: Variant;
  _t29: Variant;
  _t30: Variant;
  _t31: Variant;
  _t32: Variant;
  _t33: Variant;
  _t34: Variant;
  _t35: Variant;
  _t36: Variant;
  _t37: Variant;
  _t38: Variant;
  _t39: Variant;
  _eh: TVBErrScope;
begin
  n := 0;
  VBErrInit(_eh);
  try
    fso := VBCreateObject('Scripting.FileSystemObject');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  // The path functions only take the text apart; nothing need exist.
  try
    try
      _t1 := VBLate(fso, 'BuildPath', vbCallGet or vbCallMethod, ['C:\data', 'a.txt']);
      _t2 := VBLate(fso, 'BuildPath', vbCallGet or vbCallMethod, ['C:\data\', 'a.txt']);
      VBDebugPrint([_t1, ' ', _t2], ';;');
    finally
      _t1 := Unassigned;
      _t2 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  try
    try
      _t3 := VBLate(fso, 'GetFileName', vbCallGet or vbCallMethod, ['C:\data\report.final.txt']);
      VBDebugPrint([_t3], '');
    finally
      _t3 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    try
      _t4 := VBLate(fso, 'GetBaseName', vbCallGet or vbCallMethod, ['C:\data\report.final.txt']);
      _t5 := VBLate(fso, 'GetExtensionName', vbCallGet or vbCallMethod, ['C:\data\report.final.txt']);
      VBDebugPrint([_t4, ' ', _t5], ';;');
    finally
      _t4 := Unassigned;
      _t5 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  // A trailing backslash is dropped; the root keeps its own.
  try
    try
      _t6 := VBLate(fso, 'GetParentFolderName', vbCallGet or vbCallMethod, ['C:\data\sub\']);
      _t7 := VBLate(fso, 'GetParentFolderName', vbCallGet or vbCallMethod, ['C:\data']);
      VBDebugPrint([_t6, ' ', _t7], ';;');
    finally
      _t6 := Unassigned;
      _t7 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    try
      _t8 := VBLate(fso, 'GetExtensionName', vbCallGet or vbCallMethod, ['README']);
      VBDebugPrint(['[' + VBConcatText(_t8) + ']'], '');
    finally
      _t8 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    try
      _t9 := VBLate(fso, 'CreateTextFile', vbCallGet or vbCallMethod, [VBAppPath + '\fso.txt', True]);
      ts := _t9;
    finally
      _t9 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  try
    VBLate(ts, 'WriteLine', vbCallMethod, ['first']);
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    VBLate(ts, 'Write', vbCallMethod, ['sec']);
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  try
    VBLate(ts, 'WriteLine', vbCallMethod, ['ond']);
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    VBLate(ts, 'WriteLine', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    VBLate(ts, 'Close', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  // File names are found ignoring case, as on Windows.
  try
    try
      _t10 := VBLate(fso, 'FileExists', vbCallGet or vbCallMethod, [VBAppPath + '\FSO.TXT']);
      _t11 := VBLate(fso, 'FolderExists', vbCallGet or vbCallMethod, [VBAppPath]);
      _t12 := VBLate(fso, 'FileExists', vbCallGet or vbCallMethod, [VBAppPath]);
      VBDebugPrint([_t10, _t11, _t12], ',,');
    finally
      _t10 := Unassigned;
      _t11 := Unassigned;
      _t12 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    try
      _t13 := VBLate(fso, 'GetFile', vbCallGet or vbCallMethod, [VBAppPath + '\fso.txt']);
      f := _t13;
    finally
      _t13 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  try
    try
      _t14 := VBLate(f, 'Name', vbCallGet, []);
      _t15 := VBLate(f, 'Size', vbCallGet, []);
      VBDebugPrint([_t14, _t15], ';');
    finally
      _t14 := Unassigned;
      _t15 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  try
    try
      _t16 := VBLate(fso, 'OpenTextFile', vbCallGet or vbCallMethod, [VBAppPath + '\fso.txt']);
      ts := _t16;
    finally
      _t16 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  while True do
  begin
    try
    _t17 := VBLate(ts, 'AtEndOfStream', vbCallGet, []);
    _t18 := VBCBool(_t17);
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 17) then raise;
      _t18 := False;
    end;
  end;
    if not (not (_t18)) then Break;
    try
      n := n + 1;
    except
      on E: Exception do if not VBTrap(E, _eh, 18) then raise;
    end;
    try
      try
        _t19 := VBLate(ts, 'ReadLine', vbCallGet, []);
        VBDebugPrint([n, '[' + VBConcatText(_t19) + ']'], ';');
      finally
        _t19 := Unassigned;
      end;
    except
      on E: Exception do if not VBTrap(E, _eh, 19) then raise;
    end;
  end;
  _t17 := Unassigned;
  try
    VBLate(ts, 'Close', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  // ForAppending (8) adds at the end.
  try
    try
      _t20 := VBLate(fso, 'OpenTextFile', vbCallGet or vbCallMethod, [VBAppPath + '\fso.txt', SmallInt(8)]);
      ts := _t20;
    finally
      _t20 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  try
    VBLate(ts, 'WriteLine', vbCallMethod, ['more']);
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  try
    VBLate(ts, 'Close', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  try
    try
      _t23 := VBLate(fso, 'OpenTextFile', vbCallGet or vbCallMethod, [VBAppPath + '\fso.txt']);
      _t24 := VBLate(_t23, 'ReadAll', vbCallGet, []);
      VBDebugPrint([VBLen(_t24)], '');
    finally
      _t23 := Unassigned;
      _t24 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 24) then raise;
  end;
  // Read(n) gives fewer characters at the end of the file.
  try
    try
      _t25 := VBLate(fso, 'OpenTextFile', vbCallGet or vbCallMethod, [VBAppPath + '\fso.txt']);
      ts := _t25;
    finally
      _t25 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 25) then raise;
  end;
  try
    VBLate(ts, 'SkipLine', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 26) then raise;
  end;
  try
    try
      _t26 := VBLate(ts, 'Read', vbCallGet or vbCallMethod, [SmallInt(3)]);
      _t28 := VBLate(ts, 'Read', vbCallGet or vbCallMethod, [SmallInt(100)]);
      VBDebugPrint(['[' + VBConcatText(_t26) + ']', VBLen(_t28)], ';');
    finally
      _t26 := Unassigned;
      _t28 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 27) then raise;
  end;
  try
    VBLate(ts, 'Close', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 28) then raise;
  end;
  // CopyFile overwrites unless told not to; MoveFile never does.
  try
    VBLate(fso, 'CopyFile', vbCallMethod, [VBAppPath + '\fso.txt', VBAppPath + '\copy.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 29) then raise;
  end;
  try
    VBLate(fso, 'CopyFile', vbCallMethod, [VBAppPath + '\fso.txt', VBAppPath + '\copy.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 30) then raise;
  end;
  VBOnError(_eh, -1);
  try
    VBLate(fso, 'CopyFile', vbCallMethod, [VBAppPath + '\fso.txt', VBAppPath + '\copy.txt', False]);
  except
    on E: Exception do if not VBTrap(E, _eh, 31) then raise;
  end;
  try
    VBDebugPrint([Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 32) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 33) then raise;
  end;
  try
    VBLate(fso, 'MoveFile', vbCallMethod, [VBAppPath + '\copy.txt', VBAppPath + '\fso.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 34) then raise;
  end;
  try
    VBDebugPrint([Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 35) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 36) then raise;
  end;
  VBOnError(_eh, 0);
  try
    VBLate(fso, 'MoveFile', vbCallMethod, [VBAppPath + '\copy.txt', VBAppPath + '\moved.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 37) then raise;
  end;
  try
    try
      _t29 := VBLate(fso, 'FileExists', vbCallGet or vbCallMethod, [VBAppPath + '\copy.txt']);
      _t30 := VBLate(fso, 'GetFile', vbCallGet or vbCallMethod, [VBAppPath + '\moved.txt']);
      _t31 := VBLate(_t30, 'Size', vbCallGet, []);
      VBDebugPrint([_t29, _t31], ';');
    finally
      _t29 := Unassigned;
      _t30 := Unassigned;
      _t31 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 38) then raise;
  end;
  try
    VBLate(fso, 'DeleteFile', vbCallMethod, [VBAppPath + '\moved.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 39) then raise;
  end;
  try
    VBLate(fso, 'DeleteFile', vbCallMethod, [VBAppPath + '\fso.txt']);
  except
    on E: Exception do if not VBTrap(E, _eh, 40) then raise;
  end;
  // GetTempName is "rad" and five hexadecimal digits, ".tmp".
  try
    try
      _t33 := VBLate(fso, 'GetTempName', vbCallGet, []);
      _t34 := VBLate(fso, 'GetTempName', vbCallGet, []);
      _t35 := VBLate(fso, 'GetSpecialFolder', vbCallGet or vbCallMethod, [SmallInt(2)]);
      _t36 := VBLate(_t35, 'Path', vbCallGet, []);
      _t37 := VBLate(fso, 'FolderExists', vbCallGet or vbCallMethod, [_t36]);
      VBDebugPrint([VBLen(_t33), VBRight(VBCStr(_t34), 4), _t37], ';;');
    finally
      _t33 := Unassigned;
      _t34 := Unassigned;
      _t35 := Unassigned;
      _t36 := Unassigned;
      _t37 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 41) then raise;
  end;
  VBOnError(_eh, -1);
  // A missing file: 53 (File not found), a missing folder: 76.
  try
    try
      _t38 := VBLate(fso, 'OpenTextFile', vbCallGet or vbCallMethod, [VBAppPath + '\fso.txt']);
      ts := _t38;
    finally
      _t38 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 42) then raise;
  end;
  try
    VBDebugPrint([Err.Number], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 43) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 44) then raise;
  end;
  try
    try
      _t39 := VBLate(fso, 'GetFolder', vbCallGet or vbCallMethod, [VBAppPath + '\nosuch']);
      f := _t39;
    finally
      _t39 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 45) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 46) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 47) then raise;
  end;
  VBOnError(_eh, 0);
  goto _X;
_X:
  VBErrLeave(_eh);
end;

procedure ShellLate;
label
  _X;
var
  sh: Variant;
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
  _t5: Variant;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    sh := VBCreateObject('WScript.Shell');
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    VBDebugPrint([VBTypeName(sh)], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  // A name that is not set stays as written.
  try
    try
      _t1 := VBLate(sh, 'ExpandEnvironmentStrings', vbCallGet or vbCallMethod, ['%SCRIPTOBJECTS_NOSUCH%/x']);
      VBDebugPrint([VBVarCompare(_t1, '%SCRIPTOBJECTS_NOSUCH%/x') = 0], '');
    finally
      _t1 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    try
      _t2 := VBLate(sh, 'ExpandEnvironmentStrings', vbCallGet or vbCallMethod, ['%PATH%']);
      VBDebugPrint([VBVarCompare(_t2, VBEnviron('PATH')) = 0], '');
    finally
      _t2 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    try
      _t3 := VBLate(sh, 'Environment', vbCallGet or vbCallMethod, ['PROCESS']);
      _t4 := VBLate(_t3, '', vbCallGet or vbCallMethod, ['PATH']);
      VBDebugPrint([VBVarCompare(_t4, VBEnviron('PATH')) = 0], '');
    finally
      _t3 := Unassigned;
      _t4 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  // No registry here: RegRead fails as for a key that is not there.
  VBOnError(_eh, -1);
  try
    try
      _t5 := VBLate(sh, 'RegRead', vbCallGet or vbCallMethod, ['HKCU\Software\NoSuch\Value']);
      VBDebugPrint([_t5], '');
    finally
      _t5 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBDebugPrint([Err.Number <> 0], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  VBOnError(_eh, 0);
  goto _X;
_X:
  VBErrLeave(_eh);
end;

// A DOM element with DataType bin.base64 turns bytes into Base64 text
// and back, without a document.
function ToBase64(const b: array of Byte; b__lo: LongInt): string;
var
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
begin
  _t1 := VBLate(VBCreateObject('MSXML2.DOMDocument'), 'createElement', vbCallGet or vbCallMethod, ['dummy']);
  _t2 := _t1;
  VBLate(_t2, 'DataType', vbCallLet, ['bin.base64']);
  VBLate(_t2, 'NodeTypedValue', vbCallLet, [VBArrayToVar(b, b__lo)]);
  try
    _t3 := VBLate(_t2, 'Text', vbCallGet, []);
    Result := VBCStr(_t3);
  finally
    _t3 := Unassigned;
  end;
  _t1 := Unassigned;
end;

function FromBase64(const s: string): TVBByteArray;
var
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
begin
  _t1 := VBLate(VBCreateObject('MSXML2.DOMDocument'), 'createElement', vbCallGet or vbCallMethod, ['dummy']);
  _t2 := _t1;
  VBLate(_t2, 'DataType', vbCallLet, ['bin.base64']);
  VBLate(_t2, 'Text', vbCallLet, [s]);
  try
    _t3 := VBLate(_t2, 'NodeTypedValue', vbCallGet, []);
    Result := VBVarToBytes(_t3);
  finally
    _t3 := Unassigned;
  end;
  _t1 := Unassigned;
end;

procedure Base64Late;
var
  b: TVBByteArray;
  i: LongInt;
  s: string;
  _t1: LongInt;
begin
  b := VBAnsiBytes('Man');
  VBDebugPrint([ToBase64(b, 0)], '');
  b := VBAnsiBytes('Ma');
  VBDebugPrint([ToBase64(b, 0)], '');
  b := nil;
  System.SetLength(b, 60);
  // The text breaks with a line feed after every 72 characters.
  s := ToBase64(b, 0);
  VBDebugPrint([VBLen(s), VBInStr(s, vbLf)], ';');
  b := FromBase64('SGVs' + vbLf + 'bG8=');
  _t1 := System.High(b);
  i := 0;
  while i <= _t1 do
  begin
    VBDebugPrint([b[i]], ';');
    i := i + 1;
  end;
  VBDebugPrint([], '');
end;

procedure WalkOthers;
var
  c: Variant;
  v: Variant;
  grid: array[1..2, 1..3] of SmallInt;
  g: Variant;
  i: SmallInt;
  j: SmallInt;
  _t1: IVBCollection;
  _t2: LongInt;
  _t3: Variant;
  _t4: Variant;
  _t5: Variant;
  _t6: LongInt;
  _t7: LongInt;
  _t8: LongInt;
  _t9: Variant;
  _t10: Variant;
begin
  FillChar(grid, SizeOf(grid), 0);
  i := 0;
  j := 0;
  // For Each over a Collection held in an Object walks Item(1..Count).
  _t1 := TVBCollection.Create;
  VBSetVariantObject(c, _t1);
  VBLate(c, 'Add', vbCallMethod, ['x']);
  VBLate(c, 'Add', vbCallMethod, ['y']);
  _t3 := c;
  for _t2 := VBEachLow(_t3) to VBEachHigh(_t3) do
  begin
    _t4 := VBEachItem(_t3, _t2); v := _t4; _t4 := Unassigned;
    VBDebugPrint([v], ';');
  end;
  _t3 := Unassigned;
  VBDebugPrint([], '');
  // A Variant holding an array of two dimensions: the first index goes
  // fastest, as the elements lie in memory.
  for i := 1 to 2 do
  begin
    for j := 1 to 3 do
      grid[i, j] := VBCInt(i * 10 + j);
  end;
  try
    _t5 := VarArrayCreate([1, 2, 1, 3], varSmallint);
    for _t6 := 1 to 2 do for _t7 := 1 to 3 do _t5[_t6, _t7] := grid[_t6, _t7];
    g := _t5;
  finally
    _t5 := Unassigned;
  end;
  _t9 := g;
  for _t8 := VBEachLow(_t9) to VBEachHigh(_t9) do
  begin
    _t10 := VBEachItem(_t9, _t8); v := _t10; _t10 := Unassigned;
    VBDebugPrint([v], ';');
  end;
  _t9 := Unassigned;
  VBDebugPrint([], '');
  // An unknown ProgID is still 429.
  Err.Clear;
  try
    c := VBCreateObject('Scripting.NoSuch');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

procedure Main;
begin
  RegExpLate();
  RegExpEarly();
  DictionaryLate();
  DictionaryEarly();
  FileSystemLate();
  ShellLate();
  Base64Late();
  WalkOthers();
end;

end.
