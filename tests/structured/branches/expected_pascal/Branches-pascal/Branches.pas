{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Branches;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

function Grade(score: SmallInt): string; forward;
function Kind(n: LongInt): string; forward;
function Fruit(const s: string): string; forward;
function Bump(var counter: LongInt): Boolean; forward;

function Grade(score: SmallInt): string;
begin
  if score >= 90 then
    Result := 'A'
  else if score >= 75 then
    Result := 'B'
  else if score >= 50 then
    Result := 'C'
  else
    Result := 'F';
end;

function Kind(n: LongInt): string;
begin
  if (n = 0) then
    Result := 'zero'
  else if (n = 1) or (n = 3) or (n = 5) then
    Result := 'odd, small'
  else if (n = 2) or ((n >= 4) and (n <= 6)) then
    Result := 'even or four to six'
  else if ((n >= 7) and (n <= 9)) or (n = 11) then
    Result := 'seven to nine, or eleven'
  else if (n < 0) then
    Result := 'negative'
  else if (n >= 100) or (n = 42) then
    Result := 'large or the answer'
  else
    Result := 'other';
end;

function Fruit(const s: string): string;
begin
  // Case compares strings by character code: "Apple" is not "apple",
  // and "b" To "m" holds every string sorting between them.
  if (s = 'apple') or (s = 'pear') then
    Result := 'pome'
  else if (s = 'cherry') then
    Result := 'drupe'
  else if ((s >= 'b') and (s <= 'm')) then
    Result := 'b to m'
  else if (s > 'x') then
    Result := 'after x'
  else
    Result := 'unknown';
end;

procedure Main;
var
  n: LongInt;
  s: string;
  v: Variant;
  _t1: LongInt;
  _t2: Variant;
  _t3: Variant;
  _t4: LongInt;
  _t5: Variant;
  _t6: Variant;
  _t7: LongInt;
  _t8: Variant;
  _t9: Variant;
  _t10: Boolean;
begin
  _t2 := VBArray([SmallInt(95), SmallInt(90), SmallInt(80), SmallInt(50), SmallInt(49)]);
  for _t1 := VBEachLow(_t2) to VBEachHigh(_t2) do
  begin
    _t3 := VBEachItem(_t2, _t1); v := _t3; _t3 := Unassigned;
    VBDebugPrint([v, Grade(VBCInt(v))], ';');
  end;
  _t2 := Unassigned;

  _t5 := VBArray([SmallInt(0), SmallInt(3), SmallInt(5), SmallInt(6), SmallInt(4), SmallInt(8), SmallInt(11), SmallInt(10), SmallInt(-4), SmallInt(100), SmallInt(42), SmallInt(99)]);
  for _t4 := VBEachLow(_t5) to VBEachHigh(_t5) do
  begin
    _t6 := VBEachItem(_t5, _t4); v := _t6; _t6 := Unassigned;
    VBDebugPrint(['Kind(' + VBConcatText(v) + ') = ' + Kind(VBCLng(v))], '');
  end;
  _t5 := Unassigned;

  _t8 := VBArray(['apple', 'Apple', 'cherry', 'banana', 'm', 'ma', 'zebra', 'x']);
  for _t7 := VBEachLow(_t8) to VBEachHigh(_t8) do
  begin
    _t9 := VBEachItem(_t8, _t7); v := _t9; _t9 := Unassigned;
    VBDebugPrint([VBConcatText(v) + ': ' + Fruit(VBCStr(v))], '');
  end;
  _t8 := Unassigned;

  // The first matching Case wins, even if a later one matches too.
  n := 5;
  if ((n >= 1) and (n <= 10)) then
    VBDebugPrint(['first match'], '')
  else if (n = 5) then
    VBDebugPrint(['second match'], '');

  // Select Case True picks the first condition that holds.
  n := 15;
  _t10 := True;
  if (_t10 = (n mod 15 = 0)) then
    VBDebugPrint(['FizzBuzz'], '')
  else if (_t10 = (n mod 3 = 0)) then
    VBDebugPrint(['Fizz'], '');

  // Single-line If, with several statements after Then and after Else.
  n := 3;
  if n > 2 then
    VBDebugPrint(['big'], '');
  if n > 5 then
    VBDebugPrint(['huge'], '')
  else
    VBDebugPrint(['not huge'], '');
  if n = 3 then
  begin
    s := 'three';
    n := n * 2;
  end
  else
  begin
    s := 'other';
    n := 0;
  end;
  VBDebugPrint([s + ' ' + VBCStr(n)], '');
  if n = 3 then
  begin
    s := 'three';
    n := n * 2;
  end
  else
  begin
    s := 'other';
    n := 0;
  end;
  VBDebugPrint([s + ' ' + VBCStr(n)], '');

  // A block If with nothing true and no Else does nothing.
  if n > 100 then
    VBDebugPrint(['never'], '')
  else if n < -100 then
    VBDebugPrint(['never either'], '');

  // Nested If blocks.
  n := 7;
  if n > 0 then
  begin
    if n mod 2 = 0 then
      VBDebugPrint(['positive even'], '')
    else
      VBDebugPrint(['positive odd'], '');
  end;

  // VB evaluates both sides of And and Or: there is no short-circuit.
  n := 0;
  if (n <> 0) and Bump(n) then
    VBDebugPrint(['never'], '');
  VBDebugPrint(['calls after And: ' + VBCStr(n)], '');
end;

function Bump(var counter: LongInt): Boolean;
begin
  counter := counter + 1;
  Result := True;
end;

end.
