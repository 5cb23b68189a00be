{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Speller;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TSpeller = class(TVBObject, ISpeller)
  private
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Speller: makes the object on first use.
    class procedure Auto(var Ref: ISpeller); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Spell(Word: string): string;
  end;


implementation

function TSpeller.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t2: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'SPELL' then
  begin
    _t2 := VBCStr(VBArgOf(Args, 0));
    Result := Spell(_t2);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TSpeller.Create;
begin
  inherited Create;
end;

destructor TSpeller.Destroy;
begin
  inherited Destroy;
end;

class procedure TSpeller.Auto(var Ref: ISpeller);
begin
  if Ref = nil then
    Ref := TSpeller.Create;
end;

function TSpeller.Spell(Word: string): string;
var
  i: LongInt;
  _t1: LongInt;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := '';
  _t1 := VBLen(Word);
  i := 1;
  while i <= _t1 do
  begin
    if i > 1 then
      Result := Result + '-';
    Result := Result + VBUCase(VBMid(Word, i, 1));
    i := i + 1;
  end;
end;

end.
