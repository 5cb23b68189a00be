{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  IItem = interface;
  TVBArrayOfIItem = array of IItem;

  IItem = interface
    ['{22BC7AFC-AC2D-4604-98DF-C14D05FCF15A}']
    function Get_Name: string;
    procedure Let_Name(_Value: string);
    property Name: string read Get_Name write Let_Name;
    function Clone: IItem;
    function Self_: IItem;
  end;

implementation

end.
