{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Painter;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TPainter = class(TVBObject, IPainter)
  private
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Painter: makes the object on first use.
    class procedure Auto(var Ref: IPainter); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Describe(var c: TCorner; t: LongInt): string;
    procedure Grow(var b: TBox);
  end;


implementation

uses
  Geometry, Shapes;

function TPainter.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TPainter.Create;
begin
  inherited Create;
end;

destructor TPainter.Destroy;
begin
  inherited Destroy;
end;

class procedure TPainter.Auto(var Ref: IPainter);
begin
  if Ref = nil then
    Ref := TPainter.Create;
end;

// Public members that take the modules' records and enum.
function TPainter.Describe(var c: TCorner; t: LongInt): string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := 'corner (' + VBCStr(c.X) + ',' + VBCStr(c.Y) + ') shade ' + VBCStr(t);
end;

procedure TPainter.Grow(var b: TBox);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  b.Size.Wide := b.Size.Wide * 2;
end;

end.
