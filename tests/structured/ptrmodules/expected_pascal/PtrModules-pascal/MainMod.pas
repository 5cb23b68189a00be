{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit MainMod;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

uses
  Later, MemUtil;

procedure Main;
var
  x: LongInt;
  y: LongInt;
  z: LongInt;
begin
  z := 0;
  x := 11;
  y := 22;
  // Addresses of locals are passed to routines of other modules, and kept
  // in their public variables: on a 64-bit target they need 64 bits.
  VBDebugPrint(['peek: ' + VBCStr(PeekLong(NativeInt(@x)))], '');
  gLast := NativeInt(@y);
  VBDebugPrint(['last: ' + VBCStr(PeekLong(gLast))], '');
  PokeLong(NativeInt(@z), 33);
  VBDebugPrint(['poked: ' + VBCStr(z)], '');
  gSaved := NativeInt(@x) + 0;
  x := 44;
  VBDebugPrint(['saved: ' + VBCStr(PeekLong(gSaved))], '');
end;

end.
