{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit DialogsUnit;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

var
  Greeting: string;
function Shout(const s: string): string;
procedure Remember(const s: string);

implementation

function Shout(const s: string): string;
begin
  Result := VBUCase(s) + '!';
end;

procedure Remember(const s: string);
begin
  Greeting := s;
end;

end.
