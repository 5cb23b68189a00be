{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  ICGoal = interface;
  TVBArrayOfICGoal = array of ICGoal;
  TCGoalReachedEvent = procedure(Total: LongInt) of object;
  TCGoalReachedEventList = array of TCGoalReachedEvent;

  ICGoal = interface
    ['{B00C727A-2389-4933-9781-44E75A9CC9E9}']
    function Get_Target: LongInt;
    procedure Let_Target(Value: LongInt);
    property Target: LongInt read Get_Target write Let_Target;
    procedure Check(Total: LongInt);
    procedure Advise_Reached(const Handler: TCGoalReachedEvent);
    procedure Unadvise_Reached(const Handler: TCGoalReachedEvent);
  end;

implementation

end.
