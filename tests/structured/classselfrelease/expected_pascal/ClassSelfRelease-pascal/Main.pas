{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

var
  gCurrent: ITask;
function MakeTask(const k: string): ITask;
procedure Main;

implementation

uses
  Task, Watcher;

function MakeTask(const k: string): ITask;
var
  t: ITask;
begin
  t := TTask.Create;
  t.Key := k;
  Result := t;
end;

procedure Main;
var
  c: IVBCollection;
  s: string;
  t: ITask;
  w: IWatcher;
  _t1: ITask;
  _t2: Variant;
  _t3: Variant;
  _t4: ITask;
  _t5: ITask;
  _t6: ITask;
  _t7: ITask;
begin
  c := TVBCollection.Create;
  try
    _t1 := MakeTask('a');
    t := _t1;
  finally
    _t1 := nil;
  end;
  t.Owner := c;
  try
    VBSetVariantObject(_t2, t);
    c.Add(_t2, 'a', VBMissing, VBMissing);
  finally
    _t2 := Unassigned;
  end;
  t := nil;
  VBDebugPrint(['count ' + VBCStr(c.Count())], '');
  try
    _t3 := c.Item('a');
    VBLate(_t3, 'Detach', vbCallMethod, []);
  finally
    _t3 := Unassigned;
  end;
  VBDebugPrint(['count ' + VBCStr(c.Count())], '');

  try
    _t4 := MakeTask('b');
    gCurrent := _t4;
  finally
    _t4 := nil;
  end;
  gCurrent.Finish();
  VBDebugPrint(['after finish'], '');

  try
    _t5 := MakeTask('c');
    gCurrent := _t5;
  finally
    _t5 := nil;
  end;
  s := gCurrent.Shut(7);
  VBDebugPrint([s], '');

  try
    _t6 := MakeTask('d');
    gCurrent := _t6;
  finally
    _t6 := nil;
  end;
  s := gCurrent.Summary;
  VBDebugPrint([s], '');

  try
    _t7 := MakeTask('e');
    gCurrent := _t7;
  finally
    _t7 := nil;
  end;
  gCurrent.Notes := 'late';

  // The event handler lets go of the object that is raising the event.
  w := TWatcher.Create;
  w.Start();
  VBDebugPrint(['end of Main'], '');
end;

procedure _ReleaseObjects;
begin
  gCurrent := nil;
end;

initialization
  VBAddEndRelease(_ReleaseObjects);
end.
