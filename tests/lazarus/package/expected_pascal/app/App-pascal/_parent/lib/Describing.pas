{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Describing;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

function Describe(const c: ICounter): string;

implementation

function Describe(const c: ICounter): string;
begin
  Result := '';
  Result := 'total ' + VBCStr(c.Total);
end;

end.
