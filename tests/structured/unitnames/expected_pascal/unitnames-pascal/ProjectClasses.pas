{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$A4}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.
// Before them the public records, enums and constants of the
// modules, which every unit sees.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

const
  // Enum Channel of modGeneral
  Screen0 = 1;
  Logs = 3;
  Answer = 42;

implementation

end.
