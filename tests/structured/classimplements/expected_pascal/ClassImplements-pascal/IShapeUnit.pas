{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit IShapeUnit;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TIShape = class(TVBObject, IIShape)
  private
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New IShape: makes the object on first use.
    class procedure Auto(var Ref: IIShape); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Sides: LongInt;
  end;


implementation

function TIShape.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'SIDES' then
  begin
    Result := Sides;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TIShape.Create;
begin
  inherited Create;
end;

destructor TIShape.Destroy;
begin
  inherited Destroy;
end;

class procedure TIShape.Auto(var Ref: IIShape);
begin
  if Ref = nil then
    Ref := TIShape.Create;
end;

// Named as the interface Pascal gives Shape: its unit takes another name.
function TIShape.Sides: LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 4;
end;

end.
