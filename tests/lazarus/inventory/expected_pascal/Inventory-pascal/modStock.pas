{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modStock;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

var
  LastError: string;
procedure AddItem(const Name: string; Count: LongInt);
function RemoveItem(const Name: string): Boolean;
function ItemCount: LongInt;
function ItemName(i: LongInt): string;
function ItemLine(i: LongInt): string;
procedure SaveStock(const Path: string);

implementation

uses
  modUtil;

// Stock keeping for the inventory forms.
type
  StockItem = record
    Name: string;
    Count: LongInt;
    Price: Currency;
  end;
  TVBArrayOfStockItem = array of StockItem;
var
  mItems: TVBArrayOfStockItem;
  mItems__lo: LongInt;
var
  mCount: LongInt;

procedure AddItem(const Name: string; Count: LongInt);
var
  i: SmallInt;
  found: Boolean;
  _t1: SmallInt;
begin
  i := 0;
  found := False;
  found := False;
  _t1 := VBCInt(mCount);
  i := 1;
  while i <= _t1 do
  begin
    if mItems[i - mItems__lo].Name = Name then
    begin
      mItems[i - mItems__lo].Count := mItems[i - mItems__lo].Count + Count;
      found := True;
    end;
    i := VBCInt(i + 1);
  end;
  if not found then
  begin
    mCount := mCount + 1;
    mItems__lo := 1;
    System.SetLength(mItems, (mCount) - (1) + 1);
    mItems[mCount - mItems__lo].Name := Name;
    mItems[mCount - mItems__lo].Count := Count;
  end;
end;

function RemoveItem(const Name: string): Boolean;
var
  i: SmallInt;
begin
  Result := False;
  i := 0;
  Result := False;
  for i := VBCInt(mCount) downto 1 do
  begin
    if mItems[i - mItems__lo].Name = Name then
    begin
      mItems[i - mItems__lo].Count := 0;
      Result := True;
    end;
  end;
  if not Result then
  begin
    LastError := 'Article "' + Name + '" not found';
    VBMsgBox(LastError, vbExclamation, 'Inventory');
  end;
end;

function ItemCount: LongInt;
begin
  Result := 0;
  Result := mCount;
end;

function ItemName(i: LongInt): string;
begin
  Result := '';
  Result := mItems[i - mItems__lo].Name;
end;

// "Tea        x2": the name padded to 10 characters.
function ItemLine(i: LongInt): string;
begin
  Result := '';
  Result := PadName(mItems[i - mItems__lo].Name, 10) + ' x' + VBCStr(mItems[i - mItems__lo].Count);
end;

// Write # quotes the names and separates the fields with commas.
procedure SaveStock(const Path: string);
var
  f: SmallInt;
  i: LongInt;
  _t1: LongInt;
begin
  f := 0;
  i := 0;
  f := VBFreeFile;
  VBOpen(f, Path, vbModeOutput);
  _t1 := mCount;
  i := 1;
  while i <= _t1 do
  begin
    VBWriteFile(f, [mItems[i - mItems__lo].Name, mItems[i - mItems__lo].Count]);
    i := i + 1;
  end;
  VBClose([f]);
end;

end.
