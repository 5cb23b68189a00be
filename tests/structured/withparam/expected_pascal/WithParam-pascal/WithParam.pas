{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit WithParam;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Bump(var c: TCtx);
procedure Main;

implementation

// Written only through With: still ByRef, so the caller sees it.
procedure Bump(var c: TCtx);
begin
  c.Count := c.Count + 1;
  c.Name := 'bumped';
end;

procedure Main;
var
  x: TCtx;
begin
  FillChar(x, SizeOf(x), 0);
  Bump(x);
  Bump(x);
  VBDebugPrint([x.Count, x.Name], ';');
end;

end.
