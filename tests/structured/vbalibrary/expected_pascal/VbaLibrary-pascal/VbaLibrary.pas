{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit VbaLibrary;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

function Hex(n: LongInt): string; forward;
procedure Report(var extra: Variant); forward;

// The project's own Hex hides VB's; VBA.Hex still names VB's.
function Hex(n: LongInt): string;
begin
  Result := 'mine ' + VBHex(n);
end;

procedure Report(var extra: Variant);
begin
  VBDebugPrint(['missing:', VBIsMissing(extra), VBVarType(extra) = vbTypeError], ';;');
end;

procedure Main;
var
  s: string;
  c: IVBCollection;
  _t1: Variant;
  _t2: Variant;
begin
  s := 'Quorlan';
  VBDebugPrint([VBLen(s), VBUCase(VBMid(s, 2, 3)), VBLeft(s, 1)], ';;');
  VBDebugPrint([Hex(255), ' ', VBHex(SmallInt(255))], ';;');
  VBDebugPrint([VBYear(VBAsDate(EncodeDate(2001, 3, 14))), VBMonth(VBAsDate(EncodeDate(2001, 3, 14))), VBWeekday(VBAsDate(EncodeDate(2001, 3, 14)))], ';;');
  VBDebugPrint([VBFormat(1.5, '0.00'), VBChr(65) + VBCStr(VBAsc('b'))], ';');
  _t1 := VBMissing;
  Report(_t1);
  _t2 := SmallInt(1);
  Report(_t2);
  TVBCollection.Auto(c);
  c.Add('x', VBMissing, VBMissing, VBMissing);
  VBRandomize(1);
  TVBCollection.Auto(c);
  VBDebugPrint(['count:', c.Count(), VBInt(-2.5), VBFix(-2.5)], ';;;');
end;

end.
