{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit Gadgetsregister;

// The project's user controls on the designer's palette.

interface

procedure Register;

implementation

uses
  Classes, UCEdit, UCSwatch, UCBadge, UCLabelled, UCGauge;

procedure Register;
begin
  RegisterComponents('Gadgets', [TUCEdit, TUCSwatch, TUCBadge, TUCLabelled, TUCGauge]);
end;

end.
