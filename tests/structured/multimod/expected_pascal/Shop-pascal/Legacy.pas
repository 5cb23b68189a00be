{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Legacy;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

function Twice(n: LongInt): LongInt;
function Accumulate(n: LongInt): LongInt;
function Times(qty: LongInt; perUnit: LongInt): LongInt;
function Shout(const s: string): string;

implementation

// No Option Explicit here: a name used without Dim becomes a local Variant.
function Twice(n: LongInt): LongInt;
var
  result2: Variant;
begin
  result2 := n * 2;
  Result := VBCLng(result2);
end;

// acc is a new Empty Variant on every call, so nothing accumulates.
function Accumulate(n: LongInt): LongInt;
var
  acc: Variant;
begin
  acc := VBVarAdd(acc, n);
  Result := VBCLng(acc);
end;

function Times(qty: LongInt; perUnit: LongInt): LongInt;
begin
  Result := qty * perUnit;
end;

function Shout(const s: string): string;
begin
  Result := VBUCase(s) + '!';
end;

end.
