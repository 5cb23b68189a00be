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
  Span = record
    Wide: LongInt;
    High_: LongInt;
  end;
  TVBArrayOfSpan = array of Span;
  Corner = record
    X: LongInt;
    Y: LongInt;
  end;
  TVBArrayOfCorner = array of Corner;
  Box = record
    TopLeft: Corner;
    Size: Span;
    Tint: LongInt;
  end;
  TVBArrayOfBox = array of Box;
  Tally = record
    Count: LongInt;
    Total: LongInt;
  end;
  TVBArrayOfTally = array of Tally;
  Summary = record
    Shapes: Tally;
    Darkest: LongInt;
  end;
  TVBArrayOfSummary = array of Summary;
  Note = record
    Text: string;
  end;
  TVBArrayOfNote = array of Note;

  IPainter = interface
    ['{9BE20B5F-2DA4-4532-95F4-F08BEC6F1670}']
    function Describe(var c: Corner; t: LongInt): string;
    procedure Grow(var b: Box);
  end;

implementation

end.
