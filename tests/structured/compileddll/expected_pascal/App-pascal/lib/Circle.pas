{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Circle;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TCircle = class(TVBObject, ICircle)
  private
    mRadius: Double;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Circle: makes the object on first use.
    class procedure Auto(var Ref: ICircle); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Let_Radius(Value: Double);
    function Get_Radius: Double;
    function Area: Double;
    function Describe: string;
  end;


implementation

function TCircle.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: Double;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'RADIUS' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t1 := VBCDbl(VBArgOf(Args, High(Args)));
    Let_Radius(_t1);
    end
    else
    begin
    Result := Get_Radius;
    end;
    Exit;
  end;
  if _Name = 'AREA' then
  begin
    Result := Area;
    Exit;
  end;
  if _Name = 'DESCRIBE' then
  begin
    Result := Describe;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TCircle.Create;
begin
  inherited Create;
end;

destructor TCircle.Destroy;
begin
  inherited Destroy;
end;

class procedure TCircle.Auto(var Ref: ICircle);
begin
  if Ref = nil then
    Ref := TCircle.Create;
end;

procedure TCircle.Let_Radius(Value: Double);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  mRadius := Value;
end;

function TCircle.Get_Radius: Double;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mRadius;
end;

function TCircle.Area: Double;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 3.5 * mRadius * mRadius;
end;

function TCircle.Describe: string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 'circle of radius ' + VBCStr(mRadius);
end;

end.
