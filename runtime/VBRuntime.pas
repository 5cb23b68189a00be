{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{ VBRuntime: the run-time library of units translated from Visual Basic 5/6.

  Every VB built-in F is VB + F here (Mid$ and Mid are both VBMid). VB's
  types map as Integer = SmallInt, Long = LongInt, String = string (UTF-16, as
  VB's strings), Date = TDateTime (same epoch, 30 Dec 1899), so numbers and
  dates convert directly.

  Four VarType constants share their name with a VB function (vbString and
  String, vbDate and Date, vbArray and Array, vbError and Error). Pascal does
  not tell the two apart, so the functions keep the VB + F names and the
  constants are spelt vbTypeString, vbTypeDate, vbTypeArray and vbTypeError.
  For the same reason Print's Tab(n) is VBPrintTab (vbTab is the constant).

  Text files are read and written in Windows-1252, as VB does on a western
  Windows: a UTF-16 code unit that has a Windows-1252 byte is written as that
  byte, anything else as '?'. Lines end with CR LF; reading accepts CR LF, LF
  and CR. Console output (Debug.Print, MsgBox's default) is UTF-8. }
unit VBRuntime;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils;

const
  vbCrLf = #13#10;
  vbCr = #13;
  vbLf = #10;
  vbNewLine = #13#10;
  vbTab = #9;
  vbBack = #8;
  vbFormFeed = #12;
  vbVerticalTab = #11;
  vbNullChar = #0;
  vbNullString = '';

  vbBinaryCompare = 0;
  vbTextCompare = 1;
  vbDatabaseCompare = 2;

  { MsgBox buttons, icons and results }
  vbOKOnly = 0;
  vbOKCancel = 1;
  vbAbortRetryIgnore = 2;
  vbYesNoCancel = 3;
  vbYesNo = 4;
  vbRetryCancel = 5;
  vbCritical = 16;
  vbQuestion = 32;
  vbExclamation = 48;
  vbInformation = 64;
  vbDefaultButton1 = 0;
  vbDefaultButton2 = 256;
  vbDefaultButton3 = 512;
  vbDefaultButton4 = 768;
  vbApplicationModal = 0;
  vbSystemModal = 4096;
  vbMsgBoxHelpButton = 16384;
  vbMsgBoxSetForeground = 65536;
  vbMsgBoxRight = 524288;
  vbMsgBoxRtlReading = 1048576;
  vbOK = 1;
  vbCancel = 2;
  vbAbort = 3;
  vbRetry = 4;
  vbIgnore = 5;
  vbYes = 6;
  vbNo = 7;

  { StrConv }
  vbUpperCase = 1;
  vbLowerCase = 2;
  vbProperCase = 3;
  vbWide = 4;
  vbNarrow = 8;
  vbKatakana = 16;
  vbHiragana = 32;
  vbUnicode = 64;
  vbFromUnicode = 128;

  { Days and weeks }
  vbUseSystemDayOfWeek = 0;
  vbSunday = 1;
  vbMonday = 2;
  vbTuesday = 3;
  vbWednesday = 4;
  vbThursday = 5;
  vbFriday = 6;
  vbSaturday = 7;
  vbUseSystem = 0;
  vbFirstJan1 = 1;
  vbFirstFourDays = 2;
  vbFirstFullWeek = 3;

  { FormatDateTime }
  vbGeneralDate = 0;
  vbLongDate = 1;
  vbShortDate = 2;
  vbLongTime = 3;
  vbShortTime = 4;

  { VarType results; see the unit comment for the vbType* names }
  vbEmpty = 0;
  vbNull = 1;
  vbInteger = 2;
  vbLong = 3;
  vbSingle = 4;
  vbDouble = 5;
  vbCurrency = 6;
  vbTypeDate = 7;
  vbTypeString = 8;
  vbObject = 9;
  vbTypeError = 10;
  vbBoolean = 11;
  vbVariant = 12;
  vbDataObject = 13;
  vbDecimal = 14;
  vbByte = 17;
  vbUserDefinedType = 36;
  vbTypeArray = 8192;

  { Tristate }
  vbUseDefault = -2;
  vbTrue = -1;
  vbFalse = 0;

  { File attributes (Dir, GetAttr, SetAttr) }
  vbNormal = 0;
  vbReadOnly = 1;
  vbHidden = 2;
  vbSystem = 4;
  vbVolume = 8;
  vbDirectory = 16;
  vbArchive = 32;
  vbAlias = 64;

  { Colours }
  vbBlack = $000000;
  vbRed = $0000FF;
  vbGreen = $00FF00;
  vbYellow = $00FFFF;
  vbBlue = $FF0000;
  vbMagenta = $FF00FF;
  vbCyan = $FFFF00;
  vbWhite = $FFFFFF;

  vbObjectError = -2147221504;

  { Open modes for VBOpen (the numbers FileAttr returns) }
  vbModeInput = 1;
  vbModeOutput = 2;
  vbModeRandom = 4;
  vbModeAppend = 8;
  vbModeBinary = 32;
  { Open access and lock clauses }
  vbAccessDefault = 0;
  vbAccessRead = 1;
  vbAccessWrite = 2;
  vbAccessReadWrite = 3;
  vbLockDefault = 0;
  vbLockShared = 1;
  vbLockRead = 2;
  vbLockWrite = 3;
  vbLockReadWrite = 4;

  { Get/Put without a record number (Get #1, , X) }
  vbCurrentRecord = 0;

type
  TVBStringArray = array of string;

  { A VB run-time error. Raised by VBRaiseError and Err.Raise. }
  EVBError = class(Exception)
  private
    FNumber: LongInt;
    FSource: string;
  public
    constructor CreateVB(ANumber: LongInt; const ASource, ADescription: string);
    property Number: LongInt read FNumber write FNumber;
    property Source: string read FSource write FSource;
  end;

  { VB's Err object. }
  TVBErrObject = class
  private
    FNumber: LongInt;
    FDescription: string;
    FSource: string;
    FHelpFile: string;
    FHelpContext: LongInt;
    procedure SetNumber(Value: LongInt);
  public
    /// Raises EVBError; an empty Description takes VB's text for Number,
    /// an empty Source the project name (VBProjectName).
    procedure &Raise(ANumber: LongInt; const ASource: string = '';
      const ADescription: string = '');
    /// The same as Raise, for code that avoids the escaped name.
    procedure RaiseError(ANumber: LongInt; const ASource: string = '';
      const ADescription: string = '');
    /// Number := 0, Description and Source empty.
    procedure Clear;
    /// Setting Number also sets Description to VB's text for it.
    property Number: LongInt read FNumber write SetNumber;
    property Description: string read FDescription write FDescription;
    property Source: string read FSource write FSource;
    property HelpFile: string read FHelpFile write FHelpFile;
    property HelpContext: LongInt read FHelpContext write FHelpContext;
  end;

  TVBMsgBoxHook = function(const Prompt: string; Buttons: LongInt;
    const Title: string): LongInt;
  TVBInputBoxHook = function(const Prompt, Title, Default: string): string;

var
  /// Called by VBMsgBox. The default writes the prompt to stdout and
  /// returns vbOK (vbYes for Yes/No boxes).
  VBMsgBoxHook: TVBMsgBoxHook;
  /// Called by VBInputBox. The default writes the prompt to stdout and reads
  /// a line from stdin; at the end of input it returns Default.
  VBInputBoxHook: TVBInputBoxHook;
  /// Err.Source's default and MsgBox's default title.
  VBProjectName: string = 'Project1';

{ ---- Errors ---- }

/// VB's Err object (one per program).
function Err: TVBErrObject;
/// Raises EVBError(Number); an empty Description takes VB's text.
procedure VBRaiseError(Number: LongInt; const Source: string = '';
  const Description: string = '');
/// Stores an exception in Err, with VB's number for it (11 division by zero,
/// 6 overflow, 9 range, 13 conversion, 53/75/76 file errors, EVBError's own).
procedure VBSetErr(E: Exception);
/// VB's number for an exception, as VBSetErr stores it.
function VBErrNumberOf(E: Exception): LongInt;
/// VB's message for an error number ("Overflow" for 6, ...);
/// "Application-defined or object-defined error" for unknown numbers.
function VBErrorText(Number: LongInt): string;
/// VB's Error(n) function: the message for n; Error() is Err.Description.
function VBError(Number: LongInt): string; overload;
function VBError: string; overload;
/// Erl: always 0 (line numbers are not tracked).
function VBErl: LongInt;
/// Runs Sub Main. An untrapped error writes "Run-time error 'N':" and the
/// description to stderr, closes files and halts with exit code 1.
procedure VBRunMain(Proc: TProcedure);
/// The End statement: closes all files and halts with exit code 0.
procedure VBEnd;

{ ---- Strings ---- }

function VBLen(const S: string): LongInt; overload;
/// Len of any value: the length of its CStr form (0 for Empty and Null).
function VBLen(const V: Variant): LongInt; overload;
/// Mid(S, Start[, Length]): "" past the end; Start < 1 or Length < 0 raise 5.
function VBMid(const S: string; Start: LongInt): string; overload;
function VBMid(const S: string; Start, Length: LongInt): string; overload;
/// Left/Right: the whole string when Length >= Len; Length < 0 raises 5.
function VBLeft(const S: string; Length: LongInt): string;
function VBRight(const S: string; Length: LongInt): string;
/// InStr([Start,] S1, S2[, Compare]): 1-based position or 0; S2 = "" gives
/// Start (when Start <= Len(S1)), S1 = "" gives 0; Start < 1 raises 5.
function VBInStr(const S1, S2: string): LongInt; overload;
function VBInStr(Start: LongInt; const S1, S2: string;
  Compare: Integer = vbBinaryCompare): LongInt; overload;
/// InStrRev(S, Find[, Start[, Compare]]): Start = -1 means from the end.
function VBInStrRev(const S, Find: string; Start: LongInt = -1;
  Compare: Integer = vbBinaryCompare): LongInt;
/// Replace: as VB, the result begins at Start (the part before is dropped).
function VBReplace(const S, Find, Replacement: string; Start: LongInt = 1;
  Count: LongInt = -1; Compare: Integer = vbBinaryCompare): string;
/// Split: Split("") is an empty array (High = -1); an empty Delimiter gives
/// the whole string as the one element.
function VBSplit(const S: string; const Delimiter: string = ' ';
  Limit: LongInt = -1; Compare: Integer = vbBinaryCompare): TVBStringArray;
function VBJoin(const A: array of string;
  const Delimiter: string = ' '): string; overload;
/// Join of a Variant array (VBArray, VBStrArrayToVar).
function VBJoin(const A: Variant; const Delimiter: string = ' '): string;
  overload;
/// Filter(A, Match[, Include[, Compare]]).
function VBFilter(const A: array of string; const Match: string;
  Include: Boolean = True; Compare: Integer = vbBinaryCompare): TVBStringArray;
function VBUCase(const S: string): string;
function VBLCase(const S: string): string;
/// Trim/LTrim/RTrim remove spaces only (not tabs), as VB does.
function VBTrim(const S: string): string;
function VBLTrim(const S: string): string;
function VBRTrim(const S: string): string;
/// Space(N); N < 0 raises 5.
function VBSpace(N: LongInt): string;
/// String(N, Ch): N copies of Ch's first character (or of the code).
function VBString(N: LongInt; const Ch: string): string; overload;
function VBString(N: LongInt; Code: LongInt): string; overload;
function VBStrReverse(const S: string): string;
/// StrComp: -1, 0 or 1.
function VBStrComp(const A, B: string;
  Compare: Integer = vbBinaryCompare): Integer;
/// StrConv with vbUpperCase, vbLowerCase, vbProperCase; others unchanged.
function VBStrConv(const S: string; Conversion: Integer): string;
/// Asc: the Windows-1252 code of the first character; "" raises 5.
function VBAsc(const S: string): Integer;
/// AscW: the UTF-16 code unit (as Integer, so > 32767 is negative).
function VBAscW(const S: string): Integer;
/// Chr: Windows-1252 code 0..255, else 5.
function VBChr(Code: LongInt): string;
function VBChrW(Code: LongInt): string;
/// Hex/Oct: of the value rounded to an integer; negative Integers as 16
/// bits ("FFFF"), Longs as 32 bits.
function VBHex(const V: Variant): string;
function VBOct(const V: Variant): string;
/// Str: a number with a leading space when not negative (" 5", "-5").
function VBStr(const V: Variant): string;
/// Val: reads the longest number at the start ("  12abc" -> 12, "&H1F" ->
/// 31, "1e3" -> 1000); spaces inside are skipped; no number gives 0.
function VBVal(const S: string): Double;
/// CStr: numbers as VB writes them (up to 15 digits for Double, "1E+16"),
/// True/False, dates as en-US; Null raises 94.
function VBCStr(const V: Variant): string;
/// Format(V[, Fmt]): number patterns (0 # . , % E+ literals ;sections),
/// named formats and date patterns, en-US.
function VBFormat(const V: Variant; const Fmt: string = '';
  FirstDayOfWeek: Integer = vbSunday;
  FirstWeekOfYear: Integer = vbFirstJan1): string;
function VBFormatNumber(const V: Variant; NumDigitsAfterDecimal: LongInt = -1;
  IncludeLeadingDigit: Integer = vbUseDefault;
  UseParensForNegativeNumbers: Integer = vbUseDefault;
  GroupDigits: Integer = vbUseDefault): string;
function VBFormatCurrency(const V: Variant;
  NumDigitsAfterDecimal: LongInt = -1;
  IncludeLeadingDigit: Integer = vbUseDefault;
  UseParensForNegativeNumbers: Integer = vbUseDefault;
  GroupDigits: Integer = vbUseDefault): string;
function VBFormatPercent(const V: Variant; NumDigitsAfterDecimal: LongInt = -1;
  IncludeLeadingDigit: Integer = vbUseDefault;
  UseParensForNegativeNumbers: Integer = vbUseDefault;
  GroupDigits: Integer = vbUseDefault): string;
function VBFormatDateTime(const V: Variant;
  NamedFormat: Integer = vbGeneralDate): string;
/// LSet S = Value: Value padded with spaces or cut to S's length.
procedure VBLSet(var S: string; const Value: string);
/// RSet S = Value: Value right-aligned in S's length (cut on the right).
procedure VBRSet(var S: string; const Value: string);
/// Mid(S, Start[, Len]) = Value: overwrites in place, never changes Len(S).
procedure VBMidAssign(var S: string; Start, Len: LongInt;
  const Value: string); overload;
procedure VBMidAssign(var S: string; Start: LongInt;
  const Value: string); overload;
/// S Like Pattern (? * # [list] [!list] [a-z]), binary compare.
function VBLike(const S, Pattern: string): Boolean;
/// Like under Option Compare Text (case-insensitive).
function VBLikeText(const S, Pattern: string): Boolean;
/// A String * N value: S padded with spaces or cut to N characters.
function VBFixStr(const S: string; N: LongInt): string;

{ ---- Conversions ---- }

/// CInt/CLng/CByte round half to even (CInt(2.5) = 2) and raise 6 when out
/// of range, 13 for a string that is not a number.
function VBCInt(D: Double): SmallInt; overload;
function VBCInt(const V: Variant): SmallInt; overload;
function VBCLng(D: Double): LongInt; overload;
function VBCLng(const V: Variant): LongInt; overload;
function VBCByte(D: Double): Byte; overload;
function VBCByte(const V: Variant): Byte; overload;
function VBCDbl(const V: Variant): Double;
function VBCSng(const V: Variant): Single;
function VBCCur(const V: Variant): Currency;
/// CDec: kept as a Double or Currency Variant (no Decimal type).
function VBCDec(const V: Variant): Variant;
/// CBool: numbers (0 is False), "True"/"False", numeric strings; else 13.
function VBCBool(const V: Variant): Boolean;
/// CDate: numbers directly, strings as en-US dates/times or ISO dates.
function VBCDate(const V: Variant): TDateTime;
function VBCVar(const V: Variant): Variant;
/// Int: floor (Int(-2.5) = -3). Fix: toward zero (Fix(-2.5) = -2).
function VBInt(D: Double): Double;
function VBFix(D: Double): Double;
/// Round(D[, Digits]) half to even on the decimal value (Round(2.5) = 2).
function VBRound(D: Double; Digits: LongInt = 0): Double;

{ ---- Math ---- }

function VBAbs(N: LongInt): LongInt; overload;
function VBAbs(D: Double): Double; overload;
function VBSgn(D: Double): Integer;
/// Sqr: square root; negative raises 5.
function VBSqr(D: Double): Double;
function VBAtn(D: Double): Double;
function VBSin(D: Double): Double;
function VBCos(D: Double): Double;
function VBTan(D: Double): Double;
/// Log: natural logarithm; D <= 0 raises 5.
function VBLog(D: Double): Double;
/// Exp: overflow raises 6.
function VBExp(D: Double): Double;
/// Rnd with VB's 24-bit generator: Rnd(<0) reseeds from N, Rnd(0) repeats
/// the last value, Rnd(>0) or Rnd() the next.
function VBRnd: Single; overload;
function VBRnd(N: Single): Single; overload;
/// Randomize: reseeds from Timer, or from N.
procedure VBRandomize; overload;
procedure VBRandomize(N: Double); overload;
/// Timer: seconds since midnight.
function VBTimer: Single;
/// A \ B: both rounded half to even first, then truncated toward zero;
/// B = 0 raises 11, results outside Long raise 6.
function VBIntDiv(A, B: Double): LongInt;
/// A Mod B: operands rounded as for \; the sign follows A (-7 Mod 3 = -1).
function VBMod(A, B: Double): LongInt;
/// A ^ B, always Double; a negative base with a fractional exponent raises 5.
function VBPow(A, B: Double): Double;
function VBRGB(Red, Green, Blue: LongInt): LongInt;
function VBQBColor(Color: Integer): LongInt;

{ ---- Dates ---- }

function VBNow: TDateTime;
function VBDate: TDateTime;
function VBTime: TDateTime;
/// Date$ ("mm-dd-yyyy") and Time$ ("hh:nn:ss").
function VBDateStr: string;
function VBTimeStr: string;
/// DateAdd("yyyy"|"q"|"m"|"y"|"d"|"w"|"ww"|"h"|"n"|"s", N, D); a month
/// step keeps the day or takes the month's last day.
function VBDateAdd(const Interval: string; Number: Double;
  const D: Variant): TDateTime;
/// DateDiff counts the boundaries crossed between D1 and D2 (D2 - D1).
function VBDateDiff(const Interval: string; const D1, D2: Variant;
  FirstDayOfWeek: Integer = vbSunday;
  FirstWeekOfYear: Integer = vbFirstJan1): LongInt;
function VBDatePart(const Interval: string; const D: Variant;
  FirstDayOfWeek: Integer = vbSunday;
  FirstWeekOfYear: Integer = vbFirstJan1): LongInt;
/// DateSerial: months and days overflow into the next (2000, 13, 1 is
/// 2001-01-01; day 0 is the last day of the month before); years 0..29 are
/// 2000..2029, 30..99 are 1930..1999.
function VBDateSerial(Year, Month, Day: LongInt): TDateTime;
function VBTimeSerial(Hour, Minute, Second: LongInt): TDateTime;
/// DateValue/TimeValue: the date or the time part of a string (13 if none).
function VBDateValue(const V: Variant): TDateTime;
function VBTimeValue(const V: Variant): TDateTime;
function VBYear(const D: Variant): Integer;
function VBMonth(const D: Variant): Integer;
function VBDay(const D: Variant): Integer;
/// Weekday: 1..7 counted from FirstDayOfWeek (vbSunday = 1 by default).
function VBWeekday(const D: Variant;
  FirstDayOfWeek: Integer = vbSunday): Integer;
function VBHour(const D: Variant): Integer;
function VBMinute(const D: Variant): Integer;
function VBSecond(const D: Variant): Integer;
function VBMonthName(Month: LongInt; Abbreviate: Boolean = False): string;
function VBWeekdayName(Weekday: LongInt; Abbreviate: Boolean = False;
  FirstDayOfWeek: Integer = vbSunday): string;

{ ---- Arrays ---- }

/// Array(...): a Variant array with lower bound 0.
function VBArray(const Items: array of Variant): Variant;
/// A string array (Split's result) as a Variant array.
function VBStrArrayToVar(const A: array of string): Variant;
function VBIsArray(const V: Variant): Boolean;
/// LBound/UBound of a Variant array; not an array raises 13, a dimension
/// outside it 9.
function VBLBound(const A: Variant; Dimension: Integer = 1): LongInt;
function VBUBound(const A: Variant; Dimension: Integer = 1): LongInt;
/// Erase of a Variant array: its elements become Empty (fixed sizes stay).
procedure VBErase(var A: Variant);

{ ---- Checks and Variants ---- }

/// IsNumeric: numbers, Booleans, Empty and strings that are numbers
/// ("12", " 1.5e3 ", "&H1F", "1,000"); dates, Null and "" are not.
function VBIsNumeric(const V: Variant): Boolean;
function VBIsEmpty(const V: Variant): Boolean;
function VBIsNull(const V: Variant): Boolean;
function VBIsDate(const V: Variant): Boolean;
/// The value an omitted Optional Variant parameter holds; VBIsMissing is
/// True only for it.
function VBMissing: Variant;
function VBIsMissing(const V: Variant): Boolean;
function VBIsObject(const V: Variant): Boolean;
function VBIsError(const V: Variant): Boolean;
/// TypeName: "Integer", "Long", "Single", "Double", "Currency", "String",
/// "Boolean", "Date", "Byte", "Empty", "Null", "Error", "Variant()"...
function VBTypeName(const V: Variant): string;
/// VarType in VB's numbers (vbInteger, vbLong, ..., vbTypeArray + type).
function VBVarType(const V: Variant): Integer;
function VBIIf(Condition: Boolean; const TruePart, FalsePart: Variant): Variant;
/// Choose(Index, a, b, ...): Null when Index is outside 1..Count.
function VBChoose(Index: Double; const Items: array of Variant): Variant;
/// Switch(c1, v1, c2, v2, ...): the value after the first true condition,
/// Null when none.
function VBSwitch(const Pairs: array of Variant): Variant;

{ ---- Output, input and the environment ---- }

/// Debug.Print items with separators: Seps[i] (';' or ',') follows item i;
/// ',' moves to the next 14-column zone; the line ends unless the last item
/// has a separator. Numbers get a leading space when not negative and a
/// trailing space.
procedure VBDebugPrint(const Items: array of Variant; const Seps: string);
/// Spc(N) and Tab(N) (Tab() the next zone) as items of a print list.
function VBSpc(N: LongInt): Variant;
function VBPrintTab(Column: LongInt): Variant; overload;
function VBPrintTab: Variant; overload;
function VBMsgBox(const Prompt: Variant; Buttons: LongInt = vbOKOnly;
  const Title: string = ''): LongInt;
function VBInputBox(const Prompt: Variant; const Title: string = '';
  const Default: string = ''; XPos: LongInt = -1;
  YPos: LongInt = -1): string;
/// Command$: the program's arguments joined by spaces.
function VBCommand: string;
function VBEnviron(const Name: string): string; overload;
/// Environ(N): the N-th "NAME=value" entry (1-based), "" past the end.
function VBEnviron(Index: LongInt): string; overload;
function VBDoEvents: Integer;
procedure VBBeep;
/// App.Path (no trailing separator) and App.EXEName.
function VBAppPath: string;
function VBAppEXEName: string;

{ ---- Files ---- }

/// FreeFile: the lowest unused file number (1..255, or 256..511 with
/// RangeNumber = 1).
function VBFreeFile(RangeNumber: Integer = 0): Integer;
/// Open Path For Mode (vbModeInput...) As #FileNum. 55 when the number is in
/// use, 53 when an input file is missing, 75/76 for access or path errors.
/// RecLen -1 means the default (128 for Random).
procedure VBOpen(FileNum: Integer; const Path: string; Mode: Integer;
  Access: Integer = vbAccessDefault; Lock: Integer = vbLockDefault;
  RecLen: LongInt = -1);
/// Close #a, #b; VBClose([]) closes all.
procedure VBClose(const FileNums: array of Integer);
/// Reset: closes all files.
procedure VBReset;
/// Print #FileNum with Debug.Print's formatting; lines end with CR LF.
procedure VBPrintFile(FileNum: Integer; const Items: array of Variant;
  const Seps: string);
/// Write #FileNum: strings quoted, numbers plain, #TRUE#, #NULL#, dates as
/// #yyyy-mm-dd hh:nn:ss#, commas between, CR LF at the end.
procedure VBWriteFile(FileNum: Integer; const Items: array of Variant);
/// Input #FileNum, X: the next comma- or line-delimited item. Quoted text
/// is a string, numbers are numbers, #TRUE#/#FALSE#/#NULL#/#date# as Write
/// writes them. 62 at the end of the file.
function VBInputItem(FileNum: Integer): Variant;
/// Input # into a String variable: the item's text as it stands.
function VBInputString(FileNum: Integer): string;
/// Line Input #FileNum: the next line without its end; 62 at the end.
function VBLineInput(FileNum: Integer): string;
/// Input(Count, #FileNum): the next Count characters.
function VBInput(Count: LongInt; FileNum: Integer): string;
function VBEOF(FileNum: Integer): Boolean;
function VBLOF(FileNum: Integer): LongInt;
/// Loc: the record number (Random), the byte position (Binary), position
/// div 128 (sequential).
function VBLoc(FileNum: Integer): LongInt;
/// Seek(FileNum): the next record (Random) or byte (others), 1-based.
function VBSeek(FileNum: Integer): LongInt; overload;
/// Seek #FileNum, Position.
procedure VBSeek(FileNum: Integer; Position: LongInt); overload;
function VBFileAttr(FileNum: Integer; ReturnType: Integer = 1): LongInt;
/// Get/Put for Binary and Random files. RecNum vbCurrentRecord (0) means
/// the current position. In Random files a string has a 2-byte length
/// before it; in Binary files Get reads Len(V) bytes into a string and Put
/// writes its bytes only. Boolean is 2 bytes, Date 8 (a Double).
procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Byte); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Boolean); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: SmallInt); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: LongInt); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Single); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Double); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt;
  var V: Currency); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt;
  var V: TDateTime); overload;
procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: string); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Byte); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Boolean); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: SmallInt); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: LongInt); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Single); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Double); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Currency); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt; V: TDateTime); overload;
procedure VBPut(FileNum: Integer; RecNum: LongInt;
  const V: string); overload;
/// Get/Put of raw bytes (records): Size bytes at Buffer.
procedure VBGetBytes(FileNum: Integer; RecNum: LongInt; var Buffer;
  Size: LongInt);
procedure VBPutBytes(FileNum: Integer; RecNum: LongInt; const Buffer;
  Size: LongInt);
/// Kill Pattern: deletes the matching files; none raises 53.
procedure VBKill(const Pattern: string);
/// Dir(Pattern[, Attributes]): the first matching name (no path), "" when
/// none; Dir() the next one.
function VBDir(const Pattern: string; Attributes: Integer = vbNormal): string;
  overload;
function VBDir: string; overload;
procedure VBMkDir(const Path: string);
procedure VBRmDir(const Path: string);
procedure VBChDir(const Path: string);
procedure VBChDrive(const Drive: string);
function VBCurDir(const Drive: string = ''): string;
procedure VBFileCopy(const Source, Dest: string);
/// Name OldPath As NewPath.
procedure VBName(const OldPath, NewPath: string);
function VBFileLen(const Path: string): LongInt;
function VBFileDateTime(const Path: string): TDateTime;
function VBGetAttr(const Path: string): Integer;
procedure VBSetAttr(const Path: string; Attributes: Integer);

