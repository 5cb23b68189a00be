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
    mTotal: LongInt;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Counter: makes the object on first use.
    class procedure Auto(var Ref: ICounter); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Add(n: LongInt);
    function Get_Total: LongInt;
  end;


implementation

function TCounter.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: LongInt;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'ADD' then
  begin
    _t1 := VBCLng(VBArgOf(Args, 0));
    Add(_t1);
    Exit;
  end;
  if _Name = 'TOTAL' then
  begin
    Result := Get_Total;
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

procedure TCounter.Add(n: LongInt);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  mTotal := mTotal + n;
end;

function TCounter.Get_Total: LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 0;
  Result := mTotal;
end;

end.
