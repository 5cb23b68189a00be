{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Counter;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TCounter = class(TVBObject, ICounter)
  private
    mValue: LongInt;
    FEvent_Changed: TCounterChangedEventList;
    FEvent_Limit: TCounterLimitEventList;
    procedure Raise_Changed(NewValue: LongInt);
    procedure Raise_Limit(Value: LongInt; var Cancel: Boolean);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Counter: makes the object on first use.
    class procedure Auto(var Ref: ICounter); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Add(n: LongInt);
    function Get_Value: LongInt;
    function Copy: LongInt;
    procedure Advise_Changed(const Handler: TCounterChangedEvent);
    procedure Unadvise_Changed(const Handler: TCounterChangedEvent);
    procedure Advise_Limit(const Handler: TCounterLimitEvent);
    procedure Unadvise_Limit(const Handler: TCounterLimitEvent);
  end;


implementation

procedure TCounter.Raise_Changed(NewValue: LongInt);
var
  _Handlers: TCounterChangedEventList;
  _I: Integer;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Changed);
  for _I := 0 to High(_Handlers) do
    _Handlers[_I](NewValue);
end;

procedure TCounter.Advise_Changed(const Handler: TCounterChangedEvent);
begin
  SetLength(FEvent_Changed, Length(FEvent_Changed) + 1);
  FEvent_Changed[High(FEvent_Changed)] := Handler;
end;

procedure TCounter.Unadvise_Changed(const Handler: TCounterChangedEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Changed) do
    if VBSameMethod(TMethod(FEvent_Changed[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Changed) - 1 do
        FEvent_Changed[_K] := FEvent_Changed[_K + 1];
      SetLength(FEvent_Changed, Length(FEvent_Changed) - 1);
      Exit;
    end;
end;

procedure TCounter.Raise_Limit(Value: LongInt; var Cancel: Boolean);
var
  _Handlers: TCounterLimitEventList;
  _I: Integer;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Limit);
  for _I := 0 to High(_Handlers) do
    _Handlers[_I](Value, Cancel);
end;

procedure TCounter.Advise_Limit(const Handler: TCounterLimitEvent);
begin
  SetLength(FEvent_Limit, Length(FEvent_Limit) + 1);
  FEvent_Limit[High(FEvent_Limit)] := Handler;
end;

procedure TCounter.Unadvise_Limit(const Handler: TCounterLimitEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Limit) do
    if VBSameMethod(TMethod(FEvent_Limit[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Limit) - 1 do
        FEvent_Limit[_K] := FEvent_Limit[_K + 1];
      SetLength(FEvent_Limit, Length(FEvent_Limit) - 1);
      Exit;
    end;
end;

function TCounter.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: LongInt;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'ADD' then
  begin
    _t1 := VBCLng(VBArgOf(Args, 0));
    Add(_t1);
    Exit;
  end;
  if _Name = 'VALUE' then
  begin
    Result := Get_Value;
    Exit;
  end;
  if _Name = 'COPY' then
  begin
    Result := Copy;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TCounter.Create;
begin
  inherited Create;
end;

destructor TCounter.Destroy;
begin
  inherited Destroy;
end;

class procedure TCounter.Auto(var Ref: ICounter);
begin
  if Ref = nil then
    Ref := TCounter.Create;
end;

// A handler may set Cancel: the ByRef argument comes back.
procedure TCounter.Add(n: LongInt);
var
  stopIt: Boolean;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  stopIt := False;
  mValue := mValue + n;
  Raise_Changed(mValue);
  if mValue >= 10 then
  begin
    Raise_Limit(mValue, stopIt);
    if stopIt then
    begin
      mValue := 0;
      VBDebugPrint(['reset'], '');
    end;
  end;
end;

function TCounter.Get_Value: LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mValue;
end;

// A method named Copy: raising the events still copies the handler list.
function TCounter.Copy: LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mValue;
end;

end.
