{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Stock;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

const
  // Enum PackUnit
  Box = ProjectClasses.Box;
  Pallet = ProjectClasses.Pallet;
  Piece = ProjectClasses.Piece;
// 11
const
  MaxItems = ProjectClasses.MaxItems;
var
  ItemCount: LongInt;
var
  LastAdded: string;
function StockLabel: string;
procedure AddItem(itemName: string; qty: LongInt; &unit: LongInt);
function ItemAt(index: LongInt): TItem;
function TotalPieces: LongInt;

implementation

uses
  Legacy;

var
  items: array[1..10] of TItem;

function &Label: string; forward;

function &Label: string;
begin
  Result := 'stock';
end;

function StockLabel: string;
begin
  Result := &Label();
end;

procedure AddItem(itemName: string; qty: LongInt; &unit: LongInt);
begin
  ItemCount := ItemCount + 1;
  items[ItemCount].Name := itemName;
  items[ItemCount].Qty := qty;
  items[ItemCount].&Unit := &unit;
  LastAdded := Shout(itemName);
end;

function ItemAt(index: LongInt): TItem;
var
  _zero: TItem;
begin
  FillChar(_zero, SizeOf(_zero), 0);
  Result := _zero;
  Result := items[index];
end;

function TotalPieces: LongInt;
var
  i: LongInt;
  sum: LongInt;
begin
  sum := 0;
  for i := 1 to ItemCount do
    sum := sum + Legacy.Times(items[i].Qty, items[i].&Unit);
  Result := sum;
end;

end.
