{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit CGoal;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TCGoal = class(TVBObject, ICGoal)
  private
    mTarget: LongInt;
    mDone: Boolean;
    FEvent_Reached: TCGoalReachedEventList;
    procedure Raise_Reached(Total: LongInt);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New CGoal: makes the object on first use.
    class procedure Auto(var Ref: ICGoal); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Let_Target(Value: LongInt);
    function Get_Target: LongInt;
    procedure Check(Total: LongInt);
    procedure Advise_Reached(const Handler: TCGoalReachedEvent);
    procedure Unadvise_Reached(const Handler: TCGoalReachedEvent);
  end;


implementation

procedure TCGoal.Raise_Reached(Total: LongInt);
var
  _Handlers: TCGoalReachedEventList;
  _I: Integer;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Reached);
  for _I := 0 to High(_Handlers) do
    _Handlers[_I](Total);
end;

procedure TCGoal.Advise_Reached(const Handler: TCGoalReachedEvent);
begin
  SetLength(FEvent_Reached, Length(FEvent_Reached) + 1);
  FEvent_Reached[High(FEvent_Reached)] := Handler;
end;

procedure TCGoal.Unadvise_Reached(const Handler: TCGoalReachedEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Reached) do
    if VBSameMethod(TMethod(FEvent_Reached[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Reached) - 1 do
        FEvent_Reached[_K] := FEvent_Reached[_K + 1];
      SetLength(FEvent_Reached, Length(FEvent_Reached) - 1);
      Exit;
    end;
end;

function TCGoal.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: LongInt;
  _t2: LongInt;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'TARGET' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t1 := VBCLng(VBArgOf(Args, High(Args)));
    Let_Target(_t1);
    end
    else
    begin
    Result := Get_Target;
    end;
    Exit;
  end;
  if _Name = 'CHECK' then
  begin
    _t2 := VBCLng(VBArgOf(Args, 0));
    Check(_t2);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TCGoal.Create;
begin
  inherited Create;
end;

destructor TCGoal.Destroy;
begin
  inherited Destroy;
end;

class procedure TCGoal.Auto(var Ref: ICGoal);
begin
  if Ref = nil then
    Ref := TCGoal.Create;
end;

// A target for the tally: Check tells the owner, once, that it is reached.
procedure TCGoal.Let_Target(Value: LongInt);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  mTarget := Value;
end;

function TCGoal.Get_Target: LongInt;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mTarget;
end;

procedure TCGoal.Check(Total: LongInt);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  if not mDone and (Total >= mTarget) then
  begin
    mDone := True;
    Raise_Reached(Total);
  end;
end;

end.
