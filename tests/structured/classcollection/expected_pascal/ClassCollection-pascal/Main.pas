{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

function NewBook(const t: string): IBook;
procedure Main;

implementation

uses
  Book, LibraryUnit;

function NewBook(const t: string): IBook;
begin
  Result := TBook.Create;
  Result.Title := t;
end;

procedure Main;
label
  _X;
var
  shelf: IVBCollection;
  b: IBook;
  v: Variant;
  numbers: IVBCollection;
  o: Variant;
  lib: ILibrary;
  _t1: IBook;
  _t2: Variant;
  _t3: IBook;
  _t4: Variant;
  _t5: IBook;
  _t6: Variant;
  _t7: IBook;
  _t8: Variant;
  _t9: LongInt;
  _t10: LongInt;
  _t11: Boolean;
  _t12: Variant;
  _t13: Variant;
  _t14: IBook;
  _t15: Variant;
  _t16: Variant;
  _t17: Variant;
  _t18: LongInt;
  _t19: LongInt;
  _t20: Boolean;
  _t21: Variant;
  _t22: Variant;
  _t23: Variant;
  _t24: Variant;
  _t25: Variant;
  _t26: Variant;
  _t27: Variant;
  _t28: Variant;
  _t29: IBook;
  _t30: IBook;
  _t31: IBook;
  _t32: IBook;
  _t33: IBook;
  _t34: IBook;
  _t35: LongInt;
  _t36: Variant;
  _t37: Variant;
  _t38: LongInt;
  _t39: Boolean;
  _eh: TVBErrScope;
begin
  VBErrInit(_eh);
  try
    try
      TVBCollection.Auto(shelf);
      _t1 := NewBook('Emma');
      VBSetVariantObject(_t2, _t1);
      shelf.Add(_t2, 'emma', VBMissing, VBMissing);
    finally
      _t1 := nil;
      _t2 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    try
      TVBCollection.Auto(shelf);
      _t3 := NewBook('Ulysses');
      VBSetVariantObject(_t4, _t3);
      shelf.Add(_t4, 'ulysses', VBMissing, VBMissing);
    finally
      _t3 := nil;
      _t4 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  // Before and After take a position or a key.
  try
    try
      TVBCollection.Auto(shelf);
      _t5 := NewBook('Dracula');
      VBSetVariantObject(_t6, _t5);
      shelf.Add(_t6, 'dracula', SmallInt(1), VBMissing);
    finally
      _t5 := nil;
      _t6 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  try
    try
      TVBCollection.Auto(shelf);
      _t7 := NewBook('Beloved');
      VBSetVariantObject(_t8, _t7);
      shelf.Add(_t8, VBMissing, VBMissing, 'Emma');
    finally
      _t7 := nil;
      _t8 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    TVBCollection.Auto(shelf);
    TVBCollection.Auto(shelf);
    VBDebugPrint([shelf.Count(), VBObjectTypeName(shelf)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    TVBCollection.Auto(shelf);
    _t9 := 1;
    _t10 := shelf.Count();
    _t11 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 6) then raise;
      _t11 := False;
    end;
  end;
  while _t11 and (_t9 <= _t10) do
  begin
    try
      VBSetQueryVariant(b, shelf.Item(_t9), IBook);
    except
      on E: Exception do if not VBTrap(E, _eh, 7) then raise;
    end;
    try
      VBDebugPrint([b.Title, ' '], ';;');
    except
      on E: Exception do if not VBTrap(E, _eh, 8) then raise;
    end;
    _t9 := _t9 + 1;
  end;
  try
    VBDebugPrint([], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  // Keys ignore letter case; Item is the default member.
  try
    try
      TVBCollection.Auto(shelf);
      _t12 := shelf.Item('ULYSSES');
      VBSetQueryVariant(b, _t12, IBook);
    finally
      _t12 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    VBDebugPrint([b.Title], ',');
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    try
      TVBCollection.Auto(shelf);
      _t13 := shelf.Item(SmallInt(2));
      VBSetQueryVariant(b, _t13, IBook);
    finally
      _t13 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    VBDebugPrint([b.Title], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    b := nil;
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  // The collection held the only other reference.
  try
    TVBCollection.Auto(shelf);
    shelf.Remove('ulysses');
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  try
    TVBCollection.Auto(shelf);
    VBDebugPrint([shelf.Count()], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 16) then raise;
  end;
  VBOnError(_eh, -1);
  try
    try
      _t14 := NewBook('Emma again');
      b := _t14;
    finally
      _t14 := nil;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 17) then raise;
  end;
  try
    try
      TVBCollection.Auto(shelf);
      VBSetVariantObject(_t15, b);
      shelf.Add(_t15, 'EMMA', VBMissing, VBMissing);
    finally
      _t15 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 18) then raise;
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 19) then raise;
  end;
  try
    b := nil;
  except
    on E: Exception do if not VBTrap(E, _eh, 20) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 21) then raise;
  end;
  try
    try
      TVBCollection.Auto(shelf);
      _t16 := shelf.Item(SmallInt(9));
      v := _t16;
    finally
      _t16 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 22) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 23) then raise;
  end;
  try
    Err.Clear;
  except
    on E: Exception do if not VBTrap(E, _eh, 24) then raise;
  end;
  try
    try
      TVBCollection.Auto(shelf);
      _t17 := shelf.Item('nobody');
      v := _t17;
    finally
      _t17 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 25) then raise;
  end;
  try
    VBDebugPrint([Err.Number], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 26) then raise;
  end;
  VBOnError(_eh, 0);
  try
    TVBCollection.Auto(numbers);
    numbers.Add(SmallInt(3), VBMissing, VBMissing, VBMissing);
  except
    on E: Exception do if not VBTrap(E, _eh, 27) then raise;
  end;
  try
    TVBCollection.Auto(numbers);
    numbers.Add('x', VBMissing, VBMissing, VBMissing);
  except
    on E: Exception do if not VBTrap(E, _eh, 28) then raise;
  end;
  try
    TVBCollection.Auto(numbers);
    _t18 := 1;
    _t19 := numbers.Count();
    _t20 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 29) then raise;
      _t20 := False;
    end;
  end;
  while _t20 and (_t18 <= _t19) do
  begin
    try
      v := numbers.Item(_t18);
    except
      on E: Exception do if not VBTrap(E, _eh, 30) then raise;
    end;
    try
      VBDebugPrint([v], ';');
    except
      on E: Exception do if not VBTrap(E, _eh, 31) then raise;
    end;
    _t18 := _t18 + 1;
  end;
  try
    VBDebugPrint([], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 32) then raise;
  end;
  // An Object or a Variant reaches the members by name at run time.
  try
    try
      TVBCollection.Auto(shelf);
      _t21 := shelf.Item(SmallInt(1));
      _t22 := VBLate(_t21, 'Title', vbCallGet, []);
      TVBCollection.Auto(shelf);
      _t23 := shelf.Item(SmallInt(2));
      _t24 := VBLate(_t23, 'Describe', vbCallGet or vbCallMethod, ['> ']);
      VBDebugPrint([_t22, '/', _t24], ';;');
    finally
      _t21 := Unassigned;
      _t22 := Unassigned;
      _t23 := Unassigned;
      _t24 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 33) then raise;
  end;
  try
    try
      TVBCollection.Auto(shelf);
      _t25 := shelf.Item('dracula');
      o := _t25;
    finally
      _t25 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 34) then raise;
  end;
  try
    VBLate(o, 'Title', vbCallLet, ['Carmilla']);
  except
    on E: Exception do if not VBTrap(E, _eh, 35) then raise;
  end;
  try
    try
      _t26 := VBLate(o, 'Describe', vbCallGet or vbCallMethod, ['', SmallInt(3)]);
      TVBCollection.Auto(shelf);
      _t27 := shelf.Item(SmallInt(1));
      _t28 := VBLate(_t27, 'Title', vbCallGet, []);
      VBDebugPrint([_t26, _t28], ',');
    finally
      _t26 := Unassigned;
      _t27 := Unassigned;
      _t28 := Unassigned;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 36) then raise;
  end;
  VBOnError(_eh, -1);
  try
    VBLate(o, 'Publish', vbCallMethod, []);
  except
    on E: Exception do if not VBTrap(E, _eh, 37) then raise;
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 38) then raise;
  end;
  VBOnError(_eh, 0);
  try
    VBLate(o, 'Title', vbCallLet, ['Dracula']);
  except
    on E: Exception do if not VBTrap(E, _eh, 39) then raise;
  end;
  try
    VBDebugPrint([VBLate(o, 'Describe', vbCallMethod, ['#'])], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 40) then raise;
  end;
  try
    o := Unassigned;
  except
    on E: Exception do if not VBTrap(E, _eh, 41) then raise;
  end;
  try
    shelf := nil;
  except
    on E: Exception do if not VBTrap(E, _eh, 42) then raise;
  end;
  try
    try
      TLibrary.Auto(lib);
      _t30 := NewBook('Kim');
      _t29 := _t30;
      lib.Add(_t29);
    finally
      _t30 := nil;
      _t29 := nil;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 43) then raise;
  end;
  try
    try
      TLibrary.Auto(lib);
      _t32 := NewBook('Nana');
      _t31 := _t32;
      lib.Add(_t31);
    finally
      _t32 := nil;
      _t31 := nil;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 44) then raise;
  end;
  try
    try
      TLibrary.Auto(lib);
      TLibrary.Auto(lib);
      _t33 := lib.Get_Item('Nana');
      TLibrary.Auto(lib);
      _t34 := lib.Get_Item(SmallInt(1));
      VBDebugPrint([lib.Count, _t33.Title, _t34.Title], ';;');
    finally
      _t33 := nil;
      _t34 := nil;
    end;
  except
    on E: Exception do if not VBTrap(E, _eh, 45) then raise;
  end;
  try
    TLibrary.Auto(lib);
    _t36 := lib.NewEnum();
    _t35 := 1;
    _t38 := VBCLng(VBLate(_t36, 'Count', vbCallGet, []));
    _t39 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 46) then raise;
      _t39 := False;
    end;
  end;
  while _t39 and (_t35 <= _t38) do
  begin
    try
      _t37 := VBLate(_t36, 'Item', vbCallGet, [_t35]); VBSetQueryVariant(b, _t37, IBook); _t37 := Unassigned;
    except
      on E: Exception do if not VBTrap(E, _eh, 47) then raise;
    end;
    try
      VBDebugPrint([b.Title], ';');
    except
      on E: Exception do if not VBTrap(E, _eh, 48) then raise;
    end;
    _t35 := _t35 + 1;
  end;
  _t36 := Unassigned;
  try
    VBDebugPrint([], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 49) then raise;
  end;
  try
    b := nil;
  except
    on E: Exception do if not VBTrap(E, _eh, 50) then raise;
  end;
  try
    lib := nil;
  except
    on E: Exception do if not VBTrap(E, _eh, 51) then raise;
  end;
  try
    VBDebugPrint(['done'], '');
  except
    on E: Exception do if not VBTrap(E, _eh, 52) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
