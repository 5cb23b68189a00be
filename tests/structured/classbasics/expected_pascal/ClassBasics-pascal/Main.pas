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
  _t1: SmallInt;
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
  try
    VBDebugPrint([a.CodeLength()], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