implementation

constructor EVBError.CreateVB(ANumber: LongInt; const ASource, ADescription: string);
begin
  inherited Create(ADescription);
  FNumber := ANumber;
  FSource := ASource;
end;

procedure TVBErrObject.SetNumber(Value: LongInt);
begin
end;

procedure TVBErrObject.&Raise(ANumber: LongInt; const ASource: string; const ADescription: string);
begin
end;

procedure TVBErrObject.RaiseError(ANumber: LongInt; const ASource: string; const ADescription: string);
begin
end;

procedure TVBErrObject.Clear;
begin
end;

function Err: TVBErrObject;
begin
end;

procedure VBRaiseError(Number: LongInt; const Source: string = '';
  const Description: string = '');
begin
end;

procedure VBSetErr(E: Exception);
begin
end;

function VBErrNumberOf(E: Exception): LongInt;
begin
end;

function VBErrorText(Number: LongInt): string;
begin
end;

function VBError(Number: LongInt): string;
begin
end;

function VBError: string;
begin
end;

function VBErl: LongInt;
begin
end;

procedure VBRunMain(Proc: TProcedure);
begin
end;

procedure VBEnd;
begin
end;

function VBLen(const S: string): LongInt;
begin
end;

function VBLen(const V: Variant): LongInt;
begin
end;

