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
    function Get_Total: LongInt;
    procedure Let_Total(_Value: LongInt);
    property Total: LongInt read Get_Total write Let_Total;
    function Add(n: LongInt): LongInt;
    function Itself: ICounter;
    function AddFrom(other: ICounter): LongInt;
  end;

implementation

end.
