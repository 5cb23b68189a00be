{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Show(const Shape: ICircle);
procedure Main;

implementation

uses
  Circle, Speller;

// Shapes.dll and WORDS.DLL are the compiled libraries the group's other
// projects build: their classes are early-bound here, named with the
// library's name or without.
procedure Show(const Shape: ICircle);
begin
  VBDebugPrint([Shape.Describe()], '');
end;

procedure Main;
var
  c: ICircle;
  s: ISpeller;
  _t1: ITag;
  _t2: ITag;
begin
  c := TCircle.Create;
  c.Radius := 2;
  Show(c);
  VBDebugPrint(['area ' + VBCStr(c.Area())], '');
  TSpeller.Auto(s);
  VBDebugPrint([s.Spell('dll')], '');
  TSpeller.Auto(s);
  VBDebugPrint([VBObjectTypeName(c) + ' ' + VBObjectTypeName(s)], '');
  try
    _t1 := c.Caption;
    _t1.Text := 'unit';
  finally
    _t1 := nil;
  end;
  try
    _t2 := c.Caption;
    VBDebugPrint([_t2.Text], '');
  finally
    _t2 := nil;
  end;
end;

end.
