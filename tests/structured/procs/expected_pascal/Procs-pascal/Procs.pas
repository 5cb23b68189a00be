{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Procs;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

const
  // Enum Color
  Red = 0;
  Green = 5;
  Blue = 6;
  Black = -1;
  White = 0;
// 0: an Enum starts at zero
// 6: one more than the member before it
// 0
const
  Greeting = 'Hello';
const
  Limit = 3;
const
  TwiceLimit = 6;
var
  total: LongInt;

var
  Counter_calls: LongInt;

procedure Inc(var n: LongInt); forward;
procedure IncByVal(n: LongInt); forward;
procedure AddToTotal(amount: LongInt); forward;
function Greet(const who: string): string; forward;
function Describe(const extra: Variant): string; forward;
function Scaled(x: LongInt; factor: LongInt; offset: LongInt): LongInt; forward;
function SumAll(const items: array of Variant): LongInt; forward;
function CountArgs(const items: array of Variant): LongInt; forward;
function Factorial(n: LongInt): LongInt; forward;
function Fib(n: LongInt): LongInt; forward;
function Counter: LongInt; forward;
function NoNumber: LongInt; forward;
function NoText: string; forward;

// Parameters are ByRef unless marked ByVal: Inc changes the caller's
// variable.
procedure Inc(var n: LongInt);
begin
  n := n + 1;
end;

procedure IncByVal(n: LongInt);
begin
  n := n + 1;
end;

procedure AddToTotal(amount: LongInt);
begin
  total := total + amount;
end;

function Greet(const who: string): string;
begin
  Result := Greeting + ', ' + who;
end;

function Describe(const extra: Variant): string;
begin
  if VBIsMissing(extra) then
    Result := 'no argument'
  else
    Result := 'got ' + VBConcatText(extra);
end;

function Scaled(x: LongInt; factor: LongInt; offset: LongInt): LongInt;
begin
  Result := x * factor + offset;
end;

function SumAll(const items: array of Variant): LongInt;
var
  v: Variant;
  acc: LongInt;
  _t1: LongInt;
begin
  acc := 0;
  for _t1 := System.Low(items) to System.High(items) do
  begin
    v := items[_t1];
    acc := VBCLng(VBVarAdd(acc, v));
  end;
  Result := acc;
end;

function CountArgs(const items: array of Variant): LongInt;
begin
  Result := System.High(items) - 0 + 1;
end;

function Factorial(n: LongInt): LongInt;
begin
  Result := 0;
  if n <= 1 then
    Result := 1
  else
    Result := n * Factorial(n - 1);
end;

function Fib(n: LongInt): LongInt;
begin
  Result := 0;
  if n < 2 then
  begin
    Result := n;
    Exit;
  end;
  Result := Fib(n - 1) + Fib(n - 2);
end;

// A Static local keeps its value from one call to the next.
function Counter: LongInt;
begin
  Counter_calls := Counter_calls + 1;
  Result := Counter_calls;
end;

// A Function that never assigns its name returns its type's default.
function NoNumber: LongInt;
begin
  Result := 0;
end;

function NoText: string;
begin
  Result := '';
end;

procedure Main;
const
  Local1 = 7;
var
  x: LongInt;
  _t1: LongInt;
  _t2: LongInt;
  _t3: LongInt;
begin
  x := 1;
  Inc(x);
  VBDebugPrint(['Inc x: ' + VBCStr(x)], '');
  Inc(x);
  VBDebugPrint(['Call Inc(x): ' + VBCStr(x)], '');
  // Parentheses around an argument make it an expression, so the Sub
  // gets a copy and x stays as it was.
  _t1 := x;
  Inc(_t1);
  VBDebugPrint(['Inc (x): ' + VBCStr(x)], '');
  _t2 := x;
  Inc(_t2);
  VBDebugPrint(['Call Inc((x)): ' + VBCStr(x)], '');
  _t3 := x + 0;
  Inc(_t3);
  VBDebugPrint(['Inc x + 0: ' + VBCStr(x)], '');
  IncByVal(x);
  VBDebugPrint(['IncByVal x: ' + VBCStr(x)], '');

  AddToTotal(5);
  AddToTotal(7);
  VBDebugPrint(['total: ' + VBCStr(total)], '');

  VBDebugPrint([Greet('World') + ' / ' + Greet('VB')], '');
  VBDebugPrint([Describe(VBMissing) + ' / ' + Describe(SmallInt(42))], '');
  VBDebugPrint(['Scaled: ' + VBCStr(Scaled(2, 10, 0)) + ' ' + VBCStr(Scaled(2, 3, 0)) + ' ' + VBCStr(Scaled(2, 10, 1)) + ' ' + VBCStr(Scaled(2, 3, 1))], '');
  VBDebugPrint(['SumAll: ' + VBCStr(SumAll([SmallInt(1), SmallInt(2), SmallInt(3)])) + ' ' + VBCStr(SumAll([])) + ' ' + VBCStr(SumAll([SmallInt(10)]))], '');
  VBDebugPrint(['CountArgs: ' + VBCStr(CountArgs([])) + ' ' + VBCStr(CountArgs(['a', SmallInt(2), 3.5]))], '');

  VBDebugPrint(['10! = ' + VBCStr(Factorial(10))], '');
  VBDebugPrint(['Fib(20) = ' + VBCStr(Fib(20))], '');

  Counter();
  Counter();
  VBDebugPrint(['Counter: ' + VBCStr(Counter())], '');

  VBDebugPrint(['defaults: ' + VBCStr(NoNumber()) + ' [' + NoText() + ']'], '');

  VBDebugPrint(['Enum: ' + VBCStr(Red) + ' ' + VBCStr(Green) + ' ' + VBCStr(Blue) + ' ' + VBCStr(Black) + ' ' + VBCStr(White)], '');
  VBDebugPrint(['Const: ' + Greeting + ' ' + VBCStr(Limit) + ' ' + VBCStr(TwiceLimit) + ' ' + VBCStr(Local1)], '');
  VBDebugPrint(['Blue + 1 = ' + VBCStr(Blue + 1)], '');
end;

end.
