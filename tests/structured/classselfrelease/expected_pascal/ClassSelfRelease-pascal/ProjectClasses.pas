{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  ITask = interface;
  IWatcher = interface;
  TVBArrayOfITask = array of ITask;
  TVBArrayOfIWatcher = array of IWatcher;
  TTaskDoneEvent = procedure(What: string) of object;
  TTaskDoneEventList = array of TTaskDoneEvent;

  ITask = interface
    ['{BBB0CA68-2F4A-4022-BA01-98954887B90C}']
    function Get_Key: string;
    procedure Let_Key(_Value: string);
    property Key: string read Get_Key write Let_Key;
    function Get_Owner: IVBCollection;
    procedure Set_Owner(_Value: IVBCollection);
    property Owner: IVBCollection read Get_Owner write Set_Owner;
    procedure Detach;
    procedure Finish;
    function Shut(Code: SmallInt): string;
    function Get_Summary: string;
    property Summary: string read Get_Summary;
    procedure Let_Notes(Value: string);
    property Notes: string write Let_Notes;
    procedure Announce;
    procedure Advise_Done(const Handler: TTaskDoneEvent);
    procedure Unadvise_Done(const Handler: TTaskDoneEvent);
  end;

  IWatcher = interface
    ['{99711154-002A-4F75-89AC-108935533057}']
    procedure Start;
  end;

implementation

end.
