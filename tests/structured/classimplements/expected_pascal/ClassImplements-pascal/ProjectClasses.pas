{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  IShape = interface;
  ISquare = interface;
  ICircle = interface;
  IIShape = interface;
  TVBArrayOfIShape = array of IShape;
  TVBArrayOfISquare = array of ISquare;
  TVBArrayOfICircle = array of ICircle;
  TVBArrayOfIIShape = array of IIShape;

  IShape = interface
    ['{FAB1AC14-AE8C-466C-8E58-4B6DA9D1E416}']
    function Area: Double;
    function Get_Name: string;
    procedure Let_Name(Value: string);
    property Name: string read Get_Name write Let_Name;
    procedure Scale(Factor: Double);
    procedure Reset;
  end;

  ISquare = interface
    ['{CBEAEBF1-6E41-4E0C-BD08-2D289784588A}']
    function Get_Side: Double;
    procedure Let_Side(_Value: Double);
    property Side: Double read Get_Side write Let_Side;
  end;

  ICircle = interface
    ['{6E2C6E41-18CA-49AB-ABBD-8F01902E8125}']
    function Get_Radius: Double;
    procedure Let_Radius(_Value: Double);
    property Radius: Double read Get_Radius write Let_Radius;
  end;

  IIShape = interface
    ['{C1F17441-C75F-427B-BC17-26EDBBF0ACB5}']
    function Sides: LongInt;
  end;

implementation

end.
