{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Square;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TSquare = class(TVBObject, ISquare, IShape)
  private
    Side: Double;
    function Shape_Area: Double;
    function Get_Shape_Name: string;
    procedure Shape_Scale(Factor: Double);
    procedure Let_Shape_Name(Value: string);
    procedure Shape_Reset;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Square: makes the object on first use.
    class procedure Auto(var Ref: ISquare); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Side: Double;
    procedure Let_Side(_Value: Double);
  private
    function IShape.Area = Shape_Area;
    function IShape.Get_Name = Get_Shape_Name;
    procedure IShape.Let_Name = Let_Shape_Name;
    procedure IShape.Scale = Shape_Scale;
    procedure IShape.Reset = Shape_Reset;
  end;


implementation

function TSquare.Get_Side: Double;
begin
  Result := Side;
end;

procedure TSquare.Let_Side(_Value: Double);
begin
  Side := _Value;
end;

procedure TSquare.Let_Shape_Name(Value: string);
begin
  Err.RaiseError(438, VBProjectName + '.Square', '');
end;

procedure TSquare.Shape_Reset;
begin
  Err.RaiseError(438, VBProjectName + '.Square', '');
end;

function TSquare.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: Double;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'SIDE' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCDbl(VBArgOf(Args, High(Args)));
    Let_Side(_t1);
    end
    else
    begin
    Result := Side;
    end;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TSquare.Create;
begin
  inherited Create;
end;

destructor TSquare.Destroy;
begin
  inherited Destroy;
end;

class procedure TSquare.Auto(var Ref: ISquare);
begin
  if Ref = nil then
    Ref := TSquare.Create;
end;

function TSquare.Shape_Area: Double;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := Side * Side;
end;

function TSquare.Get_Shape_Name: string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 'square';
end;

procedure TSquare.Shape_Scale(Factor: Double);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Side := Side * Factor;
end;

end.
