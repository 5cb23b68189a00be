{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Party;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  World;

var
  Ring: array[1..3] of TPos;

function Next1(var n: SmallInt): SmallInt; forward;

function Next1(var n: SmallInt): SmallInt;
begin
  n := VBCInt(n + 1);
  Result := n;
end;

procedure Main;
var
  i: SmallInt;
  k: SmallInt;
  f: SmallInt;
  path: string;
  _t1: ^TPlayer;
  _t2: ^TPos;
  _t3: ^TPos;
  _t4: ^TPlayer;
  _t5: ^TMail;
begin
  Players := nil;
  Players__lo := 1;
  System.SetLength(Players, 3);

  // Fields of elements, nested records, arrays inside records.
  Players[1 - Players__lo].Name := 'Ann';
  Players[1 - Players__lo].Stats.Gold := 10;
  Players[2 - Players__lo].Where.X := 4;
  Players[3 - Players__lo].Slots[2].Y := 7;
  Tile[2, 1].Graphic[2].X := 5;
  World.Tile[1, 0].Blocked := True;
  VBDebugPrint([Players[1 - Players__lo].Name, Players[1 - Players__lo].Stats.Gold, Players[2 - Players__lo].Where.X, Players[3 - Players__lo].Slots[2].Y], ';;;');
  VBDebugPrint([Tile[2, 1].Graphic[2].X * 2, Tile[1, 0].Blocked, 0], ';;');

  // A field passed ByRef is changed in place.
  Move(Players[2 - Players__lo].Where, 3);
  Move(Tile[2, 1].Graphic[2], -1);
  VBDebugPrint([Players[2 - Players__lo].Where.X, Players[2 - Players__lo].Where.Y, Tile[2, 1].Graphic[2].X], ';;');

  // The With object is worked out once: after i = i + 1 the block still
  // sees Players(1).
  i := 1;
  _t1 := @Players[i - Players__lo];
  i := VBCInt(i + 1);
  _t1^.Stats.Gold := _t1^.Stats.Gold + 5;
  _t1^.Stats.Banned := 1;
  _t1^.Where.X := 9;
  _t1^.Where.Y := i;
  Move(_t1^.Slots[1], 2);
  VBDebugPrint([Players[1 - Players__lo].Stats.Gold, Players[1 - Players__lo].Stats.Banned, Players[1 - Players__lo].Where.X, Players[1 - Players__lo].Where.Y, Players[1 - Players__lo].Slots[1].X], ';;;;');
  VBDebugPrint([Players[2 - Players__lo].Stats.Gold, Players[2 - Players__lo].Where.X], ';');

  // The index is worked out once too: Next1 runs one time, not three.
  k := 0;
  _t2 := @Players[Next1(k) - Players__lo].Slots[2];
  _t2^.X := 11;
  _t2^.Y := VBCInt(_t2^.X + k);
  VBDebugPrint([k, Players[1 - Players__lo].Slots[2].X, Players[1 - Players__lo].Slots[2].Y], ';;');

  // Option Base 1 gives Ring 1 To 3.
  i := 1;
  while i <= 3 do
  begin
    _t3 := @Ring[i];
    _t3^.X := VBCInt(i * 10);
    i := VBCInt(i + 1);
  end;
  VBDebugPrint([Ring[1].X, Ring[3].X, 1], ';;');

  // A dynamic array field of an element.
  Players[3 - Players__lo].Items := nil;
  System.SetLength(Players[3 - Players__lo].Items, 3);
  Players[3 - Players__lo].Items[2] := 8;
  System.SetLength(Players[3 - Players__lo].Items, 5);
  Players[3 - Players__lo].Items[4] := 6;
  _t4 := @Players[3 - Players__lo];
  VBDebugPrint([VBDynUBound(System.High(_t4^.Items), 0), _t4^.Items[2] + _t4^.Items[4]], ';');

  // Elements and fields with Put, Get and LSet.
  path := VBAppPath + '\party.bin';
  f := VBFreeFile;
  VBOpen(f, path, vbModeBinary);
  VBRecordBegin(f, 1);
  VBPut(f, vbCurrentRecord, Players[1 - Players__lo].Where.X);
  VBPut(f, vbCurrentRecord, Players[1 - Players__lo].Where.Y);
  VBRecordEnd(f);
  VBRecordBegin(f, vbCurrentRecord);
  VBPut(f, vbCurrentRecord, Tile[2, 1].Graphic[1].X);
  VBPut(f, vbCurrentRecord, Tile[2, 1].Graphic[1].Y);
  VBPut(f, vbCurrentRecord, Tile[2, 1].Graphic[2].X);
  VBPut(f, vbCurrentRecord, Tile[2, 1].Graphic[2].Y);
  VBPut(f, vbCurrentRecord, Tile[2, 1].Blocked);
  VBRecordEnd(f);
  VBRecordBegin(f, 1);
  VBGet(f, vbCurrentRecord, Ring[2].X);
  VBGet(f, vbCurrentRecord, Ring[2].Y);
  VBRecordEnd(f);
  VBRecordBegin(f, vbCurrentRecord);
  VBGet(f, vbCurrentRecord, Tile[1, 2].Graphic[1].X);
  VBGet(f, vbCurrentRecord, Tile[1, 2].Graphic[1].Y);
  VBGet(f, vbCurrentRecord, Tile[1, 2].Graphic[2].X);
  VBGet(f, vbCurrentRecord, Tile[1, 2].Graphic[2].Y);
  VBGet(f, vbCurrentRecord, Tile[1, 2].Blocked);
  VBRecordEnd(f);
  VBClose([f]);
  VBKill(path);
  System.Move(Players[2 - Players__lo].Where, Ring[3], 4);
  VBDebugPrint([Ring[2].X, Ring[2].Y, Tile[1, 2].Graphic[2].X, Ring[3].X, Ring[3].Y], ';;;;');

  Inbox[2].New := 1;
  Inbox[2].&Type := 3;
  _t5 := @Inbox[2];
  VBDebugPrint([_t5^.New + _t5^.&Type, Inbox[1].&Type], ';');
  Home.Name := 'base';
  VBDebugPrint([Home.Name], '');
end;

end.
