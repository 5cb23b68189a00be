{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit SameNames;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// Members may take the names of VB's keywords.
type
  TNode = record
    Next: LongInt;
    &Type: SmallInt;
    Name: string;
  end;
  TVBArrayOfNode = array of TNode;
// A variable named as the record's Pascal type (TMsg for Msg) is kept
// apart from it.
type
  TMsg = record
    Code: LongInt;
  end;
  TVBArrayOfMsg = array of TMsg;
var
  TMsg_: TMsg;

procedure Main;
var
  n: TNode;
begin
  FillChar(n, SizeOf(n), 0);
  n.Next := 3;
  n.&Type := 2;
  n.Name := 'leaf';
  TMsg_.Code := n.Next * 10 + n.&Type;
  VBDebugPrint([n.Name, n.Next, n.&Type, TMsg_.Code], ';;;');
end;

end.
