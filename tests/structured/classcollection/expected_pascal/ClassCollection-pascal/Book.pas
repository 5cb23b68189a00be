{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Book;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TBook = class(TVBObject, IBook)
  private
    Title: string;
    procedure Class_Terminate;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Book: makes the object on first use.
    class procedure Auto(var Ref: IBook); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Describe(Prefix: string; Times: SmallInt): string;
    function Get_Title: string;
    procedure Let_Title(_Value: string);
  end;


implementation

function TBook.Get_Title: string;
begin
  Result := Title;
end;

procedure TBook.Let_Title(_Value: string);
begin
  Title := _Value;
end;

function TBook.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
  _t2: string;
  _t3: SmallInt;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'TITLE' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Title(_t1);
    end
    else
    begin
    Result := Title;
    end;
    Exit;
  end;
  if _Name = 'DESCRIBE' then
  begin
    _t2 := VBCStr(VBArgOf(Args, 0));
    if VBIsMissing(VBArgOf(Args, 1)) then
      _t3 := 1
    else
      _t3 := VBCInt(VBArgOf(Args, 1));
    Result := Describe(_t2, _t3);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TBook.Create;
begin
  inherited Create;
end;

destructor TBook.Destroy;
begin
  Class_Terminate;
  inherited Destroy;
end;

class procedure TBook.Auto(var Ref: IBook);
begin
  if Ref = nil then
    Ref := TBook.Create;
end;

function TBook.Describe(Prefix: string; Times: SmallInt): string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := Prefix + VBString(Times, '*') + Title;
end;

procedure TBook.Class_Terminate;
begin
  VBDebugPrint(['closing ' + Title], '');
end;

end.
