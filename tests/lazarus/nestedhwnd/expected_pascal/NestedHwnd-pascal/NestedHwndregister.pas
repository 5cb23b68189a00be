{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit NestedHwndregister;

// The project's user controls on the designer's palette.

interface

procedure Register;

implementation

uses
  Classes, UCInner, UCOuter;

procedure Register;
begin
  RegisterComponents('NestedHwnd', [TUCInner, TUCOuter]);
end;

end.