function VBMid(const S: string; Start: LongInt): string;
begin
end;

function VBMid(const S: string; Start, Length: LongInt): string;
begin
end;

function VBLeft(const S: string; Length: LongInt): string;
begin
end;

function VBRight(const S: string; Length: LongInt): string;
begin
end;

function VBInStr(const S1, S2: string): LongInt;
begin
end;

function VBInStr(Start: LongInt; const S1, S2: string;
  Compare: Integer = vbBinaryCompare): LongInt;
begin
end;

function VBInStrRev(const S, Find: string; Start: LongInt = -1;
  Compare: Integer = vbBinaryCompare): LongInt;
begin
end;

function VBReplace(const S, Find, Replacement: string; Start: LongInt = 1;
  Count: LongInt = -1; Compare: Integer = vbBinaryCompare): string;
begin
end;

function VBSplit(const S: string; const Delimiter: string = ' ';
  Limit: LongInt = -1; Compare: Integer = vbBinaryCompare): TVBStringArray;
begin
end;

function VBJoin(const A: array of string;
  const Delimiter: string = ' '): string;
begin
end;

function VBJoin(const A: Variant; const Delimiter: string = ' '): string;
begin
end;

function VBFilter(const A: array of string; const Match: string;
  Include: Boolean = True; Compare: Integer = vbBinaryCompare): TVBStringArray;
