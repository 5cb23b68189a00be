{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{ What the scripting objects cost, called late as a VB program calls them:
  a Dictionary's Add, Exists, Item and Remove per call at a size of Keys
  keys, and RegExp's Execute and Replace of a short pattern on a line of
  text. Prints figures only. }
program runtime_scripting;

{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils, DateUtils, Variants, VBRuntime;

const
  Keys = 100000;

var
  D, R: Variant;
  Start: TDateTime;

procedure Report(const Name: string; Count: LongInt);
begin
  WriteLn(Format('%-48s %9.3f us a call (%d calls)',
    [Name, MilliSecondSpan(Now, Start) * 1000 / Count, Count]));
end;

var
  I: LongInt;
  Line: string;

begin
  D := VBCreateObject('Scripting.Dictionary');
  Start := Now;
  for I := 1 to Keys do
    VBLate(D, 'Add', vbCallMethod, ['k' + IntToStr(I), I]);
  Report('Dictionary.Add of a new string key', Keys);
  Start := Now;
  for I := 1 to Keys do
    VBLate(D, 'Exists', vbCallGet, ['k' + IntToStr(Keys - I + 1)]);
  Report('Dictionary.Exists', Keys);
  Start := Now;
  for I := 1 to Keys do
    VBLate(D, 'Item', vbCallGet, ['k' + IntToStr(I)]);
  Report('Dictionary.Item', Keys);
  Start := Now;
  for I := 1 to Keys div 2 do
    VBLate(D, 'Remove', vbCallMethod, ['k' + IntToStr(2 * I)]);
  Report('Dictionary.Remove, every other key', Keys div 2);
  Start := Now;
  VBLate(D, 'Keys', vbCallGet, []);
  Report('Dictionary.Keys of the ' + IntToStr(Keys div 2) + ' left', 1);

  R := VBCreateObject('VBScript.RegExp');
  VBLate(R, 'Pattern', vbCallLet, ['(\w+)@(\w+)\.com']);
  VBLate(R, 'Global', vbCallLet, [True]);
  Line := 'write to ann@foo.com, bob@bar.com or carol@baz.com today';
  Start := Now;
  for I := 1 to 20000 do
    VBLate(R, 'Execute', vbCallGet, [Line]);
  Report('RegExp.Execute, 3 matches in 57 characters', 20000);
  Start := Now;
  for I := 1 to 20000 do
    VBLate(R, 'Replace', vbCallGet, [Line, '$2:$1']);
  Report('RegExp.Replace of the same', 20000);
end.
