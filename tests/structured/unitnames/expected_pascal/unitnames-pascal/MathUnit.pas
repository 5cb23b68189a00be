{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit MathUnit;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

function Half(x: Double): Double;

implementation

function Half(x: Double): Double;
begin
  Result := x / 2;
end;

end.
