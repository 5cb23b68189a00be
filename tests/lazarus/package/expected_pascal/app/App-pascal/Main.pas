{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  Counter, Describing;

procedure Main;
var
  c: ICounter;
begin
  c := TCounter.Create;
  c.Add(2);
  c.Add(3);
  VBDebugPrint([c.Total, Describe(c)], ';');
end;

end.