begin
end;

function VBUCase(const S: string): string;
begin
end;

function VBLCase(const S: string): string;
begin
end;

function VBTrim(const S: string): string;
begin
end;

function VBLTrim(const S: string): string;
begin
end;

function VBRTrim(const S: string): string;
begin
end;

function VBSpace(N: LongInt): string;
begin
end;

function VBString(N: LongInt; const Ch: string): string;
begin
end;

function VBString(N: LongInt; Code: LongInt): string;
begin
end;

function VBStrReverse(const S: string): string;
begin
end;

function VBStrComp(const A, B: string;
  Compare: Integer = vbBinaryCompare): Integer;
begin
end;

function VBStrConv(const S: string; Conversion: Integer): string;
begin
end;

function VBAsc(const S: string): Integer;
begin
end;

function VBAscW(const S: string): Integer;
begin
end;

function VBChr(Code: LongInt): string;
begin
end;

function VBChrW(Code: LongInt): string;
begin
end;

function VBHex(const V: Variant): string;
begin
end;

function VBOct(const V: Variant): string;
begin
end;

function VBStr(const V: Variant): string;
begin
end;

function VBVal(const S: string): Double;
begin
end;

function VBCStr(const V: Variant): string;
begin
end;

function VBFormat(const V: Variant; const Fmt: string = '';
  FirstDayOfWeek: Integer = vbSunday;
  FirstWeekOfYear: Integer = vbFirstJan1): string;
