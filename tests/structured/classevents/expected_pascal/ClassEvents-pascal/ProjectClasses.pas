{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  ICounter = interface;
  IWatcher = interface;
  TVBArrayOfICounter = array of ICounter;
  TVBArrayOfIWatcher = array of IWatcher;
  TCounterChangedEvent = procedure(NewValue: LongInt) of object;
  TCounterChangedEventList = array of TCounterChangedEvent;
  TCounterLimitEvent = procedure(Value: LongInt; var Cancel: Boolean) of object;
  TCounterLimitEventList = array of TCounterLimitEvent;

  ICounter = interface
    ['{E11F953F-299B-4EF5-B204-2B607F77EE47}']
    procedure Add(n: LongInt);
    function Get_Value: LongInt;
    property Value: LongInt read Get_Value;
    function Copy: LongInt;
    procedure Advise_Changed(const Handler: TCounterChangedEvent);
    procedure Unadvise_Changed(const Handler: TCounterChangedEvent);
    procedure Advise_Limit(const Handler: TCounterLimitEvent);
    procedure Unadvise_Limit(const Handler: TCounterLimitEvent);
  end;

  IWatcher = interface
    ['{99711154-002A-4F75-89AC-108935533057}']
    function Get_Label: string;
    procedure Let_Label(_Value: string);
    property &Label: string read Get_Label write Let_Label;
    function Get_Source: ICounter;
    procedure Set_Source(_Value: ICounter);
    property Source: ICounter read Get_Source write Set_Source;
    procedure Watch(var c: ICounter);
    procedure StopWatching;
  end;

implementation

end.
