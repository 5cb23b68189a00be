{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit LibConsts;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// GADGET_FILLED and GADGET_ROUND come from the referenced type library,
// which has no counterpart: the program builds, each taken for 0.
const
  STYLE = 0 {GADGET_FILLED} or 0 {GADGET_ROUND} or 8;

procedure Main;
var
  kind: LongInt;
begin
  kind := 0 {GADGET_ROUND} + 1;
  VBDebugPrint(['style', STYLE, 'kind', kind], ';;;');
end;

end.
