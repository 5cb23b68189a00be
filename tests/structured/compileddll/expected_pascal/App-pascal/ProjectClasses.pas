{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  ICircle = interface;
  ITag = interface;
  ISpeller = interface;
  TVBArrayOfICircle = array of ICircle;
  TVBArrayOfITag = array of ITag;
  TVBArrayOfISpeller = array of ISpeller;

  ICircle = interface
    ['{6E2C6E41-18CA-49AB-ABBD-8F01902E8125}']
    function Get_Caption: ITag;
    procedure Set_Caption(_Value: ITag);
    property Caption: ITag read Get_Caption write Set_Caption;
    function Get_Radius: Double;
    procedure Let_Radius(Value: Double);
    property Radius: Double read Get_Radius write Let_Radius;
    function Area: Double;
    function Describe: string;
  end;

  ITag = interface
    ['{96797A51-740B-4EA1-AF68-F9B66D9EFBAB}']
    function Get_Text: string;
    procedure Let_Text(_Value: string);
    property Text: string read Get_Text write Let_Text;
  end;

  ISpeller = interface
    ['{3E4ED9A6-AB17-4B34-A8CD-BF428E422676}']
    function Spell(Word: string): string;
  end;

implementation

end.
