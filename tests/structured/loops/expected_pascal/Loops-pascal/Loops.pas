{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Loops;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

type
  TPoint = record
    X: LongInt;
    Y: LongInt;
    Name: string;
  end;
  TVBArrayOfPoint = array of TPoint;

procedure Main;
label
  L_Again, L_Skip;
var
  i: SmallInt;
  j: SmallInt;
  n: LongInt;
  d: Double;
  s: string;
  words: array[0..2] of string;
  w: Variant;
  p: TPoint;
  _t1: LongInt;
begin
  n := 0;
  FillChar(words, SizeOf(words), 0);
  FillChar(p, SizeOf(p), 0);
  // After a For loop the counter holds the first value that failed the
  // test: one step past the end.
  i := 1;
  while i <= 3 do
  begin
    s := s + VBCStr(i);
    i := VBCInt(i + 1);
  end;
  VBDebugPrint(['1 To 3: ' + s + ', then i = ' + VBCStr(i)], '');

  s := '';
  i := 10;
  while i >= 1 do
  begin
    s := s + VBCStr(i) + ' ';
    i := VBCInt(i + (-3));
  end;
  VBDebugPrint(['10 To 1 Step -3: ' + s + 'then i = ' + VBCStr(i)], '');

  // A loop whose start is already past the end runs no times.
  i := 5;
  while i <= 1 do
  begin
    VBDebugPrint(['never'], '');
    i := VBCInt(i + 1);
  end;
  VBDebugPrint(['5 To 1 leaves i = ' + VBCStr(i)], '');

  s := '';
  d := 0;
  while d <= 2 do
  begin
    s := s + VBCStr(d) + ' ';
    d := d + 0.5;
  end;
  VBDebugPrint(['Step 0.5: ' + s], '');

  // The end value is worked out once, before the first pass.
  n := 3;
  s := '';
  for i := 1 to VBCInt(n) do
  begin
    n := 10;
    s := s + VBCStr(i);
  end;
  VBDebugPrint(['end fixed at start: ' + s], '');

  words[0] := 'red';

  words[1] := 'green';

  words[2] := 'blue';
  s := '';
  for _t1 := System.Low(words) to System.High(words) do
  begin
    w := words[_t1];
    s := s + VBConcatText(w) + ';';
  end;
  VBDebugPrint(['For Each: ' + s], '');

  n := 0;
  while n < 3 do
    n := n + 1;
  VBDebugPrint(['Do While: ' + VBCStr(n)], '');

  // A test at the bottom lets the body run once even when it is false.
  n := 10;
  repeat
    n := n + 1;
  until not (n < 5);
  VBDebugPrint(['Loop While at the bottom: ' + VBCStr(n)], '');

  n := 0;
  while not (n >= 4) do
    n := n + 2;
  VBDebugPrint(['Do Until: ' + VBCStr(n)], '');

  n := 0;
  repeat
    n := n + 1;
  until n * n > 20;
  VBDebugPrint(['Loop Until: ' + VBCStr(n)], '');

  n := 1;
  while n < 100 do
    n := n * 3;
  VBDebugPrint(['While/Wend: ' + VBCStr(n)], '');

  i := 1;
  while i <= 10 do
  begin
    if i * i > 30 then
      Break;
    i := VBCInt(i + 1);
  end;
  VBDebugPrint(['Exit For at ' + VBCStr(i)], '');

  n := 0;
  while True do
  begin
    n := n + 1;
    if n = 7 then
      Break;
  end;
  VBDebugPrint(['Exit Do at ' + VBCStr(n)], '');

  // Exit For leaves only the innermost loop.
  s := '';
  for i := 1 to 3 do
  begin
    for j := 1 to 3 do
    begin
      if j > i then
        Break;
      s := s + VBCStr(i) + VBCStr(j) + ' ';
    end;
  end;
  VBDebugPrint(['nested: ' + s], '');

  // GoTo backward makes a loop; GoTo forward skips code.
  n := 0;
L_Again: ;
  n := n + 1;
  if n < 4 then
    goto L_Again;
  VBDebugPrint(['GoTo loop: ' + VBCStr(n)], '');
  goto L_Skip;
  VBDebugPrint(['skipped'], '');
L_Skip: ;
  VBDebugPrint(['after Skip'], '');

  p.X := 3;
  p.Y := 4;
  p.Name := 'corner';
  VBDebugPrint([p.Name + ' at ' + VBCStr(p.X) + ',' + VBCStr(p.Y)], '');
  VBDebugPrint(['distance squared: ' + VBCStr(p.X * p.X + p.Y * p.Y)], '');
end;

end.
