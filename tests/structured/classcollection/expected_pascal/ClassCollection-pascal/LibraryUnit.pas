{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit LibraryUnit;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TLibrary = class(TVBObject, ILibrary)
  private
    mBooks: IVBCollection;
    procedure Class_Initialize;
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Library: makes the object on first use.
    class procedure Auto(var Ref: ILibrary); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Add(var b: IBook);
    function Get_Item(Key: Variant): IBook;
    function Get_Count: LongInt;
    function NewEnum: Variant;
  end;


implementation

function TLibrary.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t2: IBook;
  _t3: Variant;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = '' then
    _Name := 'ITEM';
  if _Name = 'ADD' then
  begin
    VBSetQueryVariant(_t2, VBArgOf(Args, 0), IBook);
    Add(_t2);
    Exit;
  end;
  if _Name = 'ITEM' then
  begin
    _t3 := VBArgOf(Args, 0);
    VBSetVariantObject(Result, Get_Item(_t3));
    Exit;
  end;
  if _Name = 'COUNT' then
  begin
    Result := Get_Count;
    Exit;
  end;
  if _Name = 'NEWENUM' then
  begin
    Result := NewEnum;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TLibrary.Create;
begin
  inherited Create;
  Class_Initialize;
end;

destructor TLibrary.Destroy;
begin
  inherited Destroy;
end;

class procedure TLibrary.Auto(var Ref: ILibrary);
begin
  if Ref = nil then
    Ref := TLibrary.Create;
end;

// A collection class: Item is the default member, NewEnum what For Each
// walks.
procedure TLibrary.Class_Initialize;
begin
  mBooks := TVBCollection.Create;
end;

procedure TLibrary.Add(var b: IBook);
var
  _t1: Variant;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  try
    VBSetVariantObject(_t1, b);
    mBooks.Add(_t1, b.Title, VBMissing, VBMissing);
  finally
    _t1 := Unassigned;
  end;
end;

function TLibrary.Get_Item(Key: Variant): IBook;
var
  _t1: Variant;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  try
    _t1 := mBooks.Item(Key);
    VBSetQueryVariant(Result, _t1, IBook);
  finally
    _t1 := Unassigned;
  end;
end;

function TLibrary.Get_Count: LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mBooks.Count();
end;

function TLibrary.NewEnum: Variant;
var
  _t1: Variant;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  try
    _t1 := mBooks._NewEnum();
    Result := _t1;
  finally
    _t1 := Unassigned;
  end;
end;

end.
