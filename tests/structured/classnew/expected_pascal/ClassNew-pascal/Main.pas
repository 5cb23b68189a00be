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

var
  mNames: IVBCollection;

function NameOf(Key: string): string; forward;
function Kinds(const Items: array of Variant): string; forward;

// The first use of an As New collection may be its default member,
// mNames(key): the collection is made, then the key is looked up (5 when
// it is not there, as in an empty collection).
function NameOf(Key: string): string;
label
  L_Missing;
var
  _t1: Variant;
begin
  Err.Clear;
  try
    try
      TVBCollection.Auto(mNames);
      _t1 := mNames.Item(Key);
      Result := VBCStr(_t1);
    finally
      _t1 := Unassigned;
    end;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        Result := 'error' + VBStr(Err.Number);
      finally
        Err.Clear;
      end;
    end;
  end;
end;

// Objects given to a ParamArray arrive in its Variants as objects.
function Kinds(const Items: array of Variant): string;
var
  i: LongInt;
  _t1: LongInt;
begin
  Result := '';
  _t1 := System.High(Items);
  i := 0;
  while i <= _t1 do
  begin
    Result := Result + VBTypeName(Items[i]) + ' ';
    i := i + 1;
  end;
end;

procedure Main;
var
  a: IItem;
  b: IItem;
  auto: IItem;
  o: Variant;
  _t1: IItem;
  _t2: IItem;
  _t3: IVBCollection;
  _t4: Variant;
  _t5: IItem;
  _t6: Variant;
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
  VBDebugPrint([NameOf('x')], '');
  TVBCollection.Auto(mNames);
  mNames.Add('Ann', 'x', VBMissing, VBMissing);
  TVBCollection.Auto(mNames);
  VBDebugPrint([NameOf('x'), mNames.Count()], ';');
  try
    _t3 := TVBCollection.Create;
    VBSetVariantObject(_t4, _t3);
    _t5 := TItem.Create;
    VBSetVariantObject(_t6, _t5);
    VBDebugPrint([Kinds([SmallInt(1), _t4, _t6, 'a'])], '');
  finally
    _t3 := nil;
    _t4 := Unassigned;
    _t5 := nil;
    _t6 := Unassigned;
  end;
  VBDebugPrint(['done'], '');
end;

procedure _ReleaseObjects;
begin
  mNames := nil;
end;

initialization
  VBAddEndRelease(_ReleaseObjects);
end.
