{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ImplicitLate;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  Counter;

// Without Option Explicit Tally is a Variant VB declares on first use; its
// members are called late, with their arguments.
procedure Main;
var
  c: ICounter;
  Tally: Variant;
  _t1: ICounter;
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
  _t12: ICounter;
  _t13: Variant;
  _t14: Variant;
begin
  _t1 := TCounter.Create;
  VBSetVariantObject(Tally, _t1);
  VBLate(Tally, 'Add', vbCallMethod, [SmallInt(2)]);
  try
    _t2 := VBLate(Tally, 'Add', vbCallGet or vbCallMethod, [SmallInt(5)]);
    _t3 := VBLate(Tally, 'Total', vbCallGet, []);
    VBDebugPrint([_t2, _t3], ';');
  finally
    _t2 := Unassigned;
    _t3 := Unassigned;
  end;
  VBLate(Tally, 'Add', vbCallMethod, [SmallInt(10)]);
  try
    _t4 := VBLate(Tally, 'Total', vbCallGet, []);
    _t5 := VBLate(Tally, 'Add', vbCallGet or vbCallMethod, [_t4]);
    VBDebugPrint([VBTypeName(Tally), _t5], ';');
  finally
    _t4 := Unassigned;
    _t5 := Unassigned;
  end;
  // What a late call gives is late too: Itself's result takes Add's
  // argument.
  try
    _t6 := VBLate(Tally, 'Itself', vbCallGet, []);
    _t7 := VBLate(_t6, 'Add', vbCallGet or vbCallMethod, [SmallInt(1)]);
    _t8 := VBLate(Tally, 'Itself', vbCallGet or vbCallMethod, []);
    _t9 := VBLate(_t8, 'Add', vbCallGet or vbCallMethod, [SmallInt(2)]);
    VBDebugPrint([_t7, _t9], ';');
  finally
    _t6 := Unassigned;
    _t7 := Unassigned;
    _t8 := Unassigned;
    _t9 := Unassigned;
  end;
  // An object of the project's classes given to a late call.
  TCounter.Auto(c);
  c.Total := 3;
  try
    TCounter.Auto(c);
    VBSetVariantObject(_t10, c);
    _t11 := VBLate(Tally, 'AddFrom', vbCallGet or vbCallMethod, [_t10]);
    _t12 := TCounter.Create;
    VBSetVariantObject(_t13, _t12);
    _t14 := VBLate(Tally, 'AddFrom', vbCallGet or vbCallMethod, [_t13]);
    VBDebugPrint([_t11, _t14], ';');
  finally
    _t10 := Unassigned;
    _t11 := Unassigned;
    _t12 := nil;
    _t13 := Unassigned;
    _t14 := Unassigned;
  end;
end;

end.
