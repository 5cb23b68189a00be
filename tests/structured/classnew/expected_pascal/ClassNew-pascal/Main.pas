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
  Item;

procedure Main;
var
  a: IItem;
  b: IItem;
  auto: IItem;
  o: Variant;
  _t1: IItem;
  _t2: IItem;
begin
  VBDebugPrint([a = nil], '');
  a := TItem.Create;
  a.Name := 'a';
  VBDebugPrint([a = nil, VBIs(a, b)], ',');
  b := a;
  try
    _t1 := b.Self_();
    VBDebugPrint([VBIs(a, b), VBIs(_t1, a)], ',');
  finally
    _t1 := nil;
  end;
  try
    _t2 := a.Clone();
    b := _t2;
  finally
    _t2 := nil;
  end;
  VBDebugPrint([b.Name, VBIs(a, b)], ',');
  VBDebugPrint(['before auto'], '');
  // As New makes the object where the variable is first used...
  TItem.Auto(auto);
  auto.Name := 'auto';
  // ...so it is never Nothing when tested.
  TItem.Auto(auto);
  VBDebugPrint([auto = nil], '');
  auto := nil;
  VBDebugPrint(['auto cleared'], '');
  TItem.Auto(auto);
  VBDebugPrint([auto.Name = ''], '');
  VBSetVariantObject(o, a);
  VBDebugPrint([VBTypeName(o), VBObjectTypeName(b)], ',');
  o := Unassigned;
  a := nil;
  b := nil;
  auto := nil;
  VBDebugPrint(['done'], '');
end;

end.
