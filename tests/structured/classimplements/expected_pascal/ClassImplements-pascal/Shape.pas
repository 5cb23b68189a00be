{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Shape;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TShape = class(TVBObject, IShape)
  private
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Shape: makes the object on first use.
    class procedure Auto(var Ref: IShape); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Area: Double;
    function Get_Name: string;
    procedure Scale(Factor: Double);
    procedure Reset;
    procedure Let_Name(Value: string);
  end;


implementation

function TShape.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
  _t2: Double;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'AREA' then
  begin
    Result := Area;
    Exit;
  end;
  if _Name = 'NAME' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Name(_t1);
    end
    else
    begin
    Result := Get_Name;
    end;
    Exit;
  end;
  if _Name = 'SCALE' then
  begin
    _t2 := VBCDbl(VBArgOf(Args, 0));
    Scale(_t2);
    Exit;
  end;
  if _Name = 'RESET' then
  begin
    Reset;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TShape.Create;
begin
  inherited Create;
end;

destructor TShape.Destroy;
begin
  inherited Destroy;
end;

class procedure TShape.Auto(var Ref: IShape);
begin
  if Ref = nil then
    Ref := TShape.Create;
end;

// An interface: the classes that implement it give the bodies.
function TShape.Area: Double;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 0;
end;

function TShape.Get_Name: string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := '';
end;

procedure TShape.Scale(Factor: Double);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
end;

// Friend is no part of what Implements asks for: Square and Circle have no
// Shape_Reset.
procedure TShape.Reset;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
end;

// Nor is a Friend part of a property whose Get they give.
procedure TShape.Let_Name(Value: string);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
end;

end.
