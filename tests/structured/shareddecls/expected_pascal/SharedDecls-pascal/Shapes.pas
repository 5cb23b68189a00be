{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Shapes;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

// Box holds Geometry's Corner, and Geometry's procedures take Span:
// each module needs the other's types.
const
  MaxBoxes = ProjectClasses.MaxBoxes;
const
  Cube = ProjectClasses.Cube;
const
  Half = ProjectClasses.Half;
const
  &Label = ProjectClasses.&Label;
// & with a number: VB makes the number text.
var
  Title: string;
var
  Banner: string;
const
  Shown = ProjectClasses.Shown;
var
  Boxes: array[1..3] of Box;
var
  LastCorner: Corner;
function Area(const b: Box): LongInt;
procedure Place(var c: Corner; x: LongInt; y: LongInt);
function LastNote: string;

implementation

uses
  Geometry;

const
  Hidden = 'hidden';
// Named above its Type, which VB allows.
var
  Scratch: Note;

function Area(const b: Box): LongInt;
begin
  Result := 0;
  Result := b.Size.Wide * b.Size.High_;
end;

procedure Place(var c: Corner; x: LongInt; y: LongInt);
begin
  c.X := x;
  c.Y := y;
  LastCorner := c;
  Scratch.Text := 'placed';
end;

function LastNote: string;
begin
  Result := '';
  Result := Scratch.Text;
end;

initialization
  Title := &Label + ' x' + VBCStr(MaxBoxes);
  Banner := (&Label + ' x' + VBCStr(MaxBoxes)) + '!';
end.
