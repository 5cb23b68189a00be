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
  TStockItem = record
    Name: string;
    Count: LongInt;
    Price: Currency;
  end;
  TVBArrayOfStockItem = array of TStockItem;
var
  mItems: TVBArrayOfStockItem;
  mItems__lo: LongInt;
var
  mCount: LongInt;

procedure AddItem(const Name: string; Count: LongInt);
var
  i: SmallInt;
  found: Boolean;
begin
  found := False;
  for i := 1 to VBCInt(mCount) do
  begin
    if mItems[i - mItems__lo].Name = Name then
    begin
      mItems[i - mItems__lo].Count := mItems[i - mItems__lo].Count + Count;
      found := True;
    end;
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
  Result := mCount;
end;

function ItemName(i: LongInt): string;
begin
  Result := mItems[i - mItems__lo].Name;
end;

// "Tea        x2": the name padded to 10 characters.
function ItemLine(i: LongInt): string;
begin
  Result := PadName(mItems[i - mItems__lo].Name, 10) + ' x' + VBCStr(mItems[i - mItems__lo].Count);
end;

// Write # quotes the names and separates the fields with commas.
procedure SaveStock(const Path: string);
var
  f: SmallInt;
  i: LongInt;
begin
  f := VBFreeFile;
  VBOpen(f, Path, vbModeOutput);
  for i := 1 to mCount do
    VBWriteFile(f, [mItems[i - mItems__lo].Name, mItems[i - mItems__lo].Count]);
  VBClose([f]);
end;

end.
