{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$A4}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.
// Before them the public records, enums and constants of the
// modules, which every unit sees.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  TPlace = record
    Name: string;
  end;
  TVBArrayOfPlace = array of TPlace;
  TPos = record
    X: SmallInt;
    Y: SmallInt;
  end;
  TVBArrayOfPos = array of TPos;
  TStats = record
    Gold: LongInt;
    Banned: Byte;
  end;
  TVBArrayOfStats = array of TStats;
  TPlayer = record
    Name: string;
    Where: TPos;
    Stats: TStats;
    Items: TVBLongArray;
    Slots: array[1..3] of TPos;
  end;
  TVBArrayOfPlayer = array of TPlayer;
  TTile = record
    Graphic: array[1..2] of TPos;
    Blocked: Boolean;
  end;
  TVBArrayOfTile = array of TTile;
  TMail = record
    New: Byte;
    &Type: SmallInt;
  end;
  TVBArrayOfMail = array of TMail;

implementation

end.