begin
end;

function VBFormatNumber(const V: Variant; NumDigitsAfterDecimal: LongInt = -1;
  IncludeLeadingDigit: Integer = vbUseDefault;
  UseParensForNegativeNumbers: Integer = vbUseDefault;
  GroupDigits: Integer = vbUseDefault): string;
begin
end;

function VBFormatCurrency(const V: Variant;
  NumDigitsAfterDecimal: LongInt = -1;
  IncludeLeadingDigit: Integer = vbUseDefault;
  UseParensForNegativeNumbers: Integer = vbUseDefault;
  GroupDigits: Integer = vbUseDefault): string;
begin
end;

function VBFormatPercent(const V: Variant; NumDigitsAfterDecimal: LongInt = -1;
  IncludeLeadingDigit: Integer = vbUseDefault;
  UseParensForNegativeNumbers: Integer = vbUseDefault;
  GroupDigits: Integer = vbUseDefault): string;
begin
end;

function VBFormatDateTime(const V: Variant;
  NamedFormat: Integer = vbGeneralDate): string;
begin
end;

procedure VBLSet(var S: string; const Value: string);
begin
end;

procedure VBRSet(var S: string; const Value: string);
begin
end;

procedure VBMidAssign(var S: string; Start, Len: LongInt;
  const Value: string);
