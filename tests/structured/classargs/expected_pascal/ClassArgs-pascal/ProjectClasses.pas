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
  FLAG_C = Round(8.0);

type
  ISource = interface;
  IListener = interface;
  TVBArrayOfISource = array of ISource;
  TVBArrayOfIListener = array of IListener;
  TSourceArrivedEvent = procedure(var Data: array of Byte; Data__lo: LongInt) of object;
  TSourceArrivedEventList = array of TSourceArrivedEvent;

  ISource = interface
    ['{B08B3CB3-4BCA-4B76-AC4D-F39D40348328}']
    procedure Send(n: LongInt);
    procedure Report(Number: LongInt; var Text: string);
    procedure Advise_Arrived(const Handler: TSourceArrivedEvent);
    procedure Unadvise_Arrived(const Handler: TSourceArrivedEvent);
  end;

  IListener = interface
    ['{4AAA2969-68D4-429B-A0D3-58FD88EC31F5}']
    procedure Listen(var src: ISource);
  end;

implementation

end.
