{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{ Calls VBRuntime's functions and prints what they return, one case a line,
  for comparison with runtime_test.expected (VB's documented results).
  The script runs it in an empty folder (it writes files) with no stdin. }
program runtime_test;

{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils, Classes, Variants, VBRuntime;

function Show(const V: Variant): string;
begin
  if VarIsNull(V) then
    Result := 'Null'
  else if VarIsStr(V) then
    Result := '"' + VBCStr(V) + '"'
  else
    Result := VBCStr(V);
end;

procedure P(const Name: string; const V: Variant);
begin
  VBDebugPrint([Name + ' = ' + Show(V)], '');
end;

{ The value and its VB type. }
procedure PT(const Name: string; const V: Variant);
begin
  VBDebugPrint([Name + ' = ' + Show(V) + ' (' + VBTypeName(V) + ')'], '');
end;

procedure Trap(const Name: string; Proc: TProcedure);
begin
  try
    Proc;
    P(Name, 'no error');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      VBDebugPrint([Name + ' -> error ' + IntToStr(Err.Number) + ': ' +
        Err.Description], '');
    end;
  end;
end;

procedure Section(const Name: string);
begin
  VBDebugPrint(['-- ' + Name], '');
end;

{ Cases that must raise, one small procedure each. }
procedure CIntOverflow; begin VBCInt(32767.5); end;
procedure CByteOverflow; begin VBCByte(255.5); end;
procedure IntegerSumOverflow;
var
  I: SmallInt;
begin
  I := 32767;
  I := VBCInt(I + 1);
end;
procedure CIntText; begin VBCInt('abc'); end;
procedure CBoolText; begin VBCBool('maybe'); end;
procedure MidZero; begin VBMid('abc', 0); end;
procedure InStrZero; begin VBInStr(0, 'abc', 'a'); end;
procedure AscEmpty; begin VBAsc(''); end;
procedure IntDivZero; begin VBIntDiv(5, 0); end;
procedure NegativeRoot; begin VBSqr(-1); end;
procedure LogZero; begin VBLog(0); end;
procedure CubeRootOfNegative; begin VBPow(-8, 1 / 3); end;
procedure BadPattern; begin VBLike('a', '[a'); end;
procedure CDateText; begin VBCDate('abc'); end;
procedure ValHuge; begin VBVal('1e999'); end;
procedure AddTextToNumber; begin VBVarAdd('a', 1); end;
procedure VarDivZero; begin VBVarDiv(1, 0); end;
procedure VarZeroByZero; begin VBVarDiv(0, 0); end;
procedure UBoundDim2; begin VBUBound(VBArray([1]), 2); end;
procedure MissingInput; begin VBOpen(1, 'missing.txt', vbModeInput); end;
procedure PrintToClosed; begin VBPrintFile(9, ['x'], ''); end;
procedure OpenTwice;
begin
  VBOpen(1, 'twice.txt', vbModeOutput);
  try
    VBOpen(1, 'twice.txt', vbModeOutput);
  finally
    VBClose([1]);
  end;
end;
procedure KillNothing; begin VBKill('nothing*.txt'); end;
procedure UnmappedDrive; begin VBDiskPath('Z:\Data\x.txt'); end;
procedure OpenOnUnmappedDrive; begin VBOpen(1, 'z:\x.txt', vbModeOutput); end;
procedure ChDriveUnmapped; begin VBChDrive('Z'); end;
procedure RmDirMissing; begin VBRmDir('Data\Nowhere'); end;
procedure RaiseFive; begin Err.&Raise(5); end;
procedure RaiseCustom;
begin
  Err.RaiseError(vbObjectError + 513, 'MySource', 'Custom failure');
end;
procedure IntegerDivide;
var
  A, B: Integer;
begin
  A := 1;
  B := 0;
  A := A div B;
end;
procedure FloatDivide;
var
  A, B: Double;
begin
  A := 1;
  B := 0;
  A := A / B;
end;
procedure IndexOutOfRange;
{$R+}
var
  A: array[0..2] of Integer;
  I: Integer;
begin
  I := 5;
  A[I] := 1;
end;
{$R-}
procedure VariantText;
var
  V: Variant;
  D: Double;
begin
  V := 'abc';
  D := V;
  if D = 0 then
    Exit;
end;
{ What the library raises while a form file loads, as its reader words it:
  no file access error, and its message kept. }
procedure PropertyRefused;
begin
  raise EReadError.Create('Error reading lblA.Zoom: Unknown property: "Zoom"');
end;
procedure PropertyDivides;
begin
  raise EReadError.Create('Error reading Frame1.Width: Division by zero');
end;
procedure ClassMissing;
begin
  raise EClassNotFound.Create('Class "TNoSuchControl" not found');
end;
procedure StreamBroken;
begin
  raise EReadError.Create('Invalid stream format');
end;
{ A stream error of no form file is still VB's file access error. }
procedure StreamFails;
begin
  raise EStreamError.Create('Stream read error');
end;

procedure Conversions;
begin
  Section('conversions');
  { CInt, CLng and CByte round half to even (banker's rounding). }
  P('CInt(2.5)', VBCInt(2.5));
  P('CInt(3.5)', VBCInt(3.5));
  P('CInt(-2.5)', VBCInt(-2.5));
  P('CLng(-3.5)', VBCLng(-3.5));
  P('CByte(254.5)', VBCByte(254.5));
  Trap('CInt(32767.5)', CIntOverflow);
  Trap('CByte(255.5)', CByteOverflow);
  Trap('Integer 32767 + 1', IntegerSumOverflow);
  P('CLng(2147483647 as Int64)', VBCLng(Int64(2147483647)));
  P('CInt("12")', VBCInt('12'));
  { True is -1 as a number: all bits set. }
  P('CInt(True)', VBCInt(True));
  Trap('CInt("abc")', CIntText);
  P('CDbl("1,000.5")', VBCDbl('1,000.5'));
  P('CBool("true")', VBCBool('true'));
  P('CBool(0.1)', VBCBool(0.1));
  Trap('CBool("maybe")', CBoolText);
  { Int is floor, Fix truncates toward zero: they differ on negatives. }
  P('Int(-2.5)', VBInt(-2.5));
  P('Fix(-2.5)', VBFix(-2.5));
  P('Int(2.5)', VBInt(2.5));
  P('Round(2.5)', VBRound(2.5));
  P('Round(3.5)', VBRound(3.5));
  P('Round(-2.5)', VBRound(-2.5));
  P('Round(0.125, 2)', VBRound(0.125, 2));
  P('Round(2.567, 2)', VBRound(2.567, 2));
  { CStr: up to 15 significant digits; scientific from 1E+15 and below
    1E-04, with a sign and two digits in the exponent. }
  P('CStr(0.5)', VBCStr(0.5));
  P('CStr(1/3)', VBCStr(1 / 3));
  P('CStr(0.1+0.2)', VBCStr(0.1 + 0.2));
  P('CStr(1E16)', VBCStr(1E16));
  P('CStr(1E15)', VBCStr(1E15));
  P('CStr(123456789012345)', VBCStr(123456789012345.0));
  P('CStr(-1.5E-05)', VBCStr(-1.5E-5));
  P('CStr(0.0001)', VBCStr(0.0001));
  P('CStr(2.5E+100)', VBCStr(2.5E100));
  P('CStr(CSng(0.1))', VBCStr(VBSingleVar(0.1)));
  P('CStr(CCur(1.5))', VBCStr(VBCCur(1.5)));
  P('CStr(True)', VBCStr(True));
  P('CStr(Empty)', VBCStr(Unassigned));
  P('Str(5)', VBStr(5));
  P('Str(-5)', VBStr(-5));
  { Val reads as far as a number goes and skips blanks inside it. }
  P('Val("  12abc")', VBVal('  12abc'));
  P('Val("&H1F")', VBVal('&H1F'));
  { &HFFFF is an Integer literal: -1. }
  P('Val("&HFFFF")', VBVal('&HFFFF'));
  P('Val("1e3")', VBVal('1e3'));
  P('Val(" 1 2 3")', VBVal(' 1 2 3'));
  P('Val("1,000")', VBVal('1,000'));
  P('Val("12.5.6")', VBVal('12.5.6'));
  P('Val("-.5")', VBVal('-.5'));
  P('Val("")', VBVal(''));
  Trap('Val("1e999")', ValHuge);
  P('IsNumeric(" 1.5e3 ")', VBIsNumeric(' 1.5e3 '));
  P('IsNumeric("&H1F")', VBIsNumeric('&H1F'));
  P('IsNumeric("1,000")', VBIsNumeric('1,000'));
  P('IsNumeric("12abc")', VBIsNumeric('12abc'));
  P('IsNumeric("")', VBIsNumeric(''));
  P('IsNumeric(Empty)', VBIsNumeric(Unassigned));
  { Hex of a negative Integer shows 16 bits, of a Long 32. }
  P('Hex(-1)', VBHex(SmallInt(-1)));
  P('Hex(-1&)', VBHex(LongInt(-1)));
  P('Hex(255)', VBHex(255));
  P('Hex(2.5)', VBHex(2.5));
  P('Oct(8)', VBOct(8));
end;

procedure MathCases;
begin
  Section('math');
  { \ and Mod round both operands half to even first, then truncate:
    7.5 \ 2 is 8 \ 2, 6.5 Mod 4 is 6 Mod 4. }
  P('7.5 \ 2', VBIntDiv(7.5, 2));
  P('-7 \ 2', VBIntDiv(-7, 2));
  P('-7 Mod 3', VBMod(-7, 3));
  P('7 Mod -3', VBMod(7, -3));
  P('7.5 Mod 2', VBMod(7.5, 2));
  P('6.5 Mod 4', VBMod(6.5, 4));
  Trap('5 \ 0', IntDivZero);
  P('2 ^ 10', VBPow(2, 10));
  P('(-2) ^ 3', VBPow(-2, 3));
  P('2 ^ -1', VBPow(2, -1));
  Trap('(-8) ^ (1/3)', CubeRootOfNegative);
  P('Sqr(16)', VBSqr(16));
  Trap('Sqr(-1)', NegativeRoot);
  Trap('Log(0)', LogZero);
  P('Sgn(-3)', VBSgn(-3));
  P('Abs(-5)', VBAbs(-5));
  { Rnd is VB's own 24-bit generator, so the sequence is repeatable;
    Rnd(0) repeats the last value, Rnd(-1) reseeds. }
  P('Rnd', VBSingleVar(VBRnd));
  P('Rnd', VBSingleVar(VBRnd));
  P('Rnd(0)', VBSingleVar(VBRnd(0)));
  P('Rnd(-1)', VBSingleVar(VBRnd(-1)));
  P('Rnd after Rnd(-1)', VBSingleVar(VBRnd));
  VBRnd(-1);
  P('Rnd after Rnd(-1) again', VBSingleVar(VBRnd));
end;

procedure StringCases;
var
  S: string;
  A: TVBStringArray;
begin
  Section('strings');
  { Mid past the end is "", a length past the end takes the rest. }
  P('Mid("abc", 5)', VBMid('abc', 5));
  P('Mid("abc", 2, 10)', VBMid('abc', 2, 10));
  Trap('Mid("abc", 0)', MidZero);
  P('Left("abc", 10)', VBLeft('abc', 10));
  P('Right("abc", 2)', VBRight('abc', 2));
  { An empty string is found at the start; nothing is found in "". }
  P('InStr("abc", "")', VBInStr('abc', ''));
  P('InStr(2, "abc", "")', VBInStr(2, 'abc', ''));
  P('InStr("", "")', VBInStr('', ''));
  P('InStr(4, "abc", "c")', VBInStr(4, 'abc', 'c'));
  P('InStr(1, "aBc", "b", vbTextCompare)', VBInStr(1, 'aBc', 'b',
    vbTextCompare));
  P('InStr("aBc", "b")', VBInStr('aBc', 'b'));
  Trap('InStr(0, "abc", "a")', InStrZero);
  P('InStrRev("abcabc", "b")', VBInStrRev('abcabc', 'b'));
  P('InStrRev("abcabc", "b", 4)', VBInStrRev('abcabc', 'b', 4));
  { Replace returns the string from Start on. }
  P('Replace("abcabc", "a", "x", 3)', VBReplace('abcabc', 'a', 'x', 3));
  P('Replace("aaa", "a", "b", 1, 2)', VBReplace('aaa', 'a', 'b', 1, 2));
  P('Replace("ABC", "b", "x", , , vbTextCompare)', VBReplace('ABC', 'b', 'x',
    1, -1, vbTextCompare));
  P('UBound(Split(""))', High(VBSplit('')));
  P('Join(Split("a,b,,c", ","), "|")', VBJoin(VBSplit('a,b,,c', ','), '|'));
  A := VBSplit('a b c', ' ', 2);
  P('Split("a b c", " ", 2)(1)', A[1]);
  P('Join(Array(1, "x"), "-")', VBJoin(VBArray([1, 'x']), '-'));
  { Trim removes spaces only. }
  P('Trim(" a b ")', VBTrim(' a b '));
  P('Trim(vbTab & "x ")', VBTrim(vbTab + 'x '));
  P('String(3, "xy")', VBString(3, 'xy'));
  P('String(2, 65)', VBString(2, 65));
  P('StrComp("a", "B")', VBStrComp('a', 'B'));
  P('StrComp("a", "B", vbTextCompare)', VBStrComp('a', 'B', vbTextCompare));
  P('StrConv("hello wORLD", vbProperCase)', VBStrConv('hello wORLD',
    vbProperCase));
  P('StrReverse("abc")', VBStrReverse('abc'));
  { Asc and Chr use the ANSI code page (Windows-1252): the euro is 128. }
  P('Asc("A")', VBAsc('A'));
  P('Asc("€")', VBAsc('€'));
  P('Chr(233)', VBChr(233));
  P('AscW("€")', VBAscW('€'));
  Trap('Asc("")', AscEmpty);
  P('"abc" Like "a*"', VBLike('abc', 'a*'));
  P('"a1" Like "a#"', VBLike('a1', 'a#'));
  P('"b" Like "[!a-c]"', VBLike('b', '[!a-c]'));
  P('"aXbYb" Like "a*b"', VBLike('aXbYb', 'a*b'));
  P('"a[" Like "a[[]"', VBLike('a[', 'a[[]'));
  P('"ABC" Like "a?c"', VBLike('ABC', 'a?c'));
  P('"ABC" Like "a?c" (Option Compare Text)', VBLikeText('ABC', 'a?c'));
  Trap('"a" Like "[a"', BadPattern);
  S := '12345';
  VBLSet(S, 'ab');
  P('LSet "12345" = "ab"', S);
  VBRSet(S, 'ab');
  P('RSet "12345" = "ab"', S);
  S := 'abcdef';
  VBMidAssign(S, 2, 3, 'XYZW');
  P('Mid(s, 2, 3) = "XYZW"', S);
  VBMidAssign(S, 5, '123');
  P('Mid(s, 5) = "123"', S);
  P('FixStr("abc", 5)', VBFixStr('abc', 5));
  P('FixStr("abcdef", 3)', VBFixStr('abcdef', 3));
end;

procedure FormatCases;
var
  D: TDateTime;
begin
  Section('Format');
  P('Format(1234.5, "#,##0.00")', VBFormat(1234.5, '#,##0.00'));
  P('Format(1234567, "#,##0")', VBFormat(1234567, '#,##0'));
  P('Format(0.5, "0%")', VBFormat(0.5, '0%'));
  P('Format(5, "000")', VBFormat(5, '000'));
  P('Format(5, "0\")', VBFormat(5, '0\'));
  { Format rounds half away from zero, unlike CInt and Round. }
  P('Format(2.5, "0")', VBFormat(2.5, '0'));
  P('Format(0.5, "#.##")', VBFormat(0.5, '#.##'));
  P('Format(5, "#.##")', VBFormat(5, '#.##'));
  P('Format(12345, "0.00E+00")', VBFormat(12345, '0.00E+00'));
  P('Format(0.00012, "0.0E-00")', VBFormat(0.00012, '0.0E-00'));
  P('Format(-5, "0;(0)")', VBFormat(-5, '0;(0)'));
  P('Format(0, "0;(0);\z\e\r\o")', VBFormat(0, '0;(0);\z\e\r\o'));
  P('Format(-5, "$0.00")', VBFormat(-5, '$0.00'));
  P('Format(123456, "000-000")', VBFormat(123456, '000-000'));
  P('Format(1234.567, "Currency")', VBFormat(1234.567, 'Currency'));
  P('Format(-1234.567, "Currency")', VBFormat(-1234.567, 'Currency'));
  P('Format(1234.567, "Fixed")', VBFormat(1234.567, 'Fixed'));
  P('Format(1234.567, "Standard")', VBFormat(1234.567, 'Standard'));
  P('Format(0.256, "Percent")', VBFormat(0.256, 'Percent'));
  P('Format(1234.5, "General Number")', VBFormat(1234.5, 'General Number'));
  P('Format(0, "Yes/No")', VBFormat(0, 'Yes/No'));
  P('Format(0.5)', VBFormat(0.5));
  P('Format("abc", ">")', VBFormat('abc', '>'));
  P('Format("ab", "@@@@")', VBFormat('ab', '@@@@'));
  P('FormatNumber(-1234.5)', VBFormatNumber(-1234.5));
  P('FormatCurrency(-3)', VBFormatCurrency(-3));
  P('FormatPercent(0.5, 0)', VBFormatPercent(0.5, 0));
  D := VBDateSerial(2026, 12, 23) + VBTimeSerial(14, 5, 9);
  P('Format(d, "yyyy-mm-dd")', VBFormat(D, 'yyyy-mm-dd'));
  P('Format(d, "dd/mm/yyyy")', VBFormat(D, 'dd/mm/yyyy'));
  P('Format(d, "hh:nn:ss")', VBFormat(D, 'hh:nn:ss'));
  { m right after h is minutes. }
  P('Format(d, "h:mm AM/PM")', VBFormat(D, 'h:mm AM/PM'));
  P('Format(d, "mmm d, yyyy")', VBFormat(D, 'mmm d, yyyy'));
  P('Format(d, "dddd")', VBFormat(D, 'dddd'));
  P('Format(d, "Long Date")', VBFormat(D, 'Long Date'));
  P('Format(d, "Medium Date")', VBFormat(D, 'Medium Date'));
  P('Format(d, "Short Date")', VBFormat(D, 'Short Date'));
  P('Format(d, "Long Time")', VBFormat(D, 'Long Time'));
  P('Format(d, "Short Time")', VBFormat(D, 'Short Time'));
  P('Format(d, "General Date")', VBFormat(D, 'General Date'));
  P('Format(d)', VBFormat(D));
end;

procedure DateCases;
var
  D: TDateTime;
begin
  Section('dates');
  { DateSerial carries surplus months and days, and day 0 is the last day
    of the month before. }
  P('DateSerial(2000, 13, 1)', VBDateSerial(2000, 13, 1));
  P('DateSerial(2000, 3, 0)', VBDateSerial(2000, 3, 0));
  P('DateSerial(2001, 0, 15)', VBDateSerial(2001, 0, 15));
  P('DateSerial(2000, 1, 32)', VBDateSerial(2000, 1, 32));
  P('DateSerial(99, 1, 1)', VBDateSerial(99, 1, 1));
  P('DateSerial(29, 1, 1)', VBDateSerial(29, 1, 1));
  P('CDbl(DateSerial(2000, 1, 1))', VBCDbl(VBDateSerial(2000, 1, 1)));
  P('CDate(0)', VBCDate(0));
  P('TimeSerial(25, 0, 0)', VBTimeSerial(25, 0, 0));
  P('TimeSerial(0, 90, -30)', VBTimeSerial(0, 90, -30));
  { A month later than 31 Jan is the last day of February. }
  P('DateAdd("m", 1, #1/31/2000#)', VBDateAdd('m', 1, VBDateSerial(2000, 1,
    31)));
  P('DateAdd("yyyy", 1, #2/29/2000#)', VBDateAdd('yyyy', 1, VBDateSerial(2000,
    2, 29)));
  P('DateAdd("d", -1, #1/1/2000#)', VBDateAdd('d', -1, VBDateSerial(2000, 1,
    1)));
  P('DateAdd("h", 25, #1/1/2000#)', VBDateAdd('h', 25, VBDateSerial(2000, 1,
    1)));
  { DateDiff counts boundaries: 31 Dec to 1 Jan is a year. }
  P('DateDiff("yyyy", #12/31/2000#, #1/1/2001#)', VBDateDiff('yyyy',
    VBDateSerial(2000, 12, 31), VBDateSerial(2001, 1, 1)));
  P('DateDiff("m", #1/31/2000#, #2/1/2000#)', VBDateDiff('m',
    VBDateSerial(2000, 1, 31), VBDateSerial(2000, 2, 1)));
  P('DateDiff("d", #1/1/2000#, #3/1/2000#)', VBDateDiff('d',
    VBDateSerial(2000, 1, 1), VBDateSerial(2000, 3, 1)));
  P('DateDiff("d", #3/1/2000#, #1/1/2000#)', VBDateDiff('d',
    VBDateSerial(2000, 3, 1), VBDateSerial(2000, 1, 1)));
  P('DateDiff("h", 10:59, 11:00)', VBDateDiff('h', VBTimeSerial(10, 59, 0),
    VBTimeSerial(11, 0, 0)));
  P('DateDiff("ww", Sat 12/26/2026, Sun 12/27/2026)', VBDateDiff('ww',
    VBDateSerial(2026, 12, 26), VBDateSerial(2026, 12, 27)));
  P('DateDiff("w", Sat 12/26/2026, Sun 12/27/2026)', VBDateDiff('w',
    VBDateSerial(2026, 12, 26), VBDateSerial(2026, 12, 27)));
  D := VBDateSerial(2026, 12, 23) + VBTimeSerial(14, 5, 9);
  P('DatePart("q", d)', VBDatePart('q', D));
  P('DatePart("y", #3/1/2000#)', VBDatePart('y', VBDateSerial(2000, 3, 1)));
  P('DatePart("ww", #1/1/2000#)', VBDatePart('ww', VBDateSerial(2000, 1, 1)));
  P('DatePart("ww", #1/2/2000#)', VBDatePart('ww', VBDateSerial(2000, 1, 2)));
  P('DatePart("ww", d)', VBDatePart('ww', D));
  P('DatePart("n", d)', VBDatePart('n', D));
  P('Weekday(d)', VBWeekday(D));
  P('Weekday(d, vbMonday)', VBWeekday(D, vbMonday));
  P('Year/Month/Day(d)', IntToStr(VBYear(D)) + ' ' + IntToStr(VBMonth(D)) + ' ' +
    IntToStr(VBDay(D)));
  P('Hour/Minute/Second(d)', IntToStr(VBHour(D)) + ' ' + IntToStr(VBMinute(D)) +
    ' ' + IntToStr(VBSecond(D)));
  P('MonthName(2)', VBMonthName(2));
  P('MonthName(2, True)', VBMonthName(2, True));
  P('WeekdayName(1)', VBWeekdayName(1));
  P('WeekdayName(1, False, vbMonday)', VBWeekdayName(1, False, vbMonday));
  P('CDate("2026-12-23")', VBCDate('2026-12-23'));
  P('CDate("12/23/2026 2:05 PM")', VBCDate('12/23/2026 2:05 PM'));
  P('CDate("Jan 5, 2001")', VBCDate('Jan 5, 2001'));
  P('CDate("14:30")', VBCDate('14:30'));
  P('DateValue("12/23/2026 2:05 PM")', VBDateValue('12/23/2026 2:05 PM'));
  P('IsDate("2/30/2000")', VBIsDate('2/30/2000'));
  P('IsDate("2/29/2000")', VBIsDate('2/29/2000'));
  Trap('CDate("abc")', CDateText);
end;

procedure VariantCases;
var
  A: Variant;
begin
  Section('arrays and variants');
  A := VBArray([1, 'x', 2.5]);
  P('UBound(Array(1, "x", 2.5))', VBUBound(A));
  P('LBound(a)', VBLBound(A));
  P('TypeName(a)', VBTypeName(A));
  P('VarType(a)', VBVarType(A));
  P('TypeName(a(1))', VBTypeName(A[1]));
  P('IsArray(a)', VBIsArray(A));
  Trap('UBound(Array(1), 2)', UBoundDim2);
  A := VBArrayBase(1, ['p', 'q']);
  P('LBound/UBound of Array("p", "q") under Option Base 1',
    IntToStr(VBLBound(A)) + ' ' + IntToStr(VBUBound(A)) + ' ' + VBCStr(A[2]));
  P('TypeName(CInt(1))', VBTypeName(VBCInt(1)));
  P('TypeName(CLng(1))', VBTypeName(VBCLng(1)));
  P('TypeName(CByte(1))', VBTypeName(VBCByte(1)));
  P('TypeName(1.5)', VBTypeName(1.5));
  P('TypeName(CCur(1))', VBTypeName(VBCCur(1)));
  P('TypeName(CSng(1))', VBTypeName(VBSingleVar(1)));
  P('TypeName(DateSerial(2000, 1, 1))', VBTypeName(VBDateSerial(2000, 1, 1)));
  P('TypeName("s")', VBTypeName('s'));
  P('TypeName(True)', VBTypeName(True));
  P('TypeName(Empty)', VBTypeName(Unassigned));
  P('TypeName(Null)', VBTypeName(Null));
  P('VarType("s")', VBVarType('s'));
  P('IsEmpty(Empty)', VBIsEmpty(Unassigned));
  P('IsNull(Null)', VBIsNull(Null));
  P('IsMissing(omitted)', VBIsMissing(VBMissing));
  P('IsMissing(Empty)', VBIsMissing(Unassigned));
  P('IIf(False, "a", "b")', VBIIf(False, 'a', 'b'));
  P('Choose(2, "a", "b", "c")', VBChoose(2, ['a', 'b', 'c']));
  P('Choose(5, "a", "b", "c")', VBChoose(5, ['a', 'b', 'c']));
  P('Switch(False, 1, True, 2)', VBSwitch([False, 1, True, 2]));
end;

procedure VariantArithmetic;
begin
  Section('Variant arithmetic');
  { Empty is 0 beside a number and "" beside a string. }
  PT('Empty + 1', VBVarAdd(Unassigned, 1));
  PT('Empty + "a"', VBVarAdd(Unassigned, 'a'));
  PT('"1" + "2"', VBVarAdd('1', '2'));
  PT('"1" + 2', VBVarAdd('1', 2));
  Trap('"a" + 1', AddTextToNumber);
  PT('Null + 1', VBVarAdd(Null, 1));
  { & skips a Null; CStr(Null) itself is an error. }
  PT('"a" & Null & 1.5', VBConcat(VBConcat('a', Null), 1.5));
  PT('Null & Null', VBConcat(Null, Null));
  P('"x" & Null', 'x' + VBConcatText(Null));
  { Integer arithmetic that overflows widens instead of failing. }
  PT('CInt(32767) + 1', VBVarAdd(VBCInt(32767), 1));
  PT('CLng(2147483647) + 1', VBVarAdd(VBCLng(2147483647), 1));
  PT('CByte(200) + CByte(100)', VBVarAdd(VBCByte(200), VBCByte(100)));
  PT('True + True', VBVarAdd(True, True));
  PT('CSng(1.5) * CLng(2)', VBVarMul(VBSingleVar(1.5), VBCLng(2)));
  PT('CCur(1.1) * 3', VBVarMul(VBCCur(1.1), 3));
  PT('#1/1/2000# + 1', VBVarAdd(VBDateSerial(2000, 1, 1), 1));
  PT('#1/3/2000# - #1/1/2000#', VBVarSub(VBDateSerial(2000, 1, 3),
    VBDateSerial(2000, 1, 1)));
  PT('"3" - "1"', VBVarSub('3', '1'));
  PT('1 / 4', VBVarDiv(1, 4));
  Trap('1 / 0', VarDivZero);
  Trap('0 / 0', VarZeroByZero);
  PT('-CInt(-32768)', VBVarNeg(VBCInt(-32768)));
  PT('-Empty', VBVarNeg(Unassigned));
  P('Compare(Empty, 0)', VBVarCompare(Unassigned, 0));
  P('Compare(Empty, "")', VBVarCompare(Unassigned, ''));
  P('Compare("10", 9)', VBVarCompare('10', 9));
  P('Compare("10", "9")', VBVarCompare('10', '9'));
  P('Compare(5, "abc")', VBVarCompare(5, 'abc'));
  P('Compare("a", "B", vbTextCompare)', VBVarCompare('a', 'B',
    vbTextCompare));
  P('Compare(Null, 1)', VBVarCompare(Null, 1));
end;

procedure PrintCases;
begin
  Section('Debug.Print');
  { Numbers carry a leading space (where a minus sign goes) and a trailing
    space; strings and Booleans are printed as they are. }
  VBDebugPrint([1, 2, '|'], ';;');
  VBDebugPrint([-1, 'x', True, '|'], ';;;');
  VBDebugPrint([1.5, -0.25, '|'], ',;');
  { A comma moves to the next 14-column zone. }
  VBDebugPrint(['a', 'b'], ',');
  VBDebugPrint(['12345678901234', 'x'], ',');
  VBDebugPrint([Null, Unassigned, '|'], ';;');
  VBDebugPrint(['a', VBPrintTab(5), 'b', VBSpc(2), 'c'], ';;;;');
  { A trailing separator keeps the line open. }
  VBDebugPrint(['abc'], ';');
  VBDebugPrint(['d'], '');
  VBDebugPrint(['a'], ',');
  VBDebugPrint(['b'], '');
  VBDebugPrint([], '');
  VBDebugPrint(['after an empty line'], '');
end;

procedure FileCases;
var
  S, T: string;
  V: Variant;
  I: SmallInt;
  L: LongInt;
  B: Boolean;
  Y: Byte;
  Names: TStringList;
  N: string;
begin
  Section('files');
  P('FreeFile', VBFreeFile);
  VBOpen(1, 't.txt', vbModeOutput);
  P('FreeFile with #1 open', VBFreeFile);
  VBPrintFile(1, ['a', 1, 'x'], ';;');
  VBWriteFile(1, ['x', 1.5, True, Null, VBDateSerial(2000, 1, 2), '']);
  VBPrintFile(1, ['€é'], '');
  VBClose([1]);
  { Lines end with CR LF; the euro and é are one byte each. }
  P('FileLen("t.txt")', VBFileLen('t.txt'));
  VBOpen(1, 't.txt', vbModeInput);
  S := VBLineInput(1);
  P('Line Input', S);
  P('Input # string', VBInputItem(1));
  V := VBInputItem(1);
  P('Input # number', V);
  P('TypeName(it)', VBTypeName(V));
  P('Input # Boolean', VBInputItem(1));
  P('Input # Null', VBInputItem(1));
  P('Input # date', VBInputItem(1));
  P('Input # empty string', VBInputItem(1));
  P('Line Input (Windows-1252)', VBLineInput(1));
  P('EOF(1)', VBEOF(1));
  try
    VBLineInput(1);
  except
    on E: Exception do
    begin
      VBSetErr(E);
      P('Line Input at the end -> error', Err.Number);
    end;
  end;
  VBClose([1]);
  VBOpen(2, 't.txt', vbModeAppend);
  VBPrintFile(2, ['more'], '');
  VBClose([]);
  VBOpen(1, 't.txt', vbModeInput);
  L := 0;
  while not VBEOF(1) do
  begin
    T := VBLineInput(1);
    Inc(L);
  end;
  VBClose([1]);
  P('lines after Append', L);
  P('last line', T);
  Trap('Open missing file For Input', MissingInput);
  Trap('Print #9 (not open)', PrintToClosed);
  Trap('Open As #1 twice', OpenTwice);

  VBOpen(3, 'b.bin', vbModeBinary);
  VBPut(3, vbCurrentRecord, SmallInt(-2));
  VBPut(3, vbCurrentRecord, 'hi');
  VBPut(3, vbCurrentRecord, True);
  P('LOF (Binary)', VBLOF(3));
  VBGet(3, 1, I);
  S := VBSpace(2);
  VBGet(3, vbCurrentRecord, S);
  VBGet(3, vbCurrentRecord, B);
  P('Get Integer, String * 2, Boolean', IntToStr(I) + ' ' + S + ' ' +
    VBCStr(B));
  P('EOF before reading past the end', VBEOF(3));
  VBGet(3, vbCurrentRecord, I);
  P('EOF after reading past the end', VBEOF(3));
  VBGet(3, 3, Y);
  P('Get byte 3', Y);
  P('Seek(3)', VBSeek(3));
  VBClose([3]);

  VBOpen(4, 'r.dat', vbModeRandom, vbAccessDefault, vbLockDefault, 10);
  VBPut(4, 2, 'abc');
  VBPut(4, 1, LongInt(7));
  { Record 2 starts at byte 11: 2 bytes of length and "abc". }
  P('LOF (Random, Len = 10)', VBLOF(4));
  VBGet(4, 2, S);
  VBGet(4, 1, L);
  P('Get #4, 2 / Get #4, 1', S + ' ' + IntToStr(L));
  P('Seek after Get record 1', VBSeek(4));
  VBClose([4]);

  { A record field by field: Name As String, Code As String * 3,
    Age As Integer. In a record the string has its 2-byte length. }
  VBOpen(6, 'u.dat', vbModeRandom, vbAccessDefault, vbLockDefault, 20);
  VBRecordBegin(6, 2);
  VBPut(6, vbCurrentRecord, 'Ann');
  VBPutFixed(6, vbCurrentRecord, 'AB', 3);
  VBPut(6, vbCurrentRecord, SmallInt(42));
  VBRecordEnd(6);
  P('LOF after Put of record 2 (Len = 20)', VBLOF(6));
  VBRecordBegin(6, 2);
  VBGet(6, vbCurrentRecord, S);
  VBGetFixed(6, vbCurrentRecord, T, 3);
  VBGet(6, vbCurrentRecord, I);
  VBRecordEnd(6);
  P('Get record 2', S + '|' + T + '|' + IntToStr(I));
  P('Seek after the record', VBSeek(6));
  VBClose([6]);
  VBKill('u.dat');

  VBMkDir('sub');
  for N in ['d2.txt', 'd1.txt', 'e.dat'] do
  begin
    VBOpen(5, 'sub/' + N, vbModeOutput);
    VBClose([5]);
  end;
  Names := TStringList.Create;
  try
    S := VBDir('sub/*.txt');
    while S <> '' do
    begin
      Names.Add(S);
      S := VBDir;
    end;
    Names.Sort;
    P('Dir("sub/*.txt"), Dir()...', Names.CommaText);
  finally
    Names.Free;
  end;
  VBKill('sub/*.txt');
  P('Dir("sub/*.*") after Kill', VBDir('sub/*.*'));
  VBKill('sub/e.dat');
  VBRmDir('sub');
  P('Dir("sub", vbDirectory) after RmDir', VBDir('sub', vbDirectory));
  VBFileCopy('t.txt', 'u.txt');
  VBName('u.txt', 'v.txt');
  P('FileLen of the copy, renamed', VBFileLen('v.txt'));
  P('Dir("u.txt")', VBDir('u.txt'));
  VBKill('v.txt');
  Trap('Kill "nothing*.txt"', KillNothing);
end;

{ An empty file, made with the name as given. }
procedure Touch(const Path: string);
begin
  VBOpen(9, Path, vbModeOutput);
  VBClose([9]);
end;

{ A disk path with the program's folder shown as "<app>". }
function Shown(const Path: string): string;
begin
  Result := VBReplace(Path, VBAppPath, '<app>');
end;

{ The script maps drive Q through VB_DRIVE_Q and drive R through
  vbdrives.ini, each to a folder beside the program named relative to it. }
procedure PathCases;
const
  { VB path, the disk path it must give. }
  Cases: array[0..13, 0..1] of string = (
    ('Data\Sub\Read Me.TXT', 'Data/Sub/Read Me.TXT'),
    ('data\SUB\read me.txt', 'Data/Sub/Read Me.TXT'),
    ('DATA/sub\NEW.txt', 'Data/Sub/NEW.txt'),
    ('data\Missing\x.TXT', 'Data/Missing/x.TXT'),
    ('data\sub\', 'Data/Sub/'),
    ('.\data\..\DATA\sub', './Data/../Data/Sub'),
    { An exact match wins over one ignoring case. }
    ('Data\Sub\both.txt', 'Data/Sub/both.txt'),
    ('Data\Sub\BOTH.txt', 'Data/Sub/BOTH.txt'),
    { Of two names that match ignoring case, the first in code-unit order. }
    ('Data\Sub\Both.txt', 'Data/Sub/BOTH.txt'),
    ('<app>\RUN\data\sub', '<app>/run/Data/Sub'),
    ('Q:\Folder\f.txt', '<app>/qdrive/FOLDER/F.TXT'),
    ('q:folder', '<app>/qdrive/FOLDER'),
    ('Q:\', '<app>/qdrive/'),
    ('r:\DEEP\new.txt', '<app>/rdrive/deep/new.txt'));
  Patterns: array[0..11] of record
    Name, Pattern: string;
    Matches: Boolean;
  end = (
    (Name: 'Read Me.TXT'; Pattern: '*.txt'; Matches: True),
    (Name: 'x.TXT'; Pattern: 'X.txt'; Matches: True),
    (Name: 'x.txt.bak'; Pattern: '*.txt'; Matches: False),
    (Name: 'readme'; Pattern: '*.*'; Matches: True),
    (Name: 'a.b'; Pattern: '*.*'; Matches: True),
    (Name: 'ab'; Pattern: '*.'; Matches: True),
    (Name: 'a.b'; Pattern: '*.'; Matches: False),
    (Name: 'abc'; Pattern: 'A?C.*'; Matches: True),
    (Name: 'abc.log'; Pattern: 'a?c.*'; Matches: True),
    (Name: 'ac.log'; Pattern: 'a?c.*'; Matches: False),
    (Name: 'aXbXc'; Pattern: '*x*C'; Matches: True),
    (Name: 'aXbXd'; Pattern: '*x*c'; Matches: False));
var
  I: Integer;
  Got, Names: string;
  Found: TStringList;
begin
  Section('paths');
  VBMkDir('Data');
  VBMkDir('Data/Sub');
  Touch('Data/Sub/Read Me.TXT');
  Touch('Data/Sub/both.txt');
  { Made past the runtime, which would open both.txt (as Windows would). }
  FileClose(FileCreate('Data/Sub/BOTH.txt'));
  for I := 0 to High(Cases) do
  begin
    Got := Shown(VBDiskPath(VBReplace(Cases[I, 0], '<app>', VBAppPath)));
    if Got = Cases[I, 1] then
      P(Cases[I, 0], Got)
    else
      P(Cases[I, 0], Got + ', expected ' + Cases[I, 1]);
  end;
  for I := 0 to High(Patterns) do
    with Patterns[I] do
      if VBFileNameMatches(Name, Pattern) <> Matches then
        P(Name + ' matching ' + Pattern, not Matches);
  P('file patterns', 'all as expected');
  Trap('drive Z (not mapped)', UnmappedDrive);
  Trap('Open "z:\x.txt" For Output', OpenOnUnmappedDrive);
  P('App.Path is the program''s folder',
    VBAppPath = ExcludeTrailingPathDelimiter(ExpandFileName('..')));

  { The file functions through the resolver. }
  VBOpen(1, 'DATA\SUB\READ ME.txt', vbModeAppend);
  VBPrintFile(1, ['text'], '');
  VBClose([1]);
  P('FileLen("data\sub\read me.txt")', VBFileLen('data\sub\read me.txt'));
  P('GetAttr("DATA") And vbDirectory', VBGetAttr('DATA') and vbDirectory);
  P('FileDateTime("data\sub\READ ME.TXT") > 0',
    VBFileDateTime('data\sub\READ ME.TXT') > 0);
  { A folder named without a wildcard is its own entry, as on Windows. }
  P('Dir("data\SUB", vbDirectory)', VBDir('data\SUB', vbDirectory));
  P('Dir("data\SUB")', VBDir('data\SUB'));
  VBFileCopy('data\sub\read me.txt', 'DATA\Copy.TXT');
  VBName('data\copy.txt', 'Data\Sub\copy.txt');
  VBName('data\sub\COPY.TXT', 'data\sub\Copy.Txt');
  { Dir's order is the disk's: sorted here, by code units. }
  Found := TStringList.Create;
  try
    Found.CaseSensitive := True;
    Got := VBDir('DATA\SUB\*.TXT');
    while Got <> '' do
    begin
      Found.Add(Got);
      Got := VBDir;
    end;
    Found.Sort;
    Names := '';
    for I := 0 to Found.Count - 1 do
      Names := Names + Found[I] + '|';
    P('Dir("DATA\SUB\*.TXT"), Dir()...', Names);
  finally
    Found.Free;
  end;
  VBKill('data\sub\BOTH.*');
  P('Dir("data\sub\b*") after Kill "BOTH.*"', VBDir('data\sub\b*'));
  VBKill('Data\Sub\*.*');
  VBRmDir('data\SUB');
  Trap('RmDir "Data\Nowhere"', RmDirMissing);
  VBChDir('DATA');
  P('CurDir after ChDir "DATA"', ExtractFileName(VBCurDir));
  VBChDir('..');
  VBRmDir('data');
  VBMkDir('Q:\Made');
  P('MkDir "Q:\Made"', VBDir('Q:\m*', vbDirectory));
  VBRmDir('q:\made');
  VBChDrive('q');
  P('CurDir after ChDrive "q"', Shown(VBCurDir));
  P('CurDir("Q")', Shown(VBCurDir('Q')));
  VBChDir(VBAppPath + '\run');
  P('CurDir("Q") from elsewhere', Shown(VBCurDir('Q')));
  Trap('ChDrive "Z"', ChDriveUnmapped);
  VBChDrive(VBAppPath);
  P('CurDir after ChDrive App.Path', Shown(VBCurDir));
end;

procedure ErrCases;
begin
  Section('Err');
  Trap('Err.Raise 5', RaiseFive);
  P('Err.Source', Err.Source);
  Trap('Err.Raise vbObjectError + 513', RaiseCustom);
  P('Err.Source', Err.Source);
  Trap('Integer division by zero', IntegerDivide);
  Trap('1 / 0', FloatDivide);
  Trap('Index out of range', IndexOutOfRange);
  Trap('Variant "abc" to Double', VariantText);
  Trap('form file: unknown property', PropertyRefused);
  Trap('form file: a setter divides by zero', PropertyDivides);
  Trap('form file: unknown class', ClassMissing);
  Trap('form file: broken', StreamBroken);
  Trap('stream error', StreamFails);
  Err.Clear;
  P('Err.Number after Clear', Err.Number);
  P('Error(11)', VBError(11));
  P('Error(1234)', VBError(1234));
  { The default MsgBox prints the prompt and answers OK; the default
    InputBox gives the default value when stdin has ended. }
  P('MsgBox', VBMsgBox('Hello', vbYesNo));
  P('InputBox', VBInputBox('Name?', '', 'nobody'));
end;

procedure Main;
begin
  VBProjectName := 'RuntimeTest';
  Conversions;
  MathCases;
  StringCases;
  FormatCases;
  DateCases;
  VariantCases;
  VariantArithmetic;
  PrintCases;
  FileCases;
  PathCases;
  ErrCases;
  Section('untrapped error');
  { Ends the program: VBRunMain reports it on stderr, exit code 1. }
  VBCInt(40000);
  P('not reached', 0);
end;

begin
  VBRunMain(Main);
end.
