{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{ What the runtime's path resolution costs per call, in a folder tree of
  Data/Sub/Deep with Files other names in each folder: a path that exists as
  written (the common case, one stat), the same path in other letter case
  (a listing per folder), a new file's path, and FileLen through the
  resolver beside the bare stat. Prints figures only. }
program runtime_paths;

{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils, DateUtils, VBRuntime;

const
  Files = 50;

type
  TCase = procedure;

var
  Exact, OtherCase, NewFile: string;
  Sink: LongInt;

procedure CallExact; begin VBDiskPath(Exact); end;
procedure CallOtherCase; begin VBDiskPath(OtherCase); end;
procedure CallNewFile; begin VBDiskPath(NewFile); end;
procedure CallFileLen; begin Sink := VBFileLen(Exact); end;
procedure CallStat; begin Sink := FileGetAttr(VBReplace(Exact, '\', '/')); end;

procedure Time(const Name: string; Call: TCase; Count: LongInt);
var
  Start: TDateTime;
  I: LongInt;
  Micro: Double;
begin
  Start := Now;
  for I := 1 to Count do
    Call;
  Micro := MilliSecondSpan(Now, Start) * 1000 / Count;
  WriteLn(Format('%-44s %9.2f us a call (%d calls)', [Name, Micro, Count]));
end;

procedure MakeFolder(const Folder: string);
var
  I: Integer;
begin
  CreateDir(Folder);
  for I := 1 to Files do
    FileClose(FileCreate(Folder + '/file' + IntToStr(I) + '.dat'));
end;

begin
  MakeFolder('Data');
  MakeFolder('Data/Sub');
  MakeFolder('Data/Sub/Deep');
  FileClose(FileCreate('Data/Sub/Deep/Report.TXT'));
  Exact := 'Data\Sub\Deep\Report.TXT';
  OtherCase := 'DATA\SUB\DEEP\report.txt';
  NewFile := 'data\sub\deep\New.txt';
  Time('exists as written (' + Exact + ')', CallExact, 200000);
  Time('other letter case (' + OtherCase + ')', CallOtherCase, 2000);
  Time('new file (' + NewFile + ')', CallNewFile, 2000);
  Time('FileLen, exists as written', CallFileLen, 200000);
  Time('bare FileGetAttr of the same file', CallStat, 200000);
end.
