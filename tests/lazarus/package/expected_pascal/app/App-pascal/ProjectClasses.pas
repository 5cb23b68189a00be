{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  ICounter = interface;
  TVBArrayOfICounter = array of ICounter;

  ICounter = interface
    ['{E11F953F-299B-4EF5-B204-2B607F77EE47}']
    procedure Add(n: LongInt);
    function Get_Total: LongInt;
    property Total: LongInt read Get_Total;
  end;

implementation

end.
