{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  Circle, Speller;

// Shapes.dll and WORDS.DLL are the compiled libraries the group's other
// projects build: their classes are early-bound here.
procedure Main;
var
  c: Variant;
  s: ISpeller;
  _t1: ICircle;
  _t2: Variant;
  _t3: Variant;
begin
  _t1 := TCircle.Create;
  VBSetVariantObject(c, _t1);
  VBLate(c, 'Radius', vbCallLet, [SmallInt(2)]);
  try
    _t2 := VBLate(c, 'Describe', vbCallGet or vbCallMethod, []);
    VBDebugPrint([_t2], '');
  finally
    _t2 := Unassigned;
  end;
  try
    _t3 := VBLate(c, 'Area', vbCallGet, []);
    VBDebugPrint(['area ' + VBConcatText(_t3)], '');
  finally
    _t3 := Unassigned;
  end;
  TSpeller.Auto(s);
  VBDebugPrint([s.Spell('dll')], '');
  TSpeller.Auto(s);
  VBDebugPrint([VBTypeName(c) + ' ' + VBObjectTypeName(s)], '');
end;

end.
