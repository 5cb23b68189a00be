{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Watcher;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TWatcher = class(TVBObject, IWatcher)
  private
    mCounter: ICounter;
    &Label: string;
    Source: ICounter;
    procedure mCounter_Changed(NewValue: LongInt);
    procedure mCounter_Limit(Value: LongInt; var Cancel: Boolean);
    procedure Source_Changed(NewValue: LongInt);
    procedure Class_Terminate;
    procedure WithEvents_mCounter(_Value: ICounter);
    procedure WithEvents_Source(_Value: ICounter);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Watcher: makes the object on first use.
    class procedure Auto(var Ref: IWatcher); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Watch(var c: ICounter);
    procedure StopWatching;
    function Get_Label: string;
    procedure Let_Label(_Value: string);
    function Get_Source: ICounter;
    procedure Set_Source(_Value: ICounter);
  end;


implementation

procedure TWatcher.WithEvents_mCounter(_Value: ICounter);
begin
  if mCounter <> nil then
  begin
    mCounter.Unadvise_Changed(mCounter_Changed);
    mCounter.Unadvise_Limit(mCounter_Limit);
  end;
  mCounter := _Value;
  if mCounter <> nil then
  begin
    mCounter.Advise_Changed(mCounter_Changed);
    mCounter.Advise_Limit(mCounter_Limit);
  end;
end;

function TWatcher.Get_Label: string;
begin
  Result := &Label;
end;

procedure TWatcher.Let_Label(_Value: string);
begin
  &Label := _Value;
end;

function TWatcher.Get_Source: ICounter;
begin
  Result := Source;
end;

procedure TWatcher.Set_Source(_Value: ICounter);
begin
  WithEvents_Source(_Value);
end;

procedure TWatcher.WithEvents_Source(_Value: ICounter);
begin
  if Source <> nil then
  begin
    Source.Unadvise_Changed(Source_Changed);
  end;
  Source := _Value;
  if Source <> nil then
  begin
    Source.Advise_Changed(Source_Changed);
  end;
end;

function TWatcher.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
  _t2: ICounter;
  _t3: ICounter;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'LABEL' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Label(_t1);
    end
    else
    begin
    Result := &Label;
    end;
    Exit;
  end;
  if _Name = 'SOURCE' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    VBSetQueryVariant(_t2, VBArgOf(Args, High(Args)), ICounter);
    Set_Source(_t2);
    end
    else
    begin
    VBSetVariantObject(Result, Source);
    end;
    Exit;
  end;
  if _Name = 'WATCH' then
  begin
    VBSetQueryVariant(_t3, VBArgOf(Args, 0), ICounter);
    Watch(_t3);
    Exit;
  end;
  if _Name = 'STOPWATCHING' then
  begin
    StopWatching;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TWatcher.Create;
begin
  inherited Create;
end;

destructor TWatcher.Destroy;
begin
  Class_Terminate;
  WithEvents_mCounter(nil);
  WithEvents_Source(nil);
  inherited Destroy;
end;

class procedure TWatcher.Auto(var Ref: IWatcher);
begin
  if Ref = nil then
    Ref := TWatcher.Create;
end;

// Set from outside: the handlers below follow it.
procedure TWatcher.Watch(var c: ICounter);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  WithEvents_mCounter(c);
end;

procedure TWatcher.StopWatching;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  WithEvents_mCounter(nil);
end;

procedure TWatcher.mCounter_Changed(NewValue: LongInt);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  VBDebugPrint([&Label + ' sees ' + VBCStr(NewValue)], '');
end;

procedure TWatcher.mCounter_Limit(Value: LongInt; var Cancel: Boolean);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  VBDebugPrint([&Label + ' limit at ' + VBCStr(Value)], '');
  Cancel := True;
end;

procedure TWatcher.Source_Changed(NewValue: LongInt);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  VBDebugPrint([&Label + ' source sees ' + VBCStr(NewValue)], '');
end;

procedure TWatcher.Class_Terminate;
begin
  VBDebugPrint([&Label + ' gone'], '');
end;

end.
