{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Caixa;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TCaixa = class(TVBObject, ICaixa)
  private
    Pre_E7o: LongInt;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Caixa: makes the object on first use.
    class procedure Auto(var Ref: ICaixa); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Dobro(n_FAmero: LongInt): LongInt;
    function Get_Pre_E7o: LongInt;
    procedure Let_Pre_E7o(_Value: LongInt);
  end;


implementation

function TCaixa.Get_Pre_E7o: LongInt;
begin
  Result := Pre_E7o;
end;

procedure TCaixa.Let_Pre_E7o(_Value: LongInt);
begin
  Pre_E7o := _Value;
end;

function TCaixa.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: LongInt;
  _t2: LongInt;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'PREçO' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCLng(VBArgOf(Args, High(Args)));
    Let_Pre_E7o(_t1);
    end
    else
    begin
    Result := Pre_E7o;
    end;
    Exit;
  end;
  if _Name = 'DOBRO' then
  begin
    _t2 := VBCLng(VBArgOf(Args, 0));
    Result := Dobro(_t2);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TCaixa.Create;
begin
  inherited Create;
end;

destructor TCaixa.Destroy;
begin
  inherited Destroy;
end;

class procedure TCaixa.Auto(var Ref: ICaixa);
begin
  if Ref = nil then
    Ref := TCaixa.Create;
end;

function TCaixa.Dobro(n_FAmero: LongInt): LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := n_FAmero * 2;
end;

end.
