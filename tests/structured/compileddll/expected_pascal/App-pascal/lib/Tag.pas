{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Tag;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TTag = class(TVBObject, ITag)
  private
    Text: string;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Tag: makes the object on first use.
    class procedure Auto(var Ref: ITag); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Text: string;
    procedure Let_Text(_Value: string);
  end;


implementation

function TTag.Get_Text: string;
begin
  Result := Text;
end;

procedure TTag.Let_Text(_Value: string);
begin
  Text := _Value;
end;

function TTag.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'TEXT' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Text(_t1);
    end
    else
    begin
    Result := Text;
    end;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TTag.Create;
begin
  inherited Create;
end;

destructor TTag.Destroy;
begin
  inherited Destroy;
end;

class procedure TTag.Auto(var Ref: ITag);
begin
  if Ref = nil then
    Ref := TTag.Create;
end;

end.
