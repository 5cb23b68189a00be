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
    mTask: ITask;
    procedure mTask_Done(What: string);
    procedure WithEvents_mTask(_Value: ITask);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New Watcher: makes the object on first use.
    class procedure Auto(var Ref: IWatcher); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Start;
  end;


implementation

uses
  Main;

procedure TWatcher.WithEvents_mTask(_Value: ITask);
begin
  if mTask <> nil then
  begin
    mTask.Unadvise_Done(mTask_Done);
  end;
  mTask := _Value;
  if mTask <> nil then
  begin
    mTask.Advise_Done(mTask_Done);
  end;
end;

function TWatcher.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'START' then
  begin
    Start;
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
  WithEvents_mTask(nil);
  inherited Destroy;
end;

class procedure TWatcher.Auto(var Ref: IWatcher);
begin
  if Ref = nil then
    Ref := TWatcher.Create;
end;

procedure TWatcher.Start;
var
  _t1: ITask;
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  try
    _t1 := MakeTask('f');
    WithEvents_mTask(_t1);
  finally
    _t1 := nil;
  end;
  mTask.Announce();
  VBDebugPrint(['watcher done ' + VBCStr(mTask = nil)], '');
end;

procedure TWatcher.mTask_Done(What: string);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  VBDebugPrint(['done ' + What], '');
  WithEvents_mTask(nil);
end;

end.
