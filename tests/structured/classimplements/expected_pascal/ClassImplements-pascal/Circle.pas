{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Circle;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TCircle = class(TVBObject, ICircle, IShape)
  private
    Radius: Double;
    function Shape_Area: Double;
    function Get_Shape_Name: string;
    procedure Shape_Scale(Factor: Double);
    procedure Let_Shape_Name(Value: string);
    procedure Shape_Reset;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Circle: makes the object on first use.
    class procedure Auto(var Ref: ICircle); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Radius: Double;
    procedure Let_Radius(_Value: Double);
  private
    function IShape.Area = Shape_Area;
    function IShape.Get_Name = Get_Shape_Name;
    procedure IShape.Let_Name = Let_Shape_Name;
    procedure IShape.Scale = Shape_Scale;
    procedure IShape.Reset = Shape_Reset;
  end;


implementation

function TCircle.Get_Radius: Double;
begin
  Result := Radius;
end;

procedure TCircle.Let_Radius(_Value: Double);
begin
  Radius := _Value;
end;

procedure TCircle.Let_Shape_Name(Value: string);
begin
  Err.RaiseError(438, VBProjectName + '.Circle', '');
end;

procedure TCircle.Shape_Reset;
begin
  Err.RaiseError(438, VBProjectName + '.Circle', '');
end;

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
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCDbl(VBArgOf(Args, High(Args)));
    Let_Radius(_t1);
    end
    else
    begin
    Result := Radius;
    end;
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

function TCircle.Shape_Area: Double;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 3 * Radius * Radius;
end;

function TCircle.Get_Shape_Name: string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 'circle';
end;

procedure TCircle.Shape_Scale(Factor: Double);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Radius := Radius * Factor;
end;

end.
