{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit World;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

// Declared above its Type, as VB allows.
type
  TPlace = record
    Name: string;
  end;
  TVBArrayOfPlace = array of TPlace;
var
  Home: TPlace;
type
  TPos = record
    X: SmallInt;
    Y: SmallInt;
  end;
  TVBArrayOfPos = array of TPos;
type
  TStats = record
    Gold: LongInt;
    Banned: Byte;
  end;
  TVBArrayOfStats = array of TStats;
type
  TPlayer = record
    Name: string;
    Where: TPos;
    Stats: TStats;
    Items: TVBLongArray;
    Slots: array[1..3] of TPos;
  end;
  TVBArrayOfPlayer = array of TPlayer;
// A variable may take its type's name.
type
  TTile = record
    Graphic: array[1..2] of TPos;
    Blocked: Boolean;
  end;
  TVBArrayOfTile = array of TTile;
// A Private Type reached through a Public variable from another module;
// members may be named by keywords.
type
  TMail = record
    New: Byte;
    &Type: SmallInt;
  end;
  TVBArrayOfMail = array of TMail;
var
  Players: TVBArrayOfPlayer;
  Players__lo: LongInt;
var
  Inbox: array[1..2] of TMail;
var
  Tile: array[1..2, 0..2] of TTile;
procedure Move(var P: TPos; dx: SmallInt);

implementation

procedure Move(var P: TPos; dx: SmallInt);
begin
  P.X := VBCInt(P.X + dx);
  P.Y := VBCInt(P.Y + 1);
end;

end.
