{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
unit ProjectClasses;

// The interfaces of the project's classes: every object is held
// through one, reference counted.

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

type
  IAccount = interface;
  TVBArrayOfIAccount = array of IAccount;

  IAccount = interface
    ['{98D2CCDE-5900-4EC6-92AD-E3FBCDFF3EB4}']
    function Get_Owner: string;
    procedure Let_Owner(_Value: string);
    property Owner: string read Get_Owner write Let_Owner;
    function Get_Balance: Currency;
    procedure Let_Balance(NewValue: Currency);
    property Balance: Currency read Get_Balance write Let_Balance;
    function Get_History(Index: SmallInt): Currency;
    property History[Index: SmallInt]: Currency read Get_History;
    function Get_Count: SmallInt;
    property Count: SmallInt read Get_Count;
    procedure Deposit(Amount: Currency);
    function Withdraw(var Amount: Currency): Boolean;
    function Describe: string;
    function CodeLength: SmallInt;
  end;

implementation

end.
