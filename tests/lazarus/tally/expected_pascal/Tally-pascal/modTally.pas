{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modTally;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

// What the forms of the tally share.
var
  Total: LongInt;
var
  Ticks: SmallInt;
var
  AboutSeen: SmallInt;
function Describe: string;
procedure WriteText(const FileName: string; const Text: string);

implementation

function Describe: string;
begin
  Result := 'Total ' + VBCStr(Total) + ' after ' + VBCStr(Ticks) + ' ticks';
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
