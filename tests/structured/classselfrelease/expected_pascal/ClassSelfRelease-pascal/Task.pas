{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Task;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

type
  TTask = class(TVBObject, ITask)
  private
    Key: string;
    Owner: IVBCollection;
    mNotes: string;
    FEvent_Done: TTaskDoneEventList;
    procedure Class_Initialize;
    procedure Class_Terminate;
    procedure ClearNotes;
    procedure Say(Text: string);
    procedure Raise_Done(What: string);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Task: makes the object on first use.
    class procedure Auto(var Ref: ITask); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Detach;
    procedure Finish;
    function Shut(Code: SmallInt): string;
    function Get_Summary: string;
    procedure Let_Notes(Value: string);
    procedure Announce;
    function Get_Key: string;
    procedure Let_Key(_Value: string);
    function Get_Owner: IVBCollection;
    procedure Set_Owner(_Value: IVBCollection);
    procedure Advise_Done(const Handler: TTaskDoneEvent);
    procedure Unadvise_Done(const Handler: TTaskDoneEvent);
  end;


implementation

uses
  Main;

function TTask.Get_Key: string;
begin
  Result := Key;
end;

procedure TTask.Let_Key(_Value: string);
begin
  Key := _Value;
end;

function TTask.Get_Owner: IVBCollection;
begin
  Result := Owner;
end;

procedure TTask.Set_Owner(_Value: IVBCollection);
begin
  Owner := _Value;
end;

procedure TTask.Raise_Done(What: string);
var
  _Handlers: TTaskDoneEventList;
  _I: Integer;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Done);
  for _I := 0 to High(_Handlers) do
    _Handlers[_I](What);
end;

procedure TTask.Advise_Done(const Handler: TTaskDoneEvent);
begin
  SetLength(FEvent_Done, Length(FEvent_Done) + 1);
  FEvent_Done[High(FEvent_Done)] := Handler;
end;

procedure TTask.Unadvise_Done(const Handler: TTaskDoneEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Done) do
    if VBSameMethod(TMethod(FEvent_Done[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Done) - 1 do
        FEvent_Done[_K] := FEvent_Done[_K + 1];
      SetLength(FEvent_Done, Length(FEvent_Done) - 1);
      Exit;
    end;
end;

function TTask.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: string;
  _t2: IVBCollection;
  _t3: SmallInt;
  _t4: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'KEY' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    _t1 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Key(_t1);
    end
    else
    begin
    Result := Key;
    end;
    Exit;
  end;
  if _Name = 'OWNER' then
  begin
    if (CallType and (vbCallLet or vbCallSet)) <> 0 then
    begin
    VBSetQueryVariant(_t2, VBArgOf(Args, High(Args)), IVBCollection);
    Set_Owner(_t2);
    end
    else
    begin
    VBSetVariantObject(Result, Owner);
    end;
    Exit;
  end;
  if _Name = 'DETACH' then
  begin
    Detach;
    Exit;
  end;
  if _Name = 'FINISH' then
  begin
    Finish;
    Exit;
  end;
  if _Name = 'SHUT' then
  begin
    _t3 := VBCInt(VBArgOf(Args, 0));
    Result := Shut(_t3);
    Exit;
  end;
  if _Name = 'SUMMARY' then
  begin
    Result := Get_Summary;
    Exit;
  end;
  if _Name = 'NOTES' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t4 := VBCStr(VBArgOf(Args, High(Args)));
    Let_Notes(_t4);
    end
    else
      VBRaiseError(438);
    Exit;
  end;
  if _Name = 'ANNOUNCE' then
  begin
    Announce;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TTask.Create;
begin
  inherited Create;
  Class_Initialize;
end;

destructor TTask.Destroy;
begin
  Class_Terminate;
  inherited Destroy;
end;

class procedure TTask.Auto(var Ref: ITask);
begin
  if Ref = nil then
    Ref := TTask.Create;
end;

procedure TTask.Class_Initialize;
begin
  ClearNotes();
end;

// A method called while the object is being freed.
procedure TTask.Class_Terminate;
begin
  Say('terminate ' + Key);
end;

procedure TTask.ClearNotes;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  mNotes := '';
end;

procedure TTask.Say(Text: string);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  VBDebugPrint([Text], '');
end;

// Takes itself out of the collection that holds the only reference. VB holds
// the object for the call, so the lines after Remove still see its fields
// and Class_Terminate runs only when the call has returned.
procedure TTask.Detach;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Owner.Remove(Key);
  Owner := nil;
  mNotes := 'detached';
  VBDebugPrint(['after remove ' + Key + ' ' + mNotes], '');
end;

// Clears the module variable it was called through.
procedure TTask.Finish;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  gCurrent := nil;
  VBDebugPrint(['finished ' + Key + ' ' + VBCStr(gCurrent = nil)], '');
end;

function TTask.Shut(Code: SmallInt): string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  gCurrent := nil;
  Result := Key + ' closed ' + VBCStr(Code);
  VBDebugPrint(['closing ' + Key], '');
end;

function TTask.Get_Summary: string;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  gCurrent := nil;
  Result := 'summary of ' + Key;
end;

procedure TTask.Let_Notes(Value: string);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  gCurrent := nil;
  mNotes := Value;
  VBDebugPrint(['notes ' + Key + ' ' + mNotes], '');
end;

procedure TTask.Announce;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Raise_Done(Key);
  VBDebugPrint(['announced ' + Key], '');
end;

end.
