{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit ShopMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  Legacy, Stock;

function &Label: string; forward;

// Shop's own Label: Stock has a Private Label too; each module sees its own.
function &Label: string;
begin
  Result := 'shop';
end;

procedure Main;
var
  it: TItem;
  u: LongInt;
begin
  FillChar(it, SizeOf(it), 0);
  AddItem('bolt', 5, Piece);
  Stock.AddItem('nut', 2, Box);
  AddItem('washer', 1, Pallet);
  VBDebugPrint(['count: ' + VBCStr(ItemCount) + ' / ' + VBCStr(Stock.ItemCount)], '');
  VBDebugPrint(['total pieces: ' + VBCStr(TotalPieces())], '');
  VBDebugPrint(['limit: ' + VBCStr(MaxItems) + ', room left: ' + VBCStr(MaxItems - ItemCount)], '');

  it := ItemAt(2);
  VBDebugPrint(['second: ' + it.Name + ' x' + VBCStr(it.Qty) + ' per ' + VBCStr(it.&Unit)], '');
  u := Box;
  VBDebugPrint(['units: ' + VBCStr(Piece) + ' ' + VBCStr(u) + ' ' + VBCStr(Pallet)], '');

  VBDebugPrint([&Label() + ' / ' + StockLabel()], '');
  VBDebugPrint(['Twice(21) = ' + VBCStr(Twice(21)) + ', Legacy.Twice(4) = ' + VBCStr(Legacy.Twice(4))], '');
  VBDebugPrint(['Accumulate: ' + VBCStr(Accumulate(3)) + ' ' + VBCStr(Accumulate(4))], '');
  VBDebugPrint(['last: ' + LastAdded], '');
end;

end.
