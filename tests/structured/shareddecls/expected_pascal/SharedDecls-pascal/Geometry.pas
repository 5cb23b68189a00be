{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Geometry;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

const
  // Enum Shade
  Deep = ProjectClasses.Deep;
  Deep_2_0 = ProjectClasses.Deep_2_0;
  Pale = ProjectClasses.Pale;
// A private type inside a public one.
function Widest(const s: TSpan): LongInt;
function Summarize: TSummary;
procedure Main;

implementation

uses
  Painter, Shapes;

// Keeps the case of the enum's names in the editor; never compiled.
{$IF False}
var
  Pale: Variant;
  Deep: Variant;
{$IFEND}

function Widest(const s: TSpan): LongInt;
begin
  if s.Wide > s.High_ then
    Result := s.Wide
  else
    Result := s.High_;
end;

function Summarize: TSummary;
var
  i: LongInt;
  r: TSummary;
  _t1: LongInt;
  _zero: TSummary;
begin
  FillChar(_zero, SizeOf(_zero), 0);
  Result := _zero;
  FillChar(r, SizeOf(r), 0);
  _t1 := MaxBoxes;
  i := 1;
  while i <= _t1 do
  begin
    r.Shapes.Count := r.Shapes.Count + 1;
    r.Shapes.Total := r.Shapes.Total + Area(Boxes[i]);
    if Boxes[i].Tint > r.Darkest then
      r.Darkest := Boxes[i].Tint;
    i := i + 1;
  end;
  Result := r;
end;

procedure Main;
const
  Step = 100.0;
var
  i: LongInt;
  p: IPainter;
  s: TSummary;
  Seven: string;
  Asked: string;
  _t1: LongInt;
begin
  FillChar(s, SizeOf(s), 0);
  Seven := 'n' + VBCStr(SmallInt(7));
  Asked := ('n' + VBCStr(SmallInt(7))) + '?';
  _t1 := MaxBoxes;
  i := 1;
  while i <= _t1 do
  begin
    Place(Boxes[i].TopLeft, i, i * 2);
    Boxes[i].Size.Wide := i + 1;
    Boxes[i].Size.High_ := 3;
    Boxes[i].Tint := VBCLng(VBIIf(i = 2, Deep, Pale));
    i := i + 1;
  end;
  VBDebugPrint([Title, ' / ', Shapes.Title], ';;');
  VBDebugPrint([Banner, ' ', Asked], ';;');
  // 2 ^ 3 is a Double: 8; 2 ^ -1 is 0.5, so Half * 4 is 2.
  VBDebugPrint([Cube, Half * 4, Step, Shown], ';;;');
  VBDebugPrint(['last corner: ', LastCorner.X, LastCorner.Y, Deep_2_0], ';;;');
  VBDebugPrint(['widest of box 3: ', Widest(Boxes[3].Size)], ';');
  s := Summarize();
  VBDebugPrint(['count', s.Shapes.Count, 'total', s.Shapes.Total, 'darkest', s.Darkest], ';;;;;');
  TPainter.Auto(p);
  VBDebugPrint([p.Describe(Boxes[2].TopLeft, Geometry.Deep)], '');
  TPainter.Auto(p);
  p.Grow(Boxes[1]);
  VBDebugPrint(['grown: ', Boxes[1].Size.Wide, Area(Boxes[1])], ';;');
  VBDebugPrint([LastNote()], '');
end;

end.