begin
end;

procedure VBMidAssign(var S: string; Start: LongInt;
  const Value: string);
begin
end;

function VBLike(const S, Pattern: string): Boolean;
begin
end;

function VBLikeText(const S, Pattern: string): Boolean;
begin
end;

function VBFixStr(const S: string; N: LongInt): string;
begin
end;

function VBCInt(D: Double): SmallInt;
begin
end;

function VBCInt(const V: Variant): SmallInt;
begin
end;

function VBCLng(D: Double): LongInt;
begin
end;

function VBCLng(const V: Variant): LongInt;
begin
end;

function VBCByte(D: Double): Byte;
begin
end;

function VBCByte(const V: Variant): Byte;
begin
end;

function VBCDbl(const V: Variant): Double;
begin
end;

function VBCSng(const V: Variant): Single;
begin
end;

function VBCCur(const V: Variant): Currency;
begin
end;

function VBCDec(const V: Variant): Variant;
begin
end;

function VBCBool(const V: Variant): Boolean;
begin
end;

function VBCDate(const V: Variant): TDateTime;
begin
end;

function VBCVar(const V: Variant): Variant;
begin
end;

function VBInt(D: Double): Double;
begin
end;

function VBFix(D: Double): Double;
begin
end;

function VBRound(D: Double; Digits: LongInt = 0): Double;
begin
end;

function VBAbs(N: LongInt): LongInt;
begin
end;

function VBAbs(D: Double): Double;
begin
end;

function VBSgn(D: Double): Integer;
begin
end;

function VBSqr(D: Double): Double;
begin
end;

function VBAtn(D: Double): Double;
begin
end;

function VBSin(D: Double): Double;
begin
end;

function VBCos(D: Double): Double;
begin
end;

function VBTan(D: Double): Double;
begin
end;

function VBLog(D: Double): Double;
begin
end;

function VBExp(D: Double): Double;
begin
end;

function VBRnd: Single;
begin
end;

function VBRnd(N: Single): Single;
begin
end;

procedure VBRandomize;
begin
end;

procedure VBRandomize(N: Double);
begin
end;

function VBTimer: Single;
begin
end;

function VBIntDiv(A, B: Double): LongInt;
begin
end;

function VBMod(A, B: Double): LongInt;
begin
end;

function VBPow(A, B: Double): Double;
begin
end;

function VBRGB(Red, Green, Blue: LongInt): LongInt;
begin
end;

function VBQBColor(Color: Integer): LongInt;
begin
end;

function VBNow: TDateTime;
begin
end;

function VBDate: TDateTime;
begin
end;

function VBTime: TDateTime;
begin
end;

function VBDateStr: string;
begin
end;

function VBTimeStr: string;
begin
end;

function VBDateAdd(const Interval: string; Number: Double;
  const D: Variant): TDateTime;
begin
end;

function VBDateDiff(const Interval: string; const D1, D2: Variant;
  FirstDayOfWeek: Integer = vbSunday;
  FirstWeekOfYear: Integer = vbFirstJan1): LongInt;
begin
end;

function VBDatePart(const Interval: string; const D: Variant;
  FirstDayOfWeek: Integer = vbSunday;
  FirstWeekOfYear: Integer = vbFirstJan1): LongInt;
begin
end;

function VBDateSerial(Year, Month, Day: LongInt): TDateTime;
begin
end;

function VBTimeSerial(Hour, Minute, Second: LongInt): TDateTime;
begin
end;

function VBDateValue(const V: Variant): TDateTime;
begin
end;

function VBTimeValue(const V: Variant): TDateTime;
begin
end;

function VBYear(const D: Variant): Integer;
begin
end;

function VBMonth(const D: Variant): Integer;
begin
end;

function VBDay(const D: Variant): Integer;
begin
end;

function VBWeekday(const D: Variant;
  FirstDayOfWeek: Integer = vbSunday): Integer;
begin
end;

function VBHour(const D: Variant): Integer;
begin
end;

function VBMinute(const D: Variant): Integer;
begin
end;

function VBSecond(const D: Variant): Integer;
begin
end;

