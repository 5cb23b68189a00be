{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Node;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TNode = class(TVBObject, INode)
  private
    Name: string;
    procedure Class_Initialize;
    procedure Class_Terminate;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Node: makes the object on first use.
    class procedure Auto(var Ref: INode); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Name: string;
    procedure Let_Name(_Value: string);
  end;


implementation

function TNode.Get_Name: string;
begin
  Result := Name;
end;

procedure TNode.Let_Name(_Value: string);
begin
  Name := _Value;
end;

function TNode.VBInvoke(const Name: string; CallType: Integer;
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
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TNode.Create;
begin
  inherited Create;
  Class_Initialize;
end;

destructor TNode.Destroy;
begin
  Class_Terminate;
  inherited Destroy;
end;

class procedure TNode.Auto(var Ref: INode);
begin
  if Ref = nil then
    Ref := TNode.Create;
end;

procedure TNode.Class_Initialize;
begin
  VBDebugPrint(['init'], '');
end;

// VB runs this the moment the last reference to the object goes.
procedure TNode.Class_Terminate;
begin
  VBDebugPrint(['terminate ' + Name], '');
end;

end.
