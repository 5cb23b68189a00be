{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modPair;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

// What the two forms share.
var
  Count: SmallInt;
procedure LogLine(const Text: string);
procedure WriteText(const FileName: string; const Text: string);

implementation

// Adds Text as a line to events.txt beside the program.
procedure LogLine(const Text: string);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '/events.txt', vbModeAppend);
  VBPrintFile(f, [Text], '');
  VBClose([f]);
end;

// Writes Text and a line end to FileName beside the program.
procedure WriteText(const FileName: string; const Text: string);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '/' + FileName, vbModeOutput);
  VBPrintFile(f, [Text], '');
  VBClose([f]);
end;

end.
