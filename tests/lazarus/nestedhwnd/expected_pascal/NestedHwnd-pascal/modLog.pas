{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modLog;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure LogLine(const Text: string);

implementation

// Appends one line to log.txt beside the program.
procedure LogLine(const Text: string);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\log.txt', vbModeAppend);
  VBPrintFile(f, [Text], '');
  VBClose([f]);
end;

end.
