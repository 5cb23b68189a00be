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
  Boxes: array[1..3] of TBox;
var
  LastCorner: TCorner;
function Area(const b: TBox): LongInt;
procedure Place(var c: TCorner; x: LongInt; y: LongInt);
function LastNote: string;

implementation

uses
  Geometry;

const
  Hidden = 'hidden';
// Named above its Type, which VB allows.
var
  Scratch: TNote;

function Area(const b: TBox): LongInt;
begin
  Result := b.Size.Wide * b.Size.High_;
end;

procedure Place(var c: TCorner; x: LongInt; y: LongInt);
begin
  c.X := x;
  c.Y := y;
  LastCorner := c;
  Scratch.Text := 'placed';
end;

function LastNote: string;
begin
  Result := Scratch.Text;
end;

initialization
  Title := &Label + ' x' + VBCStr(MaxBoxes);
  Banner := (&Label + ' x' + VBCStr(MaxBoxes)) + '!';
end.
