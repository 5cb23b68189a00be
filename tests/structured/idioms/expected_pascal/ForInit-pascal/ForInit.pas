{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ForInit;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

procedure Bump(var v: LongInt); forward;
function NoResult: LongInt; forward;
function NoText: string; forward;
function NoFlag: Boolean; forward;
function Half(n: LongInt): LongInt; forward;
function Sign(n: LongInt): LongInt; forward;
function FirstOver(limit: LongInt): LongInt; forward;
procedure Overflow; forward;
procedure Twice(var t: string); forward;

procedure Bump(var v: LongInt);
begin
  v := v + 1;
end;

// Never assigns its result: VB returns the type's initial value.
function NoResult: LongInt;
begin
  Result := 0;
end;

function NoText: string;
begin
  Result := '';
end;

function NoFlag: Boolean;
begin
  Result := False;
end;

// Assigns its result on one path only.
function Half(n: LongInt): LongInt;
begin
  Result := 0;
  if n mod 2 = 0 then
    Result := n div 2;
end;

// Assigns its result on every path before it returns.
function Sign(n: LongInt): LongInt;
begin
  if n < 0 then
    Result := -1
  else if n = 0 then
    Result := 0
  else
    Result := 1;
end;

function FirstOver(limit: LongInt): LongInt;
var
  i: LongInt;
begin
  i := 1;
  while i <= 100 do
  begin
    if i * i > limit then
      Break;
    i := i + 1;
  end;
  // After Exit For the counter keeps the value it had.
  Result := i;
end;

procedure Overflow;
label
  L_Failed;
var
  i: SmallInt;
  count: LongInt;
begin
  i := 0;
  count := 0;
  Err.Clear;
  try
    // The step after 32767 does not fit an Integer: VB stops with error 6
    // after the last pass.
    i := 32765;
    while i <= 32767 do
    begin
      count := count + 1;
      i := VBCInt(i + 1);
    end;
    VBDebugPrint(['no overflow'], '');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        VBDebugPrint(['error ' + VBCStr(Err.Number) + ' after ' + VBCStr(count) + ' passes, i = ' + VBCStr(i)], '');
      finally
        Err.Clear;
      end;
    end;
  end;
end;

procedure Main;
var
  i: SmallInt;
  j: LongInt;
  n: LongInt;
  s: string;
  x: Single;
  total: LongInt;
  last: LongInt;
  k: LongInt;
  flag: Boolean;
  v: LongInt;
  r: LongInt;
  b: Byte;
  m: LongInt;
  _t1: string;
begin
  total := 0;
  last := 0;
  k := 0;
  flag := False;
  v := 0;
  r := 0;
  m := 0;
  // The counter is read after the loop: VB leaves it one step past the end.
  i := 1;
  while i <= 3 do
    i := VBCInt(i + 1);
  VBDebugPrint(['after 1 To 3: i = ' + VBCStr(i)], '');

  // The counter is written first after the loop.
  s := '';
  for j := 1 to 3 do
    s := s + VBCStr(j);
  j := 100;
  VBDebugPrint(['then written: ' + s + ' ' + VBCStr(j)], '');

  // The counter is assigned in the loop.
  s := '';
  i := 1;
  while i <= 10 do
  begin
    s := s + VBCStr(i) + ' ';
    i := VBCInt(i + 1);
    i := VBCInt(i + 1);
  end;
  VBDebugPrint(['assigned in the loop: ' + s + 'then i = ' + VBCStr(i)], '');

  // Step 2, and a Step -1 down to the start.
  s := '';
  i := 1;
  while i <= 6 do
  begin
    s := s + VBCStr(i) + ' ';
    i := VBCInt(i + 2);
  end;
  VBDebugPrint(['Step 2: ' + s + 'then i = ' + VBCStr(i)], '');
  s := '';
  for b := 3 downto 1 do
    s := s + VBCStr(b) + ' ';
  VBDebugPrint(['Step -1: ' + s], '');

  // A Single counter.
  s := '';
  x := 0;
  while x <= 1 do
  begin
    s := s + VBCStr(VarAsType(x, varSingle)) + ' ';
    x := x + 0.25;
  end;
  VBDebugPrint(['Single: ' + s + 'then x = ' + VBCStr(VarAsType(x, varSingle))], '');

  // The limit is worked out once: changing it in the body changes nothing.
  n := 3;
  s := '';
  for i := 1 to VBCInt(n) do
  begin
    s := s + VBCStr(i);
    n := 10;
  end;
  VBDebugPrint(['limit changed: ' + s + ', n = ' + VBCStr(n)], '');

  // Exit For.
  VBDebugPrint(['first square over 50: ' + VBCStr(FirstOver(50))], '');
  s := '';
  for j := 1 to 10 do
  begin
    if j = 4 then
      Break;
    s := s + VBCStr(j);
  end;
  VBDebugPrint(['Exit For: ' + s], '');

  // Read before the body writes it: the first pass sees 0.
  s := '';
  for i := 1 to 3 do
  begin
    s := s + VBCStr(last) + ' ';
    last := i * 10;
  end;
  VBDebugPrint(['previous values: ' + s], '');
  for i := 1 to 4 do
    total := total + i;
  VBDebugPrint(['total: ' + VBCStr(total)], '');

  // The next pass of the outer loop reads what the For left.
  s := '';
  while k < 2 do
  begin
    s := s + 'top ' + VBCStr(m) + '; ';
    m := 1;
    while m <= 3 do
      m := m + 1;
    k := k + 1;
  end;
  VBDebugPrint([s], '');

  // Written on one branch only; passed ByRef to a procedure that reads it.
  if flag then
    v := 5;
  VBDebugPrint(['v = ' + VBCStr(v) + ', flag = ' + VBCStr(flag)], '');
  Bump(r);
  Bump(r);
  VBDebugPrint(['r = ' + VBCStr(r)], '');

  VBDebugPrint(['NoResult = ' + VBCStr(NoResult()) + ', NoText = [' + NoText() + '], NoFlag = ' + VBCStr(NoFlag())], '');
  VBDebugPrint(['Half(7) = ' + VBCStr(Half(7)) + ', Half(8) = ' + VBCStr(Half(8))], '');
  VBDebugPrint(['Sign: ' + VBCStr(Sign(-5)) + ' ' + VBCStr(Sign(0)) + ' ' + VBCStr(Sign(9))], '');
  Overflow();

  // CStr of a String is the string; Twice takes it ByRef, and CStr gives a copy.
  s := 'kept';
  _t1 := s;
  Twice(_t1);  // the copy is doubled, not s
  VBDebugPrint(['CStr: ' + s], '');
end;

procedure Twice(var t: string);
begin
  t := t + t;
end;

end.
