{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Show(const s: IShape);
procedure Main;

implementation

uses
  Circle, IShapeUnit, Square;

procedure Show(const s: IShape);
begin
  VBDebugPrint([s.Name, ' area', s.Area()], ';;');
end;

procedure Main;
var
  sq: ISquare;
  ci: ICircle;
  s: IShape;
  shapes: array[1..2] of IShape;
  back: ISquare;
  i: SmallInt;
  one: Variant;
  named: IIShape;
  _t1: LongInt;
  _t2: LongInt;
begin
  FillChar(shapes, SizeOf(shapes), 0);
  sq := TSquare.Create;
  sq.Side := 3;
  ci := TCircle.Create;
  ci.Radius := 2;
  VBSetQuery(shapes[1], sq, IShape);
  VBSetQuery(shapes[2], ci, IShape);
  i := 1;
  while i <= 2 do
  begin
    shapes[i].Scale(2);
    Show(shapes[i]);
    i := VBCInt(i + 1);
  end;
  VBSetQuery(s, sq, IShape);
  VBDebugPrint([Supports(s, ISquare), Supports(s, ICircle), Supports(s, IShape)], ',,');
  VBDebugPrint([VBObjectTypeName(s)], '');
  // Another interface of the same object is the same object.
  VBDebugPrint([VBIs(s, sq), VBIs(s, ci)], ',');
  VBSetQuery(back, s, ISquare);
  VBDebugPrint([back.Side], '');
  for _t1 := System.Low(shapes) to System.High(shapes) do
  begin
    VBSetVariantObject(one, shapes[_t1]);
    VBDebugPrint([VBTypeName(one)], ';');
  end;
  VBDebugPrint([], '');
  for _t2 := System.Low(shapes) to System.High(shapes) do
  begin
    s := shapes[_t2];
    VBDebugPrint([s.Area()], ';');
  end;
  VBDebugPrint([], '');
  TIShape.Auto(named);
  VBDebugPrint(['sides', named.Sides()], ';');
end;

end.