function VBMonthName(Month: LongInt; Abbreviate: Boolean = False): string;
begin
end;

function VBWeekdayName(Weekday: LongInt; Abbreviate: Boolean = False;
  FirstDayOfWeek: Integer = vbSunday): string;
begin
end;

function VBArray(const Items: array of Variant): Variant;
begin
end;

function VBStrArrayToVar(const A: array of string): Variant;
begin
end;

function VBIsArray(const V: Variant): Boolean;
begin
end;

function VBLBound(const A: Variant; Dimension: Integer = 1): LongInt;
begin
end;

function VBUBound(const A: Variant; Dimension: Integer = 1): LongInt;
begin
end;

procedure VBErase(var A: Variant);
begin
end;

function VBIsNumeric(const V: Variant): Boolean;
begin
end;

function VBIsEmpty(const V: Variant): Boolean;
begin
end;

function VBIsNull(const V: Variant): Boolean;
begin
end;

function VBIsDate(const V: Variant): Boolean;
begin
end;

function VBMissing: Variant;
begin
end;

function VBIsMissing(const V: Variant): Boolean;
begin
end;

function VBIsObject(const V: Variant): Boolean;
begin
end;

function VBIsError(const V: Variant): Boolean;
begin
end;

function VBTypeName(const V: Variant): string;
begin
end;

function VBVarType(const V: Variant): Integer;
begin
end;

function VBIIf(Condition: Boolean; const TruePart, FalsePart: Variant): Variant;
begin
end;

function VBChoose(Index: Double; const Items: array of Variant): Variant;
begin
end;

function VBSwitch(const Pairs: array of Variant): Variant;
begin
end;

procedure VBDebugPrint(const Items: array of Variant; const Seps: string);
begin
end;

function VBSpc(N: LongInt): Variant;
begin
end;

function VBPrintTab(Column: LongInt): Variant;
begin
end;

function VBPrintTab: Variant;
begin
end;

function VBMsgBox(const Prompt: Variant; Buttons: LongInt = vbOKOnly;
  const Title: string = ''): LongInt;
begin
end;

function VBInputBox(const Prompt: Variant; const Title: string = '';
  const Default: string = ''; XPos: LongInt = -1;
  YPos: LongInt = -1): string;
begin
end;

function VBCommand: string;
begin
end;

function VBEnviron(const Name: string): string;
begin
end;

function VBEnviron(Index: LongInt): string;
begin
end;

function VBDoEvents: Integer;
begin
end;

procedure VBBeep;
begin
end;

function VBAppPath: string;
begin
end;

function VBAppEXEName: string;
begin
end;

function VBFreeFile(RangeNumber: Integer = 0): Integer;
begin
end;

procedure VBOpen(FileNum: Integer; const Path: string; Mode: Integer;
  Access: Integer = vbAccessDefault; Lock: Integer = vbLockDefault;
  RecLen: LongInt = -1);
begin
end;

procedure VBClose(const FileNums: array of Integer);
begin
end;

procedure VBReset;
begin
end;

procedure VBPrintFile(FileNum: Integer; const Items: array of Variant;
  const Seps: string);
begin
end;

procedure VBWriteFile(FileNum: Integer; const Items: array of Variant);
begin
end;

function VBInputItem(FileNum: Integer): Variant;
begin
end;

function VBInputString(FileNum: Integer): string;
begin
end;

function VBLineInput(FileNum: Integer): string;
begin
end;

function VBInput(Count: LongInt; FileNum: Integer): string;
begin
end;

function VBEOF(FileNum: Integer): Boolean;
begin
end;

function VBLOF(FileNum: Integer): LongInt;
begin
end;

function VBLoc(FileNum: Integer): LongInt;
begin
end;

function VBSeek(FileNum: Integer): LongInt;
begin
end;

procedure VBSeek(FileNum: Integer; Position: LongInt);
begin
end;

function VBFileAttr(FileNum: Integer; ReturnType: Integer = 1): LongInt;
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Byte);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Boolean);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: SmallInt);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: LongInt);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Single);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Double);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt;
  var V: Currency);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt;
  var V: TDateTime);
begin
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: string);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Byte);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Boolean);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: SmallInt);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: LongInt);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Single);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Double);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Currency);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: TDateTime);
begin
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt;
  const V: string);
begin
end;

procedure VBGetBytes(FileNum: Integer; RecNum: LongInt; var Buffer;
  Size: LongInt);
begin
end;

procedure VBPutBytes(FileNum: Integer; RecNum: LongInt; const Buffer;
  Size: LongInt);
begin
end;

procedure VBKill(const Pattern: string);
begin
end;

function VBDir(const Pattern: string; Attributes: Integer = vbNormal): string;
begin
end;

function VBDir: string;
begin
end;

procedure VBMkDir(const Path: string);
begin
end;

procedure VBRmDir(const Path: string);
begin
end;

procedure VBChDir(const Path: string);
begin
end;

procedure VBChDrive(const Drive: string);
begin
end;

function VBCurDir(const Drive: string = ''): string;
begin
end;

procedure VBFileCopy(const Source, Dest: string);
begin
end;

procedure VBName(const OldPath, NewPath: string);
begin
end;

function VBFileLen(const Path: string): LongInt;
begin
end;

function VBFileDateTime(const Path: string): TDateTime;
begin
end;

function VBGetAttr(const Path: string): Integer;
begin
end;

procedure VBSetAttr(const Path: string; Attributes: Integer);
begin
end;

end.
