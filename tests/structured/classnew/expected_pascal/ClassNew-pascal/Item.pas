{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Item;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TItem = class(TVBObject, IItem)
  private
    Name: string;
    procedure Class_Initialize;
    procedure Class_Terminate;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Item: makes the object on first use.
    class procedure Auto(var Ref: IItem); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Clone: IItem;
    function Self_: IItem;
    function Get_Name: string;
    procedure Let_Name(_Value: string);
  end;


implementation

function TItem.Get_Name: string;
begin
  Result := Name;
end;

procedure TItem.Let_Name(_Value: string);
begin
  Name := _Value;
end;

function TItem.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'NAME' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Name(_t1);
    end
    else
    begin
    Result := Name;
    end;
    Exit;
  end;
  if _Name = 'CLONE' then
  begin
    VBSetVariantObject(Result, Clone);
    Exit;
  end;
  if _Name = 'SELF' then
  begin
    VBSetVariantObject(Result, Self_);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TItem.Create;
begin
  inherited Create;
  Class_Initialize;
end;

destructor TItem.Destroy;
begin
  Class_Terminate;
  inherited Destroy;
end;

class procedure TItem.Auto(var Ref: IItem);
begin
  if Ref = nil then
    Ref := TItem.Create;
end;

procedure TItem.Class_Initialize;
begin
  VBDebugPrint(['new item'], '');
end;

procedure TItem.Class_Terminate;
begin
  VBDebugPrint(['item ' + Name + ' ends'], '');
end;

function TItem.Clone: IItem;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := TItem.Create;
  Result.Name := Name + '''';
end;

function TItem.Self_: IItem;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := Self;
end;

end.
