{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Settings;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;
procedure FirstRun;
procedure SecondRun;

implementation

// SaveSetting and GetSetting keep what a run stores for the next one: the
// test starts this program twice.
const
  App = 'QuorlanSettingsTest';

procedure Main;
var
  runs: LongInt;
begin
  runs := VBCLng(VBGetSetting(App, 'State', 'Runs', '0'));
  VBDebugPrint(['run', runs + 1], ';');
  if runs = 0 then
    FirstRun()
  else
    SecondRun();
end;

procedure FirstRun;
begin
  VBSaveSetting(App, 'State', 'Runs', VBCStr(SmallInt(1)));
  VBSaveSetting(App, 'Window', 'Left', VBCStr(SmallInt(120)));
  VBSaveSetting(App, 'Window', 'Caption', '  spaced  ');
  VBSaveSetting(App, 'Window', 'Quoted', '"q"');
  VBSaveSetting(App, 'Window\Recent', 'File1', 'c:\data\a.txt');
  // A missing key gives Default, "" when none is given.
  VBDebugPrint(['[' + VBGetSetting(App, 'Window', 'Top') + ']'], '');
  VBDebugPrint([VBGetSetting(App, 'Window', 'Top', 'default')], '');
  VBDebugPrint([VBGetSetting(App, 'Nowhere', 'Top', 'no section')], '');
  // Names are registry keys: letter case does not matter.
  VBDebugPrint([VBGetSetting(VBLCase(App), 'WINDOW', 'left')], '');
  // A stored number comes back as a String.
  VBDebugPrint([VBTypeName(VBGetSetting(App, 'Window', 'Left'))], '');
  // No such section: Empty, not an empty array.
  VBDebugPrint([VBIsEmpty(VBGetAllSettings(App, 'Nowhere'))], '');
  VBSaveSetting(App, 'Window', 'Left', VBCStr(SmallInt(130)));
  VBDebugPrint([VBGetSetting(App, 'Window', 'Left')], '');
end;

procedure SecondRun;
var
  all: Variant;
  i: LongInt;
  _t1: LongInt;
begin
  i := 0;
  all := VBGetAllSettings(App, 'Window');
  VBDebugPrint([VBLBound(all, 1), VBUBound(all, 1), VBLBound(all, 2), VBUBound(all, 2)], ';;;');
  _t1 := VBUBound(all, 1);
  i := VBLBound(all, 1);
  while i <= _t1 do
  begin
    VBDebugPrint([all[i, 0], '=[', all[i, 1], ']'], ';;;');
    i := i + 1;
  end;
  VBDebugPrint([VBGetSetting(App, 'Window\Recent', 'File1')], '');
  Err.Clear;
  // DeleteSetting of a key or section that does not exist is error 5.
  try
    VBDeleteSetting(App, 'Window', 'Nope');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['missing key:', Err.Number], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDeleteSetting(App, 'Nope');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['missing section:', Err.Number], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDeleteSetting(App, 'Window', 'Left');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, VBGetSetting(App, 'Window', 'Left', 'gone')], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDeleteSetting(App, 'Window');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Number, VBIsEmpty(VBGetAllSettings(App, 'Window'))], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([VBGetSetting(App, 'Window', 'Caption', 'gone too')], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
