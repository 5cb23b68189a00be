{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Source;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TSource = class(TVBObject, ISource)
  private
    FEvent_Arrived: TSourceArrivedEventList;
    procedure Raise_Arrived(var Data: array of Byte; Data__lo: LongInt);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Source: makes the object on first use.
    class procedure Auto(var Ref: ISource); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Send(n: LongInt);
    procedure Report(Number: LongInt; var Text: string);
    procedure Advise_Arrived(const Handler: TSourceArrivedEvent);
    procedure Unadvise_Arrived(const Handler: TSourceArrivedEvent);
  end;


implementation

procedure TSource.Raise_Arrived(var Data: array of Byte; Data__lo: LongInt);
var
  _Handlers: TSourceArrivedEventList;
  _I: Integer;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Arrived);
  for _I := 0 to High(_Handlers) do
    _Handlers[_I](Data, Data__lo);
end;

procedure TSource.Advise_Arrived(const Handler: TSourceArrivedEvent);
begin
  SetLength(FEvent_Arrived, Length(FEvent_Arrived) + 1);
  FEvent_Arrived[High(FEvent_Arrived)] := Handler;
end;

procedure TSource.Unadvise_Arrived(const Handler: TSourceArrivedEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Arrived) do
    if VBSameMethod(TMethod(FEvent_Arrived[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Arrived) - 1 do
        FEvent_Arrived[_K] := FEvent_Arrived[_K + 1];
      SetLength(FEvent_Arrived, Length(FEvent_Arrived) - 1);
      Exit;
    end;
end;

function TSource.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: LongInt;
  _t2: LongInt;
  _t3: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'SEND' then
  begin
    _t1 := VBCLng(VBArgOf(Args, 0));
    Send(_t1);
    Exit;
  end;
  if _Name = 'REPORT' then
  begin
    _t2 := VBCLng(VBArgOf(Args, 0));
    _t3 := VBCStr(VBArgOf(Args, 1));
    Report(_t2, _t3);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TSource.Create;
begin
  inherited Create;
end;

destructor TSource.Destroy;
begin
  inherited Destroy;
end;

class procedure TSource.Auto(var Ref: ISource);
begin
  if Ref = nil then
    Ref := TSource.Create;
end;

// An event's array parameter comes with the array's bounds.
procedure TSource.Send(n: LongInt);
var
  b: TVBByteArray;
  b__lo: LongInt;
  i: LongInt;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  b__lo := 0;
  b := nil;
  b__lo := 2;
  System.SetLength(b, (n + 1) - (2) + 1);
  for i := 2 to n + 1 do
    b[i - b__lo] := VBCByte(i * 3);
  Raise_Arrived(b, b__lo);
end;

// A ByRef String of a class member: given Err.Description, it gets a copy.
procedure TSource.Report(Number: LongInt; var Text: string);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  VBDebugPrint(['report', Number, Text], ';;');
  Text := 'changed';
end;

end.
