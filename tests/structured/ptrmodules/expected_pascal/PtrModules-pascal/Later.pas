{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Later;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

// Given an address by MainMod, which comes first in the project.
var
  gSaved: NativeInt;
procedure PokeLong(Address: NativeInt; Value: LongInt);

implementation

uses
  MemUtil;

procedure PokeLong(Address: NativeInt; Value: LongInt);
begin
  System.Move(Value, PByte(NativeInt(Address))^, 4);
end;

end.
