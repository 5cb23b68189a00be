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

const
  // Enum Shade of Geometry
  Pale = 1;
  Deep = 4;
  Deep_2_0 = 8;
  MaxBoxes = 3;
  Cube = 8.0;
  Half = 0.5;
  &Label = 'boxes';
  Shown = 'hidden' + '!';

type
  IPainter = interface;
  TVBArrayOfIPainter = array of IPainter;
  TSpan = record
    Wide: LongInt;
    High_: LongInt;
  end;
  TVBArrayOfSpan = array of TSpan;
  TCorner = record
    X: LongInt;
    Y: LongInt;
  end;
  TVBArrayOfCorner = array of TCorner;
  TBox = record
    TopLeft: TCorner;
    Size: TSpan;
    Tint: LongInt;
  end;
  TVBArrayOfBox = array of TBox;
  TTally = record
    Count: LongInt;
    Total: LongInt;
  end;
  TVBArrayOfTally = array of TTally;
  TSummary = record
    Shapes: TTally;
    Darkest: LongInt;
  end;
  TVBArrayOfSummary = array of TSummary;
  TNote = record
    Text: string;
  end;
  TVBArrayOfNote = array of TNote;

  IPainter = interface
    ['{9BE20B5F-2DA4-4532-95F4-F08BEC6F1670}']
    function Describe(var c: TCorner; t: LongInt): string;
    procedure Grow(var b: TBox);
  end;

implementation

end.
