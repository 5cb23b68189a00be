{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  INode = interface;
  TVBArrayOfINode = array of INode;

  INode = interface
    ['{8E4C9214-DBEB-4353-BB00-3189214857A5}']
    function Get_Name: string;
    procedure Let_Name(_Value: string);
    property Name: string read Get_Name write Let_Name;
  end;

implementation

end.
