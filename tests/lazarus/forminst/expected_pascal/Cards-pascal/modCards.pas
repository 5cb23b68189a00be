{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modCards;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure LogLine(const Text: string);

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

end.
