{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Ledger;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TLedger = class(TVBObject, ILedger)
  private
    mTotal: LongInt;
    mFailures: SmallInt;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Ledger: makes the object on first use.
    class procedure Auto(var Ref: ILedger); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Total: LongInt;
    function Get_Failures: SmallInt;
    procedure Add(amount: LongInt);
    procedure AddAll(var entries: array of string; entries__lo: LongInt);
  end;


implementation

function TLedger.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t4: LongInt;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'TOTAL' then
  begin
    Result := Get_Total;
    Exit;
  end;
  if _Name = 'FAILURES' then
  begin
    Result := Get_Failures;
    Exit;
  end;
  if _Name = 'ADD' then
  begin
    _t4 := VBCLng(VBArgOf(Args, 0));
    Add(_t4);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TLedger.Create;
begin
  inherited Create;
end;

destructor TLedger.Destroy;
begin
  inherited Destroy;
end;

class procedure TLedger.Auto(var Ref: ILedger);
begin
  if Ref = nil then
    Ref := TLedger.Create;
end;

function TLedger.Get_Total: LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mTotal;
end;

function TLedger.Get_Failures: SmallInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mFailures;
end;

// Err.Raise without a source in a class names the project and the class.
procedure TLedger.Add(amount: LongInt);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  if amount < 0 then
    Err.RaiseError(vbObjectError + 1, VBProjectName + '.Ledger', 'negative amount');
  mTotal := mTotal + amount;
end;

// A handler inside a method: a bad entry is counted and skipped.
procedure TLedger.AddAll(var entries: array of string; entries__lo: LongInt);
label
  L_Bad, _D, _N1, _N2, _N3, _N4, _RN, _X;
var
  i: SmallInt;
  _t1: SmallInt;
  _t2: Boolean;
  _t3: Boolean;
  _eh: TVBErrScope;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  i := 0;
  VBErrInit(_eh);
  VBOnError(_eh, 1);
  try
    _t1 := VBCInt(entries__lo + System.High(entries));
    i := VBCInt(entries__lo);
    _t2 := True;
  except
    on E: Exception do
    begin
      if not VBTrap(E, _eh, 1) then raise;
      _t2 := False;
    end;
  end;
  if _eh.Jump then goto _D;
  _N1: ;
  while _t2 and (i <= _t1) do
  begin
    try
      Add(VBCLng(entries[i - entries__lo]));
    except
      on E: Exception do if not VBTrap(E, _eh, 2) then raise;
    end;
    if _eh.Jump then goto _D;
  _N2: ;
    i := VBCInt(i + 1);
  end;
  Err.Clear;
  Exit;
L_Bad: ;
  try
    mFailures := VBCInt(mFailures + 1);
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  if _eh.Jump then goto _D;
_N3: ;
  _t3 := False;
  try
    VBResume(_eh);
    _t3 := True;
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  if _eh.Jump then goto _D;
  if _t3 then goto _RN;
  _N4: ;
  goto _X;
_D:
  _eh.Jump := False;
  case _eh.Mode of
    1: goto L_Bad;
  end;
  goto _X;
_RN:
  case _eh.At of
    1: goto _N1;
    2: goto _N2;
    3: goto _N3;
    4: goto _N4;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;

end.
