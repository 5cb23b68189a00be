{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  IUCInner = interface;
  IUCOuter = interface;
  TVBArrayOfIUCInner = array of IUCInner;
  TVBArrayOfIUCOuter = array of IUCOuter;

  IUCInner = interface
    ['{DF803C7D-5E55-4E9D-8CA5-22A8137D8B87}']
    function Get_SameWindow: Boolean;
    property SameWindow: Boolean read Get_SameWindow;
    function ClientSize: string;
  end;

  IUCOuter = interface
    ['{FAC54667-8134-4D76-B7DA-5459F573161C}']
    function Get_SameWindow: Boolean;
    property SameWindow: Boolean read Get_SameWindow;
    function InnerReport: string;
  end;

implementation

end.
