{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit LibConsts;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// GADGET_FILLED and GADGET_ROUND come from the referenced type library,
// which has no counterpart: the program builds, each taken for 0.
const
  STYLE = 0 {GADGET_FILLED} or 0 {GADGET_ROUND} or 8;

procedure Bounds(const v: Variant); forward;

// An array of objects given as a Variant arrives as an array.
procedure Bounds(const v: Variant);
begin
  VBDebugPrint(['array', VBIsArray(v), VBLBound(v, 1), VBUBound(v, 1)], ';;;');
end;

// VB starts the program at a Private Sub Main too.
procedure Main;
var
  kind: LongInt;
  shapes: array[1..3] of Variant;
begin
  FillChar(shapes, SizeOf(shapes), 0);
  kind := 0 {GADGET_ROUND} + 1;
  VBDebugPrint(['style', STYLE, 'kind', kind], ';;;');
  Bounds(VBArrayToVar(shapes, 1));
end;

end.
