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
// A member named as a module: the module's unit takes another name.
const
  // Enum Channel
  Logs = ProjectClasses.Logs;
  Screen0 = ProjectClasses.Screen0;
function Twice(n: SmallInt): SmallInt;
function Channels: SmallInt;

implementation

uses
  LogsUnit;

function Twice(n: SmallInt): SmallInt;
begin
  Result := VBCInt(n * 2);
end;

function Channels: SmallInt;
begin
  Result := VBCInt(Logs * 10 + Count());
end;

end.
