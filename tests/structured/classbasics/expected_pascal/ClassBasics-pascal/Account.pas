{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Account;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TNote = record
    Code: string;
    Amount: Currency;
  end;
  TVBArrayOfNote = array of TNote;
type
  TAccount = class(TVBObject, IAccount)
  private
    Owner: string;
    mBalance: Currency;
    mHistory: array[1..5] of Currency;
    mCount: SmallInt;
    mLast: TNote;
    procedure Class_Initialize;
    procedure &Record(Amount: Currency);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Account: makes the object on first use.
    class procedure Auto(var Ref: IAccount); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Balance: Currency;
    procedure Let_Balance(NewValue: Currency);
    function Get_History(Index: SmallInt): Currency;
    function Get_Count: SmallInt;
    procedure Deposit(Amount: Currency);
    function Withdraw(var Amount: Currency): Boolean;
    function Describe: string;
    function CodeLength: SmallInt;
    function Get_Owner: string;
    procedure Let_Owner(_Value: string);
  end;


implementation

function TAccount.Get_Owner: string;
begin
  Result := Owner;
end;

procedure TAccount.Let_Owner(_Value: string);
begin
  Owner := _Value;
end;

function TAccount.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
  _t2: Currency;
  _t3: SmallInt;
  _t4: Currency;
  _t5: Currency;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = '' then
    _Name := 'HISTORY';
  if _Name = 'OWNER' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Owner(_t1);
    end
    else
    begin
    Result := Owner;
    end;
    Exit;
  end;
  if _Name = 'BALANCE' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t2 := VBCCur(VBArgOf(Args, High(Args)));
    Let_Balance(_t2);
    end
    else
    begin
    Result := Get_Balance;
    end;
    Exit;
  end;
  if _Name = 'HISTORY' then
  begin
    _t3 := VBCInt(VBArgOf(Args, 0));
    Result := Get_History(_t3);
    Exit;
  end;
  if _Name = 'COUNT' then
  begin
    Result := Get_Count;
    Exit;
  end;
  if _Name = 'DEPOSIT' then
  begin
    _t4 := VBCCur(VBArgOf(Args, 0));
    Deposit(_t4);
    Exit;
  end;
  if _Name = 'WITHDRAW' then
  begin
    _t5 := VBCCur(VBArgOf(Args, 0));
    Result := Withdraw(_t5);
    Exit;
  end;
  if _Name = 'DESCRIBE' then
  begin
    Result := Describe;
    Exit;
  end;
  if _Name = 'CODELENGTH' then
  begin
    Result := CodeLength;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TAccount.Create;
begin
  inherited Create;
  mLast.Code := StringOfChar(#0, 3);
  Class_Initialize;
end;

destructor TAccount.Destroy;
begin
  inherited Destroy;
end;

class procedure TAccount.Auto(var Ref: IAccount);
begin
  if Ref = nil then
    Ref := TAccount.Create;
end;

procedure TAccount.Class_Initialize;
begin
  Owner := 'nobody';
  VBDebugPrint(['Initialize'], '');
end;

function TAccount.Get_Balance: Currency;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mBalance;
end;

procedure TAccount.Let_Balance(NewValue: Currency);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  if NewValue < 0 then
    Err.RaiseError(5, 'Account', 'Balance cannot be negative');
  mBalance := NewValue;
end;

function TAccount.Get_History(Index: SmallInt): Currency;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mHistory[Index];
end;

function TAccount.Get_Count: SmallInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mCount;
end;

procedure TAccount.Deposit(Amount: Currency);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Self.Let_Balance(Get_Balance() + Amount);
  &Record(Amount);
end;

// ByRef by default: the caller's variable receives what was left.
function TAccount.Withdraw(var Amount: Currency): Boolean;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  if Amount > mBalance then
    Amount := mBalance;
  mBalance := mBalance - Amount;
  &Record(-Amount);
  Result := mBalance > 0;
end;

procedure TAccount.&Record(Amount: Currency);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  mCount := VBCInt(mCount + 1);
  if mCount <= 5 then
    mHistory[mCount] := Amount;
end;

function TAccount.Describe: string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := Self.Owner + ': ' + VBCStr(Self.Get_Balance());
end;

// A fixed-length string in a field's record has its length from the start.
function TAccount.CodeLength: SmallInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := VBCInt(VBLen(mLast.Code));
end;

end.
