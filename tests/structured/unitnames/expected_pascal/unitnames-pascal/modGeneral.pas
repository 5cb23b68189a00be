{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modGeneral;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

const
  Answer = ProjectClasses.Answer;
function Twice(n: SmallInt): SmallInt;

implementation

function Twice(n: SmallInt): SmallInt;
begin
  Result := VBCInt(n * 2);
end;

end.
