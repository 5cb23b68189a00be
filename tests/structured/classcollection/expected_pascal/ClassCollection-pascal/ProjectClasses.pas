{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  IBook = interface;
  ILibrary = interface;
  TVBArrayOfIBook = array of IBook;
  TVBArrayOfILibrary = array of ILibrary;

  IBook = interface
    ['{26F697AF-BC83-4FFE-9C12-EF8B53A84B90}']
    function Get_Title: string;
    procedure Let_Title(_Value: string);
    property Title: string read Get_Title write Let_Title;
    function Describe(Prefix: string; Times: SmallInt): string;
  end;

  ILibrary = interface
    ['{BBE55B66-4D8A-4636-8A31-A93EE54CE92C}']
    procedure Add(var b: IBook);
    function Get_Item(Key: Variant): IBook;
    property Item[Key: Variant]: IBook read Get_Item;
    function Get_Count: LongInt;
    property Count: LongInt read Get_Count;
    function NewEnum: Variant;
  end;

implementation

end.
