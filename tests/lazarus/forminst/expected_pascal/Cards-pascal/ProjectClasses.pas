{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime;

type
  ICDeck = interface;
  TVBArrayOfICDeck = array of ICDeck;

  ICDeck = interface
    ['{B36F8562-322C-49E9-B6C3-9B0CCE00FA13}']
    procedure Let_Target(Value: TLabel);
    property Target: TLabel write Let_Target;
    procedure Deal(Title: string; Value: string);
    function Get_Card: TForm;
    property Card: TForm read Get_Card;
  end;

implementation

end.
