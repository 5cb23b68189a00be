{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Counter;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TCounter = class(TVBObject, ICounter)
  private
    Total: LongInt;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Counter: makes the object on first use.
    class procedure Auto(var Ref: ICounter); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Add(n: LongInt): LongInt;
    function Itself: ICounter;
    function AddFrom(other: ICounter): LongInt;
    function Get_Total: LongInt;
    procedure Let_Total(_Value: LongInt);
  end;


implementation

function TCounter.Get_Total: LongInt;
begin
  Result := Total;
end;

procedure TCounter.Let_Total(_Value: LongInt);
begin
  Total := _Value;
end;

function TCounter.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: LongInt;
  _t2: LongInt;
  _t3: ICounter;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'TOTAL' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCLng(VBArgOf(Args, High(Args)));
    Let_Total(_t1);
    end
    else
    begin
    Result := Total;
    end;
    Exit;
  end;
  if _Name = 'ADD' then
  begin
    _t2 := VBCLng(VBArgOf(Args, 0));
    Result := Add(_t2);
    Exit;
  end;
  if _Name = 'ITSELF' then
  begin
    VBSetVariantObject(Result, Itself);
    Exit;
  end;
  if _Name = 'ADDFROM' then
  begin
    VBSetQueryVariant(_t3, VBArgOf(Args, 0), ICounter);
    Result := AddFrom(_t3);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TCounter.Create;
begin
  inherited Create;
end;

destructor TCounter.Destroy;
begin
  inherited Destroy;
end;

class procedure TCounter.Auto(var Ref: ICounter);
begin
  if Ref = nil then
    Ref := TCounter.Create;
end;

function TCounter.Add(n: LongInt): LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 0;
  Total := Total + n;
  Result := Total;
end;

function TCounter.Itself: ICounter;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := nil;
  Result := Self;
end;

function TCounter.AddFrom(other: ICounter): LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 0;
  Total := Total + other.Total;
  Result := Total;
end;

end.
