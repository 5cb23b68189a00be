{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modUtil;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

const
  MAX_NAME = ProjectClasses.MAX_NAME;
// longest article name
function PadName(const s: string; n: SmallInt): string;
function Describe(Count: LongInt): string;

implementation

function PadName(const s: string; n: SmallInt): string;
var
  total: LongInt;
begin
  total := VBLen(s);
  if total > n then
    Result := VBLeft(s, n)
  else
    Result := s + VBSpace(n - total);
end;

function Describe(Count: LongInt): string;
var
  msg: string;
begin
  msg := 'Count: ' + VBCStr(Count) + vbCrLf + 'Status: ' + VBConcatText(VBIIf(Count > 0, 'in stock', 'sold out'));
  Result := msg;
end;

end.
