{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  ICaixa = interface;
  TVBArrayOfICaixa = array of ICaixa;

  ICaixa = interface
    ['{ACDA3745-B42C-4B59-969E-4449438B4CCB}']
    function Get_Pre_E7o: LongInt;
    procedure Let_Pre_E7o(_Value: LongInt);
    property Pre_E7o: LongInt read Get_Pre_E7o write Let_Pre_E7o;
    function Dobro(n_FAmero: LongInt): LongInt;
  end;

implementation

end.
