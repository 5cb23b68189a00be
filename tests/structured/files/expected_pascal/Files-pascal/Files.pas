{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Files;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

const
  TextFile = 'fixture_text.txt';
const
  DataFile = 'fixture_data.txt';
const
  SizeFile = 'fixture_size.txt';

procedure Main;
var
  f: SmallInt;
  g: SmallInt;
  lineText: string;
  count: LongInt;
  who: string;
  age: LongInt;
  ratio: Double;
  flag: Boolean;
begin
  age := 0;
  ratio := 0;
  flag := False;
  // No file is open yet, so the first free number is 1.
  f := VBFreeFile;
  VBDebugPrint(['FreeFile: ' + VBCStr(f)], '');
  VBOpen(f, TextFile, vbModeOutput);
  // With f in use, FreeFile moves on to the next number.
  VBDebugPrint(['FreeFile while open: ' + VBCStr(VBFreeFile)], '');
  VBPrintFile(f, ['Line one'], '');
  // Print # spaces numbers as Debug.Print does.
  VBPrintFile(f, ['Value', SmallInt(42)], ';');
  VBPrintFile(f, ['a', 'b'], ',');
  VBPrintFile(f, ['joined '], ';');
  VBPrintFile(f, ['later'], '');
  VBPrintFile(f, [], '');
  VBWriteFile(f, ['text, quoted', SmallInt(42), True, 3.5]);
  VBClose([f]);

  f := VBFreeFile;
  VBOpen(f, TextFile, vbModeInput);
  while not VBEOF(f) do
  begin
    lineText := VBLineInput(f);
    VBDebugPrint(['[' + lineText + ']'], '');
  end;
  VBClose([f]);

  VBOpen(f, TextFile, vbModeAppend);
  VBPrintFile(f, ['appended'], '');
  VBClose([f]);
  count := 0;
  VBOpen(f, TextFile, vbModeInput);
  while not (VBEOF(f)) do
  begin
    lineText := VBLineInput(f);
    count := count + 1;
  end;
  VBClose([f]);
  VBDebugPrint(['lines after Append: ' + VBCStr(count) + ', last [' + lineText + ']'], '');

  // Write # quotes strings and separates items with commas; Input #
  // reads them back, a quoted comma staying inside its string.
  g := VBFreeFile;
  VBOpen(g, DataFile, vbModeOutput);
  VBWriteFile(g, ['Smith, J.', SmallInt(30), 0.25, True]);
  VBWriteFile(g, ['Jones', SmallInt(25), 1.5, False]);
  VBClose([g]);
  VBOpen(g, DataFile, vbModeInput);
  while not VBEOF(g) do
  begin
    who := VBInputString(g);
    age := VBCLng(VBInputItem(g));
    ratio := VBCDbl(VBInputItem(g));
    flag := VBCBool(VBInputItem(g));
    VBDebugPrint([who + '|' + VBCStr(age) + '|' + VBCStr(ratio) + '|' + VBCStr(flag)], '');
  end;
  VBClose([]);

  // A trailing semicolon writes no line end, so the file holds just the
  // five characters.
  VBOpen(1, SizeFile, vbModeOutput);
  VBPrintFile(1, ['abcde'], ';');
  VBClose([1]);
  VBOpen(1, SizeFile, vbModeInput);
  VBDebugPrint(['LOF: ' + VBCStr(VBLOF(1))], '');
  VBClose([1]);

  VBDebugPrint(['Dir: ' + VBDir(TextFile)], '');
  VBKill(TextFile);
  VBKill(DataFile);
  VBKill(SizeFile);
  VBDebugPrint(['Dir after Kill: [' + VBDir(TextFile) + ']'], '');
end;

end.
