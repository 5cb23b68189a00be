{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Principal;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

// VB takes the code page's letters in names (Windows-1252 here).
var
  Tra_E7o: LongInt;
procedure Main;

implementation

uses
  Caixa;

procedure Main;
var
  c: ICaixa;
  o: Variant;
  _t1: Variant;
  _t2: Variant;
  _t3: Variant;
begin
  Tra_E7o := 3;
  TCaixa.Auto(c);
  c.Pre_E7o := 5;
  TCaixa.Auto(c);
  TCaixa.Auto(c);
  VBDebugPrint([Tra_E7o, c.Pre_E7o, c.Dobro(Tra_E7o)], ';;');
  // Late bound: the member is found by its name.
  TCaixa.Auto(c);
  VBSetVariantObject(o, c);
  try
    _t1 := VBLate(o, 'Preço', vbCallGet, []);
    VBLate(o, 'Preço', vbCallLet, [VBVarAdd(_t1, SmallInt(1))]);
  finally
    _t1 := Unassigned;
  end;
  try
    _t2 := VBLate(o, 'Preço', vbCallGet, []);
    _t3 := VBLate(o, 'Dobro', vbCallGet or vbCallMethod, [SmallInt(7)]);
    VBDebugPrint(['late ', _t2, _t3], ';;');
  finally
    _t2 := Unassigned;
    _t3 := Unassigned;
  end;
end;

end.
