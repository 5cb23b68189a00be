{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  ILedger = interface;
  TVBArrayOfILedger = array of ILedger;

  ILedger = interface
    ['{2E3421F1-DB21-4FF2-877D-A50EF8B12A5C}']
    function Get_Total: LongInt;
    property Total: LongInt read Get_Total;
    function Get_Failures: SmallInt;
    property Failures: SmallInt read Get_Failures;
    procedure Add(amount: LongInt);
    procedure AddAll(var entries: array of string; entries__lo: LongInt);
  end;

implementation

end.
