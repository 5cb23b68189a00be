{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit World;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

// Declared above its Type, as VB allows.
var
  Home: TPlace;
// A variable may take its type's name.
// A Private Type reached through a Public variable from another module;
// members may be named by keywords.
var
  Players: TVBArrayOfPlayer;
  Players__lo: LongInt;
var
  Inbox: array[1..2] of TMail;
var
  Tile: array[1..2, 0..2] of TTile;
procedure Move(var P: TPos; dx: SmallInt);

implementation

procedure Move(var P: TPos; dx: SmallInt);
begin
  P.X := VBCInt(P.X + dx);
  P.Y := VBCInt(P.Y + 1);
end;

end.
