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
  Account;

procedure Main;
var
  a: IAccount;
  wanted: Currency;
  i: SmallInt;
  o: Variant;
  _t1: SmallInt;
  _t2: Variant;
  _t3: Variant;
  _t4: Variant;
begin
  wanted := 0;
  i := 0;
  a := TAccount.Create;
  VBDebugPrint([a.Owner], '');
  a.Owner := 'Ann';
  a.Deposit(100);
  a.Balance := a.Balance + 50.5;
  VBDebugPrint([a.Describe()], '');
  wanted := 500;
  VBDebugPrint([a.Withdraw(wanted), wanted], ';');
  wanted := 10;
  a.Deposit(wanted);
  _t1 := a.Count;
  i := 1;
  while i <= _t1 do
  begin
    VBDebugPrint([a.Get_History(i)], ';');
    i := VBCInt(i + 1);
  end;
  VBDebugPrint([], '');
  a.Owner := 'Bob';
  VBDebugPrint([a.Describe(), a.Count], ',');
  Err.Clear;
  try
    a.Balance := -1;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([VBObjectTypeName(a)], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  // History is the default member: a(1) is a.History(1).
  try
    VBDebugPrint([a.Get_History(1), a.Get_History(2)], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  // So it is through an Object, called late.
  try
    VBSetVariantObject(o, a);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    try
      _t2 := VBLate(o, '', vbCallGet or vbCallMethod, [SmallInt(1)]);
      _t4 := VBLate(o, '', vbCallGet or vbCallMethod, [SmallInt(2)]);
      VBDebugPrint([_t2, VBCStr(_t4)], ';');
    finally
      _t2 := Unassigned;
      _t3 := Unassigned;
      _t4 := Unassigned;
    end;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([a.CodeLength()], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
