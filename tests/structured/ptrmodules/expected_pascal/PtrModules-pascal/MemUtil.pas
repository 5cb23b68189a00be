{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit MemUtil;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

// Given an address by MainMod.
var
  gLast: NativeInt;
function PeekLong(Address: NativeInt): LongInt;

implementation

// CopyMemory (RtlMoveMemory): calls are Pascal's Move or FillChar

// The Long at an address.
function PeekLong(Address: NativeInt): LongInt;
begin
  Result := 0;
  System.Move(PByte(NativeInt(Address))^, Result, 4);
end;

end.
