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
    Caption: ITag;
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
    function Get_Caption: ITag;
    procedure Set_Caption(_Value: ITag);
  end;


implementation

uses
  Tag;

function TCircle.Get_Caption: ITag;
begin
  TTag.Auto(Caption);
  Result := Caption;
end;

procedure TCircle.Set_Caption(_Value: ITag);
begin
  Caption := _Value;
end;

function TCircle.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: ITag;
  _t2: Double;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'CAPTION' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    VBSetQueryVariant(_t1, VBArgOf(Args, High(Args)), ITag);
    Set_Caption(_t1);
    end
    else
    begin
    VBSetVariantObject(Result, Caption);
    end;
    Exit;
  end;
  if _Name = 'RADIUS' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t2 := VBCDbl(VBArgOf(Args, High(Args)));
    Let_Radius(_t2);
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

// Made on first use, from outside the class too.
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
