{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$IFDEF FPC}{$WARN 4104 OFF}{$WARN 4105 OFF}{$ENDIF}
{$WARN SYMBOL_PLATFORM OFF}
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
  and CR. Console output (Debug.Print, MsgBox's default) is UTF-8, and
  stdin is read as UTF-8, whatever the locale.

  Format, CStr of dates and CDate follow VB with en-US settings ("$",
  m/d/yyyy, "." and ","). FPC keeps a Single put in a Variant as a Double:
  VBSingleVar gives a true Single Variant. Under FPC, file names outside
  the system code page are not supported (its file routines take
  AnsiStrings). }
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
  { Named dynamic array types: Delphi assigns dynamic arrays only between
    variables of the same named type. }
  TVBStringArray = array of string;
  TVBIntegerArray = array of SmallInt;
  TVBLongArray = array of LongInt;
  TVBSingleArray = array of Single;
  TVBDoubleArray = array of Double;
  TVBCurrencyArray = array of Currency;
  TVBByteArray = array of Byte;
  TVBBooleanArray = array of Boolean;
  TVBDateArray = array of TDateTime;
  TVBVariantArray = array of Variant;

  { A VB run-time error. Raised by VBRaiseError and Err.Raise. }
  EVBError = class(Exception)
  private
    FNumber: LongInt;
    FSource: string;
    FDescription: string;
  public
    constructor CreateVB(ANumber: LongInt; const ASource, ADescription: string);
    property Number: LongInt read FNumber write FNumber;
    property Source: string read FSource write FSource;
    /// The description as given (Message may lose characters on FPC).
    property Description: string read FDescription write FDescription;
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
  /// Called by VBMsgBox (Title is never empty there). The default writes
  /// the prompt line to stdout and returns vbOK, whatever the buttons.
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
/// Erl: the last line number passed before the error in Err (0 when the
/// procedure that trapped it has no numbered lines).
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
/// LenB: the length in bytes (two per UTF-16 code unit).
function VBLenB(const S: string): LongInt;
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
function VBJoin(const A: TVBStringArray;
  const Delimiter: string = ' '): string; overload;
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
/// StrConv with vbUpperCase, vbLowerCase, vbProperCase, vbFromUnicode (the
/// Windows-1252 bytes packed two per code unit) and vbUnicode (each byte a
/// character); others unchanged.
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
/// The Int64 overloads take integer arguments (no rounding, only the range
/// check), so VBCInt(I + 1) gives VB's Overflow for Integer arithmetic that
/// leaves the Integer range, where Pascal would compute in 32 bits.
function VBCInt(D: Double): SmallInt; overload;
function VBCInt(N: Int64): SmallInt; overload;
function VBCInt(const V: Variant): SmallInt; overload;
function VBCLng(D: Double): LongInt; overload;
function VBCLng(N: Int64): LongInt; overload;
function VBCLng(const V: Variant): LongInt; overload;
function VBCByte(D: Double): Byte; overload;
function VBCByte(N: Int64): Byte; overload;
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
/// A Single as a Variant of VB's Single type. FPC stores a Single put in a
/// Variant (or in an array of Variant) as a Double, which CStr and Print
/// would then show with 15 digits (0.100000001490116 for 0.1); wrapping
/// Single values with VBSingleVar keeps VB's 7 digits.
function VBSingleVar(S: Single): Variant;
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
/// Array(...) under Option Base Base: the lower bound is Base.
function VBArrayBase(Base: Integer; const Items: array of Variant): Variant;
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
/// CVErr(N): an error value (VarType vbTypeError) holding N.
function VBCVErr(Number: LongInt): Variant;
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

{ ---- Variant arithmetic (when an operand is a Variant) ---- }

const
  /// VBVarCompare's result when an operand is Null (VB's comparison is Null
  /// then, which If takes as False; "= 0" and "< 0" are False for it).
  vbCompareNull = 2;

/// A + B with VB's rules: Null gives Null; Empty is 0 beside a number and
/// "" beside a string; two strings concatenate; a string beside a number
/// must be numeric (else 13); the result takes the wider type (Byte,
/// Integer, Long, Single, Double, Currency, Date) and an Integer that
/// overflows becomes a Long, a Long a Double.
function VBVarAdd(const A, B: Variant): Variant;
/// A & B when an operand may be Null: Null counts as "" unless both are
/// Null (then Null); everything else goes through CStr.
function VBConcat(const A, B: Variant): Variant;
/// The text & takes from one operand: CStr's, but "" for Null.
function VBConcatText(const V: Variant): string;
/// A - B: as VBVarAdd, strings taken as numbers; Date - Date is a Double.
function VBVarSub(const A, B: Variant): Variant;
function VBVarMul(const A, B: Variant): Variant;
/// A / B: a Double (Null with Null); B = 0 raises 11 (0 / 0 raises 6).
function VBVarDiv(const A, B: Variant): Variant;
/// -A: Empty gives Integer 0, -(-32768) a Long.
function VBVarNeg(const A: Variant): Variant;
/// Compares as VB compares two Variants: -1, 0 or 1 (vbCompareNull for
/// Null). Empty is 0 or ""; numbers numerically; strings by Compare; a
/// number and a numeric string as numbers, else the number is less.
function VBVarCompare(const A, B: Variant;
  Compare: Integer = vbBinaryCompare): Integer;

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

{ ---- App: the project's version and names, set by the program file ---- }

var
  /// App.Major, App.Minor, App.Revision: MajorVer, MinorVer and
  /// RevisionVer of the project file.
  VBAppMajor: SmallInt = 0;
  VBAppMinor: SmallInt = 0;
  VBAppRevision: SmallInt = 0;
  /// App.CompanyName, App.ProductName, ...: the project file's
  /// VersionCompanyName, VersionProductName, ...
  VBAppCompanyName: string = '';
  VBAppProductName: string = '';
  VBAppFileDescription: string = '';
  VBAppLegalCopyright: string = '';
  VBAppLegalTrademarks: string = '';
  VBAppComments: string = '';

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
/// A user-defined type field by field: VBRecordBegin moves to the record
/// (Random) or byte (Binary); the VBGet/VBPut calls up to VBRecordEnd then
/// follow each other inside it (their RecNum is ignored, variable-length
/// strings take a 2-byte length as VB writes them in records), and
/// VBRecordEnd moves to the next record (59 when the fields exceeded Len).
procedure VBRecordBegin(FileNum: Integer; RecNum: LongInt);
procedure VBRecordEnd(FileNum: Integer);
/// Get/Put of a String * N (a fixed-length string or field): N bytes, no
/// length; Put pads with spaces or cuts.
procedure VBGetFixed(FileNum: Integer; RecNum: LongInt; var V: string;
  N: LongInt);
procedure VBPutFixed(FileNum: Integer; RecNum: LongInt; const V: string;
  N: LongInt);
/// Get/Put of raw bytes: Size bytes at Buffer. Only for data without
/// strings, dynamic arrays or Variants (use the field-wise calls for
/// those).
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

{ ---- For VBForms (form units): Print on a form ---- }

/// The text of a print list as Debug.Print writes it, from column Column
/// (updated); a line that ends gets #10.
function VBPrintListText(const Items: array of Variant; const Seps: string;
  var Column: LongInt): string;

var
  /// Called by VBDoEvents when set: VBForms lets the library handle the
  /// pending messages there, as VB's DoEvents does.
  VBDoEventsHook: procedure;

// ---- Class modules: the base of every VB object, object identity, the
// type name of an object, QueryInterface for Set, event handler lists.
type
  /// What every object of a project class answers: its VB class name.
  IVBObject = interface
    ['{6F1C2A3E-5B0D-4C1E-9A7F-3D2B8E4C1A03}']
    function VBClassName: string;
    /// A late-bound use of member Name (any case): CallType is vbCallGet,
    /// vbCallLet, vbCallSet or vbCallMethod (Get or Method for a call in
    /// an expression); for Let and Set the value is the last argument.
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant;
  end;

  /// The base class of the project's classes: reference counted, so that
  /// the object is freed (and Class_Terminate runs) when the last
  /// reference to it goes, as in VB.
  TVBObject = class(TInterfacedObject, IVBObject)
  private
    FVBDestroying: Boolean;
  public
    /// Marks the object as being freed, before its destructor runs.
    procedure BeforeDestruction; override;
    /// A counted reference to the object that a method holds while it
    /// runs: VB keeps the caller's reference for the call, so a method that
    /// lets go of the last other reference to its object (removes it from
    /// a collection, clears the variable it was called through) goes on
    /// with a live object, and Class_Terminate runs when it returns. nil
    /// while the object is being freed (a method that Class_Terminate
    /// calls), so that the object is not freed twice.
    function VBHoldSelf: IInterface;
    /// The class's VB name: its Pascal name without the leading T.
    function VBClassName: string; virtual;
    /// Each class answers for its public members; this raises error 438
    /// (Object doesn't support this property or method).
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; virtual;
  end;

const
  // VB's VbCallType (vbMethod, vbGet, vbLet, vbSet: VBGet is Get #'s).
  vbCallMethod = 1;
  vbCallGet = 2;
  vbCallLet = 4;
  vbCallSet = 8;

/// obj.Name(Args) where obj is a Variant or Object: error 91 for Nothing,
/// 424 for no object.
function VBLate(const Obj: Variant; const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
/// Argument I of a late-bound call (from 0), VBMissing when not given.
function VBArgOf(const Args: array of Variant; I: Integer): Variant;

/// A Is B: the same object (or both Nothing).
function VBIs(const A, B: IInterface): Boolean;
/// TypeName of an object reference: its class name, "Nothing" for nil.
function VBObjectTypeName(const A: IInterface): string;
/// Set Dest = Src where Dest is declared with another interface: Dest gets
/// Src's IID interface, nil for Nothing; error 13 (Type mismatch) when the
/// object has no such interface. A statement, so that no temporary
/// reference outlives it.
procedure VBSetQuery(var Dest; const Src: IInterface; const IID: TGUID);
/// Set V = Obj for a Variant or Object variable V: a statement, as
/// VBSetQuery is.
procedure VBSetVariantObject(var V: Variant; const Obj: IInterface);
/// Set Dest = V for a Variant V holding an object or Nothing (Empty).
procedure VBSetQueryVariant(var Dest; const V: Variant; const IID: TGUID);
/// True when two event handlers are the same method of the same object.
function VBSameMethod(const A, B: TMethod): Boolean;
/// Registers a unit's procedure that releases its object variables. VB
/// frees them when Sub Main has returned, and their Class_Terminate may
/// still print: unit finalization is too late for that.
procedure VBAddEndRelease(Proc: TProcedure);
/// Runs the registered procedures in order (VBRunMain does, after Sub
/// Main).
procedure VBReleaseModuleObjects;

type
  /// VB's Collection: items (objects are held, so counted) by position
  /// from 1 or by a key that ignores letter case.
  IVBCollection = interface
    ['{6F1C2A3E-5B0D-4C1E-9A7F-3D2B8E4C1A02}']
    /// Key, Before and After may be VBMissing. Error 457 for a key the
    /// collection has, 5 for Before and After both given, 9 or 5 for
    /// where one of them points to no item.
    procedure Add(const Item: Variant; const Key: Variant;
      const Before: Variant; const After: Variant);
    function Count: LongInt;
    /// By position (error 9 outside 1..Count) or key (error 5 unknown).
    function Item(const Index: Variant): Variant;
    procedure Remove(const Index: Variant);
    /// [_NewEnum]: the collection itself, for a class's NewEnum that For
    /// Each walks with Count and Item.
    function _NewEnum: Variant;
  end;

  TVBCollectionEntry = record
    Value: Variant;
    Key: string;  // upper case
    HasKey: Boolean;
  end;

  TVBCollection = class(TVBObject, IVBCollection)
  private
    FItems: array of TVBCollectionEntry;
    function IndexOf(const Index: Variant): Integer;
  public
    /// Dim c As New Collection: made on first use.
    class procedure Auto(var Ref: IVBCollection); static;
    function VBClassName: string; override;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Add(const Item: Variant; const Key: Variant;
      const Before: Variant; const After: Variant);
    function Count: LongInt;
    function Item(const Index: Variant): Variant;
    procedure Remove(const Index: Variant);
    function _NewEnum: Variant;
  end;

{ ---- Error scopes: On Error GoTo anywhere, Resume, Erl, GoSub ---- }

type
  /// The error-handling state of one running procedure (a local record).
  TVBErrScope = record
    /// 0: errors go to the caller; -1: On Error Resume Next; N > 0: the
    /// procedure's N-th handler label is on.
    Mode: LongInt;
    /// An error is being handled: until Resume (or On Error GoTo -1) a new
    /// error goes to the caller, whatever the Mode.
    Handling: Boolean;
    /// Set by VBTrap when the generated code must jump to the handler.
    Jump: Boolean;
    /// The number of the statement that failed, for Resume and Resume Next.
    At: LongInt;
    /// The last line number passed, for Erl.
    Line: LongInt;
  end;
  /// The return points of pending GoSubs, innermost last.
  TVBGoSubStack = array of LongInt;

/// Starts a procedure's scope: no handler, nothing being handled.
procedure VBErrInit(var S: TVBErrScope);
/// Called from the except part of a statement numbered At: False when the
/// error is not trapped here (the caller raises it again, to its own
/// caller); else stores it in Err (and Erl) and, in GoTo mode, marks the
/// scope as handling with Jump set.
function VBTrap(E: Exception; var S: TVBErrScope; At: LongInt): Boolean;
/// On Error GoTo Label (Mode > 0), Resume Next (-1), GoTo 0 (0); every
/// On Error statement clears Err.
procedure VBOnError(var S: TVBErrScope; Mode: LongInt);
/// On Error GoTo -1: the error being handled is over (Err cleared), so that
/// the handler may trap a new one.
procedure VBOnErrorReset(var S: TVBErrScope);
/// Any form of Resume: clears Err and ends the handling; raises error 20
/// (Resume without error) when no error is being handled.
procedure VBResume(var S: TVBErrScope);
/// End Sub reached while handling an error clears Err, as Exit Sub does.
procedure VBErrLeave(var S: TVBErrScope);
/// GoSub: remembers the return point.
procedure VBGoSub(var Stack: TVBGoSubStack; Point: LongInt);
/// Return: the latest return point, removed; error 3 (Return without
/// GoSub) when there is none.
function VBReturn(var Stack: TVBGoSubStack): LongInt;
{ ---- Byte strings and addresses (LenB's companions, StrConv's byte forms,
  byte arrays and strings, StrPtr, ObjPtr) ----
  A VB string is a run of bytes, two per UTF-16 code unit, low byte first;
  the B functions count and cut those bytes. A Pascal string holds whole
  code units, so a result with an odd number of bytes gets a last unit whose
  high byte is 0 (LenB then counts one byte more than VB). "ANSI" is
  Windows-1252, as for text files: a character it lacks becomes '?'. }

/// The bytes of S (b() = s): two per code unit, low byte first.
function VBStrToBytes(const S: string): TVBByteArray;
/// The string of the bytes B (s = b()): two bytes a code unit, low byte
/// first; an odd last byte fills the low half of a last unit.
function VBBytesToStr(const B: array of Byte): string;
/// StrConv(S, vbFromUnicode) as a byte array: one Windows-1252 byte per
/// character, exactly Len(S) bytes.
function VBAnsiBytes(const S: string): TVBByteArray;
/// StrConv(B, vbUnicode) of a byte array: one character per byte.
function VBAnsiToStr(const B: array of Byte): string;
/// MidB/LeftB/RightB: bytes Start.. of S (1-based); Start < 1 or a
/// negative Length raises 5; past the end gives "".
function VBMidB(const S: string; Start: LongInt): string; overload;
function VBMidB(const S: string; Start, Length: LongInt): string; overload;
function VBLeftB(const S: string; Length: LongInt): string;
function VBRightB(const S: string; Length: LongInt): string;
/// AscB: the first byte of S; "" raises 5.
function VBAscB(const S: string): Integer;
/// ChrB: a one-byte string (a code unit holding Code); 0..255, else 5.
function VBChrB(Code: LongInt): string;
/// InStrB([Start,] S1, S2): the 1-based byte position of S2 in S1 (it may
/// start in the middle of a character, as in VB), 0 when absent; S2 = ""
/// gives Start when Start <= LenB(S1); Start < 1 raises 5.
function VBInStrB(const S1, S2: string): LongInt; overload;
function VBInStrB(Start: LongInt; const S1, S2: string): LongInt; overload;
/// Gives the elements of A (an array of String * N) that are not N long, as
/// Dim, Erase and ReDim make them, N Chr(0); the others keep their text.
procedure VBFixedInit(var A: array of string; N: LongInt);
/// CopyMemory ByVal S, Source, Count: VB passes a String given ByVal to a
/// Declare as a copy in ANSI and takes it back after the call, so the
/// Count bytes at Source land on S's ANSI bytes (never past them).
procedure VBMoveToAnsi(var S: string; const Source; Count: LongInt);
/// CopyMemory Dest, ByVal S, Count: the bytes of S's ANSI copy (with its
/// terminating 0) to Dest, Count of them at most.
procedure VBMoveFromAnsi(const S: string; var Dest; Count: LongInt);
/// StrPtr: the address of S's characters; 0 for "" (VB's vbNullString).
/// Write through it only into a string the program made itself (Space$,
/// String$), which no other variable shares.
function VBStrPtr(const S: string): NativeInt;
/// ObjPtr: the address of the object a Variant holds, 0 for Nothing.
function VBObjPtr(const V: Variant): NativeInt; overload;
function VBObjPtr(O: TObject): NativeInt; overload;
{ ---- Declare (DLL and shared-library routines) ---- }

/// The pointer-sized value a ByVal As Any parameter of a Declare gets: a
/// String is converted to a C string kept in Buffer (it must live until
/// the call returns) and passed as its address, Empty and Null as 0, a
/// number as its value (ByVal 0& is a null pointer).
function VBAnyValue(const Value: Variant; var Buffer: AnsiString): NativeInt;
/// VBAnyValue as a pointer, for ByVal written at the call to a ByRef As
/// Any parameter. A String's C string lives in one of 16 buffers used in
/// turn, so it outlasts the call it is made for.
function VBAnyPointer(const Value: Variant): Pointer;

var
  /// What a call passes for vbNullString to a Declare's String parameter,
  /// so that the API gets a null pointer as in VB (never assigned).
  VBNullStringArg: string;

implementation

const
  { Print's comma moves to the next zone of 14 columns. }
  PrintZoneWidth = 14;
  { Markers that VBSpc and VBPrintTab put in a print list: varError values
    with codes no VB error uses. }
  SpcMarker = $40000000;
  TabMarker = $20000000;
  MarkerMask = $60000000;
  { The error code VB gives an omitted Optional Variant (DISP_E_PARAMNOTFOUND). }
  MissingCode = LongInt($80020004);
  MaxFileNumber = 511;
  { varQWord in FPC, varUInt64 in Delphi. }
  VarUInt64Code = $0015;
  SecondsPerDay = 86400;

  { Windows-1252 bytes $80..$9F; the five unused ones map to themselves. }
  Cp1252High: array[$80..$9F] of Word = (
    $20AC, $0081, $201A, $0192, $201E, $2026, $2020, $2021,
    $02C6, $2030, $0160, $2039, $0152, $008D, $017D, $008F,
    $0090, $2018, $2019, $201C, $201D, $2022, $2013, $2014,
    $02DC, $2122, $0161, $203A, $0153, $009D, $017E, $0178);

  EnMonthNames: array[1..12] of string = ('January', 'February', 'March',
    'April', 'May', 'June', 'July', 'August', 'September', 'October',
    'November', 'December');
  EnDayNames: array[1..7] of string = ('Sunday', 'Monday', 'Tuesday',
    'Wednesday', 'Thursday', 'Friday', 'Saturday');

type
  { FPC's TStringBuilder builds AnsiStrings. }
  TVBStringBuilder = {$IFDEF FPC}TUnicodeStringBuilder{$ELSE}TStringBuilder{$ENDIF};

  TVBFile = class
  public
    Stream: TFileStream;
    Mode: Integer;
    RecLen: LongInt;
    Column: LongInt;
    { Input mode reads through a buffer; BufStart is the file offset of
      Buf[0]. }
    Buf: array of Byte;
    BufStart: Int64;
    BufLen: LongInt;
    BufPos: LongInt;
    { Binary and Random: the last Get could not read a whole value. }
    ShortRead: Boolean;
    { Between VBRecordBegin and VBRecordEnd: where the record started. }
    InRecord: Boolean;
    RecordStart: Int64;
    destructor Destroy; override;
    function Position: Int64;
    function AtEnd: Boolean;
    function PeekByte(out B: Byte): Boolean;
    function ReadByte(out B: Byte): Boolean;
    procedure WriteText(const S: string);
  end;

var
  GErr: TVBErrObject = nil;
  { Erl: the line number where the error in Err was trapped. }
  GErl: LongInt = 0;
  GFiles: array[1..MaxFileNumber] of TVBFile;
  GDebugColumn: LongInt = 0;
  { VB's Rnd state: 24 bits, 327680 when a program starts. }
  GRndSeed: LongWord = 327680;
  GRndLast: LongWord = 327680;
  GDirActive: Boolean = False;
  GDirSearch: TSearchRec;
  GDirAttributes: Integer = 0;
  GInvariant: TFormatSettings;

{ A string Variant as a string. FPC's VarToStr goes through an AnsiString
  and loses characters outside the system code page. }
function VStr(const V: Variant): string;
begin
  if VarIsNull(V) or VarIsEmpty(V) then
    Result := ''
  else
    Result := V;
end;

{ ---- Console ---- }

procedure WriteConsole(var F: Text; const S: string);
begin
{$IFDEF FPC}
  Write(F, UTF8Encode(S));
{$ELSE}
  Write(F, S);
{$ENDIF}
end;

{ ---- Errors ---- }

function VBErrorText(Number: LongInt): string;
begin
  case Number of
    3: Result := 'Return without GoSub';
    5: Result := 'Invalid procedure call or argument';
    6: Result := 'Overflow';
    7: Result := 'Out of memory';
    9: Result := 'Subscript out of range';
    10: Result := 'This array is fixed or temporarily locked';
    11: Result := 'Division by zero';
    13: Result := 'Type mismatch';
    14: Result := 'Out of string space';
    16: Result := 'Expression too complex';
    17: Result := 'Can''t perform requested operation';
    18: Result := 'User interrupt occurred';
    20: Result := 'Resume without error';
    28: Result := 'Out of stack space';
    35: Result := 'Sub or Function not defined';
    48: Result := 'Error in loading DLL';
    49: Result := 'Bad DLL calling convention';
    51: Result := 'Internal error';
    52: Result := 'Bad file name or number';
    53: Result := 'File not found';
    54: Result := 'Bad file mode';
    55: Result := 'File already open';
    57: Result := 'Device I/O error';
    58: Result := 'File already exists';
    59: Result := 'Bad record length';
    61: Result := 'Disk full';
    62: Result := 'Input past end of file';
    63: Result := 'Bad record number';
    67: Result := 'Too many files';
    68: Result := 'Device unavailable';
    70: Result := 'Permission denied';
    71: Result := 'Disk not ready';
    74: Result := 'Can''t rename with different drive';
    75: Result := 'Path/File access error';
    76: Result := 'Path not found';
    91: Result := 'Object variable or With block variable not set';
    92: Result := 'For loop not initialized';
    93: Result := 'Invalid pattern string';
    94: Result := 'Invalid use of Null';
    424: Result := 'Object required';
    429: Result := 'ActiveX component can''t create object';
    438: Result := 'Object doesn''t support this property or method';
    440: Result := 'Automation error';
    449: Result := 'Argument not optional';
    450: Result := 'Wrong number of arguments or invalid property assignment';
    453: Result := 'Specified DLL function not found';
    457: Result := 'This key is already associated with an element of this collection';
  else
    Result := 'Application-defined or object-defined error';
  end;
end;

constructor EVBError.CreateVB(ANumber: LongInt;
  const ASource, ADescription: string);
begin
  inherited Create(ADescription);
  FDescription := ADescription;
  FNumber := ANumber;
  FSource := ASource;
end;

procedure TVBErrObject.SetNumber(Value: LongInt);
begin
  FNumber := Value;
  if Value <> 0 then
    FDescription := VBErrorText(Value)
  else
    FDescription := '';
end;

procedure TVBErrObject.&Raise(ANumber: LongInt; const ASource: string;
  const ADescription: string);
begin
  VBRaiseError(ANumber, ASource, ADescription);
end;

procedure TVBErrObject.RaiseError(ANumber: LongInt; const ASource: string;
  const ADescription: string);
begin
  VBRaiseError(ANumber, ASource, ADescription);
end;

procedure TVBErrObject.Clear;
begin
  GErl := 0;
  FNumber := 0;
  FDescription := '';
  FSource := '';
end;

function Err: TVBErrObject;
begin
  if GErr = nil then
    GErr := TVBErrObject.Create;
  Result := GErr;
end;

procedure VBRaiseError(Number: LongInt; const Source: string;
  const Description: string);
var
  Src, Desc: string;
begin
  { Err.Raise 0 is itself an invalid call. }
  if Number = 0 then
    Number := 5;
  Src := Source;
  if Src = '' then
    Src := VBProjectName;
  Desc := Description;
  if Desc = '' then
    Desc := VBErrorText(Number);
  raise EVBError.CreateVB(Number, Src, Desc);
end;

procedure RaiseVB(Number: LongInt);
begin
  VBRaiseError(Number);
end;

function InOutNumber(Code: LongInt): LongInt;
begin
  case Code of
    2: Result := 53;
    3: Result := 76;
    4: Result := 67;
    5: Result := 75;
    6: Result := 52;
    100: Result := 62;
    101: Result := 61;
    102, 103: Result := 52;
    104, 105: Result := 54;
  else
    Result := 75;
  end;
end;

function VBErrNumberOf(E: Exception): LongInt;
var
  Name: string;
begin
  Name := E.ClassName;
  if E is EVBError then
    Result := EVBError(E).Number
  else if (E is EDivByZero) or (E is EZeroDivide) then
    Result := 11
  else if (E is EIntOverflow) or (E is EOverflow) or
    (Name = 'EVariantOverflowError') then
    Result := 6
  else if E is ERangeError then
    Result := 9
  else if (E is EConvertError) or (E is EVariantError) or
    (E is EInvalidCast) then
    Result := 13
  else if E is EInOutError then
    Result := InOutNumber(EInOutError(E).ErrorCode)
  else if E is EFOpenError then
    Result := 53
  else if E is EStreamError then
    Result := 75
  else if E is EOutOfMemory then
    Result := 7
  else if E is EStackOverflow then
    Result := 28
  else if E is EAccessViolation then
    Result := 91
  else
    Result := 5;
end;

procedure VBSetErr(E: Exception);
var
  Obj: TVBErrObject;
begin
  Obj := Err;
  GErl := 0;
  Obj.FNumber := VBErrNumberOf(E);
  if E is EVBError then
  begin
    Obj.FDescription := EVBError(E).Description;
    Obj.FSource := EVBError(E).Source;
  end
  else
  begin
    if (Obj.FNumber = 5) and (E.Message <> '') then
      Obj.FDescription := E.Message
    else
      Obj.FDescription := VBErrorText(Obj.FNumber);
    Obj.FSource := VBProjectName;
  end;
end;

function VBError(Number: LongInt): string;
begin
  if Number = 0 then
    Result := ''
  else
    Result := VBErrorText(Number);
end;

function VBError: string;
begin
  Result := Err.Description;
end;

function VBErl: LongInt;
begin
  Result := GErl;
end;

procedure CloseAllFiles;
var
  I: Integer;
begin
  for I := 1 to MaxFileNumber do
    if GFiles[I] <> nil then
    begin
      try
        GFiles[I].Free;
      except
      end;
      GFiles[I] := nil;
    end;
end;

procedure VBRunMain(Proc: TProcedure);
begin
  try
    Proc;
  except
    on E: Exception do
    begin
      VBSetErr(E);
      Flush(Output);
      WriteConsole(ErrOutput, 'Run-time error ''' + IntToStr(Err.Number) +
        ''':' + #10 + Err.Description + #10);
      Flush(ErrOutput);
      CloseAllFiles;
      Halt(1);
    end;
  end;
  VBReleaseModuleObjects;
  CloseAllFiles;
end;

procedure VBEnd;
begin
  CloseAllFiles;
  Flush(Output);
  Halt(0);
end;

{ ---- Windows-1252 ---- }

function AnsiByteOf(C: WideChar): Byte;
var
  B: Integer;
begin
  if (Ord(C) < $80) or ((Ord(C) >= $A0) and (Ord(C) <= $FF)) then
    Exit(Ord(C));
  for B := $80 to $9F do
    if Cp1252High[B] = Ord(C) then
      Exit(B);
  Result := Ord('?');
end;

function CharOfAnsi(B: Byte): WideChar;
begin
  if (B >= $80) and (B <= $9F) then
    Result := WideChar(Cp1252High[B])
  else
    Result := WideChar(B);
end;

{ ---- Rounding and decimal digits ---- }

{ Half to even, as VB's CInt, CLng, \ and Mod round: the nearer integer, and
  at exactly .5 the even one, so 2.5 -> 2 and 3.5 -> 4. }
function RoundHalfEven(D: Double): Double;
var
  F, Diff: Double;
begin
  F := Floor(D);
  Diff := D - F;
  if Diff > 0.5 then
    Result := F + 1
  else if Diff < 0.5 then
    Result := F
  else if Frac(F / 2) = 0 then
    Result := F
  else
    Result := F + 1;
end;

{ The decimal digits of Abs(D) rounded to Precision significant digits:
  Abs(D) = 0.D1D2D3... * 10^Exp10 with D1 <> '0', trailing zeros removed.
  D = 0 gives Digits = '' and Exp10 = 0. }
procedure DecimalDigits(D: Double; Precision: Integer; out Digits: string;
  out Exp10: Integer);
var
  S: string;
  P, Q: Integer;
begin
  Digits := '';
  Exp10 := 0;
  D := Abs(D);
  if (D = 0) or IsNan(D) or IsInfinite(D) then
    Exit;
  S := FloatToStrF(D, ffExponent, Precision, 0, GInvariant);
  P := Pos('E', S);
  if P > 0 then
  begin
    Exp10 := StrToIntDef(Copy(S, P + 1, 10), 0) + 1;
    S := Copy(S, 1, P - 1);
  end
  else
    Exp10 := 1;
  for Q := 1 to Length(S) do
    if (S[Q] >= '0') and (S[Q] <= '9') then
      Digits := Digits + S[Q];
  while (Length(Digits) > 0) and (Digits[1] = '0') do
  begin
    Delete(Digits, 1, 1);
    Dec(Exp10);
  end;
  while (Length(Digits) > 0) and (Digits[Length(Digits)] = '0') do
    Delete(Digits, Length(Digits), 1);
  if Digits = '' then
    Exp10 := 0;
end;

{ Rounds the decimal 0.Digits * 10^Exp10 to Places digits after the point.
  HalfEven chooses banker's rounding (Round) over half away from zero
  (Format). Returns the integer and fraction digits (Frac has Places
  digits; Int is '' for zero). }
procedure RoundDecimal(const Digits: string; Exp10, Places: Integer;
  HalfEven: Boolean; out IntPart, FracPart: string);
var
  All: string;
  Keep, I: Integer;
  RoundUp: Boolean;
begin
  { All digits with the point after position Exp10 (padded with zeros). }
  if Exp10 < 0 then
    All := StringOfChar('0', -Exp10) + Digits
  else
    All := Digits;
  if Exp10 < 0 then
    Exp10 := 0;
  while Length(All) < Exp10 do
    All := All + '0';
  Keep := Exp10 + Places;
  if Keep < 0 then
    Keep := 0;
  RoundUp := False;
  if Length(All) > Keep then
  begin
    if All[Keep + 1] > '5' then
      RoundUp := True
    else if All[Keep + 1] = '5' then
    begin
      RoundUp := True;
      if HalfEven then
      begin
        RoundUp := False;
        for I := Keep + 2 to Length(All) do
          if All[I] <> '0' then
            RoundUp := True;
        if not RoundUp then
          RoundUp := (Keep > 0) and (Odd(Ord(All[Keep]) - Ord('0')));
      end;
    end;
    All := Copy(All, 1, Keep);
  end;
  while Length(All) < Keep do
    All := All + '0';
  if RoundUp then
  begin
    I := Length(All);
    while (I >= 1) and (All[I] = '9') do
    begin
      All[I] := '0';
      Dec(I);
    end;
    if I >= 1 then
      All[I] := Succ(All[I])
    else
    begin
      All := '1' + All;
      Inc(Exp10);
    end;
  end;
  IntPart := Copy(All, 1, Exp10);
  FracPart := Copy(All, Exp10 + 1, Places);
  while (Length(IntPart) > 0) and (IntPart[1] = '0') do
    Delete(IntPart, 1, 1);
end;

{ CStr's form of a floating value: up to Precision significant digits
  (15 for Double, 7 for Single), plain between 1E-4 and 10^Precision, and
  otherwise in VB's scientific form with a signed two-digit exponent
  ("1E+16", "-1.5E-05"). }
function FloatToVB(D: Double; Precision: Integer): string;
var
  Digits, Mant: string;
  E: Integer;
begin
  if IsNan(D) then
    Exit('NaN');
  if IsInfinite(D) then
  begin
    if D > 0 then
      Exit('1.#INF')
    else
      Exit('-1.#INF');
  end;
  DecimalDigits(D, Precision, Digits, E);
  if Digits = '' then
    Exit('0');
  { E is the number of digits before the point. }
  if (E > Precision) or (E < -3) then
  begin
    Mant := Digits[1];
    if Length(Digits) > 1 then
      Mant := Mant + '.' + Copy(Digits, 2, MaxInt);
    Dec(E);
    if E < 0 then
      Result := Mant + 'E-' + Format('%.2d', [-E])
    else
      Result := Mant + 'E+' + Format('%.2d', [E]);
  end
  else if E <= 0 then
    Result := '0.' + StringOfChar('0', -E) + Digits
  else if Length(Digits) <= E then
    Result := Digits + StringOfChar('0', E - Length(Digits))
  else
    Result := Copy(Digits, 1, E) + '.' + Copy(Digits, E + 1, MaxInt);
  if D < 0 then
    Result := '-' + Result;
end;

function CurrencyToVB(C: Currency): string;
begin
  Result := CurrToStr(C, GInvariant);
end;

{ ---- Numbers in strings ---- }

function IsStringType(VT: TVarType): Boolean;
begin
  Result := (VT = varOleStr) or (VT = varString) or (VT = varUString);
end;

{ Hex or octal digits after &H / &O. Up to 4 hex (6 octal) digits are an
  Integer, so "&HFFFF" is -1 as in VB; up to 8 hex (11 octal) a Long. }
function RadixValue(const S: string; Start: Integer; Radix: Integer;
  out Value: Double; out Stop: Integer): Boolean;
var
  I, Digit, Count: Integer;
  Acc: Int64;
begin
  Acc := 0;
  Count := 0;
  I := Start;
  while I <= Length(S) do
  begin
    case S[I] of
      '0'..'9': Digit := Ord(S[I]) - Ord('0');
      'a'..'f': Digit := Ord(S[I]) - Ord('a') + 10;
      'A'..'F': Digit := Ord(S[I]) - Ord('A') + 10;
    else
      Digit := 99;
    end;
    if Digit >= Radix then
      Break;
    if Acc < (Int64(1) shl 40) then
      Acc := Acc * Radix + Digit;
    Inc(Count);
    Inc(I);
  end;
  Stop := I;
  Result := Count > 0;
  if ((Radix = 16) and (Count <= 4)) or ((Radix = 8) and (Acc <= $FFFF)) then
  begin
    if Acc > $7FFF then
      Acc := Acc - $10000;
  end
  else if Acc <= $FFFFFFFF then
  begin
    if Acc > $7FFFFFFF then
      Acc := Acc - $100000000;
  end;
  Value := Acc;
end;

{ Val of a plain decimal ("12.5E+3"), with Double's range checked first:
  Val would raise a floating-point overflow late, outside any handler.
  False with Overflow set when the value is beyond Double. }
function DecimalToDouble(const Num: string; out Value: Double;
  out Overflow: Boolean): Boolean;
var
  I, Code, Lead, ExpValue, ExpSign: Integer;
  SeenPoint, Nonzero: Boolean;
begin
  Value := 0;
  Overflow := False;
  Lead := 0;
  SeenPoint := False;
  Nonzero := False;
  I := 1;
  { Lead: the power of ten of the first nonzero digit, plus one. }
  while (I <= Length(Num)) and CharInSet(Num[I], ['0'..'9', '.']) do
  begin
    if Num[I] = '.' then
      SeenPoint := True
    else if Nonzero then
    begin
      if not SeenPoint then
        Inc(Lead);
    end
    else if Num[I] <> '0' then
    begin
      Nonzero := True;
      if not SeenPoint then
        Lead := 1;
    end
    else if SeenPoint then
      Dec(Lead);
    Inc(I);
  end;
  ExpValue := 0;
  ExpSign := 1;
  if (I <= Length(Num)) and CharInSet(Num[I], ['E', 'e']) then
  begin
    Inc(I);
    if (I <= Length(Num)) and CharInSet(Num[I], ['+', '-']) then
    begin
      if Num[I] = '-' then
        ExpSign := -1;
      Inc(I);
    end;
    while (I <= Length(Num)) and (Num[I] >= '0') and (Num[I] <= '9') do
    begin
      if ExpValue < 100000 then
        ExpValue := ExpValue * 10 + Ord(Num[I]) - Ord('0');
      Inc(I);
    end;
  end;
  if Nonzero and (Lead + ExpSign * ExpValue > 309) then
  begin
    Overflow := True;
    Exit(False);
  end;
  if not Nonzero or (Lead + ExpSign * ExpValue < -330) then
    Exit(True);
  Val(Num, Value, Code);
  Result := Code = 0;
  if Result and IsInfinite(Value) then
  begin
    Overflow := True;
    Result := False;
  end;
end;

{ A whole string as a number, as CDbl and IsNumeric read it: spaces around,
  a sign, an optional $, digits with thousands commas, a point, an exponent
  (E or D), or &H / &O. }
function ParseNumber(const S: string; out Value: Double): Boolean;
var
  I, J, N, Stop: Integer;
  Neg, AnyDigit, Overflow: Boolean;
  Clean: string;
begin
  Result := False;
  Value := 0;
  I := 1;
  N := Length(S);
  while (N > 0) and ((S[N] = ' ') or (S[N] = #9)) do
    Dec(N);
  while (I <= N) and ((S[I] = ' ') or (S[I] = #9)) do
    Inc(I);
  if I > N then
    Exit;
  if (S[I] = '&') and (I < N) then
  begin
    if (S[I + 1] = 'H') or (S[I + 1] = 'h') then
      Result := RadixValue(S, I + 2, 16, Value, Stop)
    else if (S[I + 1] = 'O') or (S[I + 1] = 'o') then
      Result := RadixValue(S, I + 2, 8, Value, Stop)
    else
      Exit;
    Result := Result and (Stop = N + 1);
    Exit;
  end;
  Neg := False;
  if (S[I] = '+') or (S[I] = '-') then
  begin
    Neg := S[I] = '-';
    Inc(I);
  end;
  if (I <= N) and (S[I] = '$') then
    Inc(I);
  Clean := '';
  AnyDigit := False;
  while (I <= N) and (((S[I] >= '0') and (S[I] <= '9')) or
    ((S[I] = ',') and AnyDigit)) do
  begin
    if S[I] <> ',' then
    begin
      Clean := Clean + S[I];
      AnyDigit := True;
    end;
    Inc(I);
  end;
  if (I <= N) and (S[I] = '.') then
  begin
    Clean := Clean + '.';
    Inc(I);
    while (I <= N) and (S[I] >= '0') and (S[I] <= '9') do
    begin
      Clean := Clean + S[I];
      AnyDigit := True;
      Inc(I);
    end;
  end;
  if not AnyDigit then
    Exit;
  if (I <= N) and CharInSet(S[I], ['e', 'E', 'd', 'D']) then
  begin
    J := I + 1;
    Clean := Clean + 'E';
    if (J <= N) and ((S[J] = '+') or (S[J] = '-')) then
    begin
      Clean := Clean + S[J];
      Inc(J);
    end;
    if (J > N) or not ((S[J] >= '0') and (S[J] <= '9')) then
      Exit;
    while (J <= N) and (S[J] >= '0') and (S[J] <= '9') do
    begin
      Clean := Clean + S[J];
      Inc(J);
    end;
    I := J;
  end;
  if I <= N then
    Exit;
  if not DecimalToDouble(Clean, Value, Overflow) then
    Exit;
  if Neg then
    Value := -Value;
  Result := True;
end;

function VBVal(const S: string): Double;
var
  T, Num: string;
  I, Stop: Integer;
  Neg, Overflow: Boolean;
begin
  { Val skips blanks, tabs and line feeds anywhere: Val(" 1 2") is 12. }
  T := '';
  for I := 1 to Length(S) do
    if (S[I] <> ' ') and (S[I] <> #9) and (S[I] <> #10) then
      T := T + S[I];
  Result := 0;
  if T = '' then
    Exit;
  if (Length(T) >= 2) and (T[1] = '&') then
  begin
    if CharInSet(T[2], ['h', 'H']) then
      RadixValue(T, 3, 16, Result, Stop)
    else if CharInSet(T[2], ['o', 'O']) then
      RadixValue(T, 3, 8, Result, Stop);
    Exit;
  end;
  I := 1;
  Neg := False;
  if (T[1] = '-') or (T[1] = '+') then
  begin
    Neg := T[1] = '-';
    Inc(I);
  end;
  Num := '';
  while (I <= Length(T)) and (T[I] >= '0') and (T[I] <= '9') do
  begin
    Num := Num + T[I];
    Inc(I);
  end;
  if (I <= Length(T)) and (T[I] = '.') then
  begin
    Num := Num + '.';
    Inc(I);
    while (I <= Length(T)) and (T[I] >= '0') and (T[I] <= '9') do
    begin
      Num := Num + T[I];
      Inc(I);
    end;
  end;
  if (Num = '') or (Num = '.') then
    Exit;
  Num := '0' + Num;
  if (I < Length(T)) and CharInSet(T[I], ['e', 'E', 'd', 'D']) then
  begin
    Stop := I + 1;
    if CharInSet(T[Stop], ['+', '-']) then
      Inc(Stop);
    if (Stop <= Length(T)) and (T[Stop] >= '0') and (T[Stop] <= '9') then
    begin
      Num := Num + 'E' + Copy(T, I + 1, Stop - I - 1);
      while (Stop <= Length(T)) and (T[Stop] >= '0') and (T[Stop] <= '9') do
      begin
        Num := Num + T[Stop];
        Inc(Stop);
      end;
    end;
  end;
  if not DecimalToDouble(Num, Result, Overflow) then
  begin
    if Overflow then
      RaiseVB(6);
    Result := 0;
  end;
  if Neg then
    Result := -Result;
end;

{ ---- Variants to numbers ---- }

function StringToDouble(const S: string): Double;
begin
  if not ParseNumber(S, Result) then
    RaiseVB(13);
end;

{ A value as VB coerces it to a number: Empty is 0, True is -1 (VB's True
  has all bits set), strings must be numbers (13), Null is 94. }
function ToDouble(const V: Variant): Double;
var
  VT: TVarType;
begin
  VT := VarType(V);
  if (VT and varArray) <> 0 then
    RaiseVB(13);
  case VT of
    varEmpty: Result := 0;
    varNull: begin RaiseVB(94); Result := 0; end;
    varBoolean:
      if Boolean(V) then
        Result := -1
      else
        Result := 0;
    varError: begin RaiseVB(13); Result := 0; end;
  else
    if IsStringType(VT) then
      Result := StringToDouble(VStr(V))
    else
      Result := Double(V);
  end;
end;

function CheckedRound(D: Double; Lo, Hi: Double): Double;
begin
  if IsNan(D) then
    RaiseVB(6);
  Result := RoundHalfEven(D);
  if (Result < Lo) or (Result > Hi) then
    RaiseVB(6);
end;

function VBCInt(D: Double): SmallInt;
begin
  Result := Trunc(CheckedRound(D, -32768, 32767));
end;

function VBCInt(N: Int64): SmallInt;
begin
  if (N < -32768) or (N > 32767) then
    RaiseVB(6);
  Result := N;
end;

function VBCInt(const V: Variant): SmallInt;
begin
  Result := VBCInt(ToDouble(V));
end;

function VBCLng(D: Double): LongInt;
begin
  Result := Trunc(CheckedRound(D, -2147483648.0, 2147483647.0));
end;

function VBCLng(N: Int64): LongInt;
begin
  if (N < Low(LongInt)) or (N > High(LongInt)) then
    RaiseVB(6);
  Result := N;
end;

function VBCLng(const V: Variant): LongInt;
begin
  Result := VBCLng(ToDouble(V));
end;

function VBCByte(D: Double): Byte;
begin
  Result := Trunc(CheckedRound(D, 0, 255));
end;

function VBCByte(N: Int64): Byte;
begin
  if (N < 0) or (N > 255) then
    RaiseVB(6);
  Result := N;
end;

function VBCByte(const V: Variant): Byte;
begin
  Result := VBCByte(ToDouble(V));
end;

function VBCDbl(const V: Variant): Double;
begin
  Result := ToDouble(V);
end;

function VBCSng(const V: Variant): Single;
var
  D: Double;
begin
  D := ToDouble(V);
  if Abs(D) > 3.402823466E38 then
    RaiseVB(6);
  Result := D;
end;

function VBCCur(const V: Variant): Currency;
var
  D: Double;
begin
  if VarType(V) = varCurrency then
    Exit(Currency(V));
  D := ToDouble(V);
  if Abs(D) > 922337203685477.5807 then
    RaiseVB(6);
  { Currency keeps 4 decimals; the 5th rounds half to even. }
  Result := RoundHalfEven(D * 10000) / 10000;
end;

function VBCDec(const V: Variant): Variant;
begin
  if VarType(V) = varCurrency then
    Result := V
  else
    Result := ToDouble(V);
end;

function VBCBool(const V: Variant): Boolean;
var
  S: string;
  D: Double;
begin
  if VarType(V) = varBoolean then
    Exit(Boolean(V));
  if IsStringType(VarType(V)) then
  begin
    S := Trim(VStr(V));
    if SameText(S, 'True') or SameText(S, '#TRUE#') then
      Exit(True);
    if SameText(S, 'False') or SameText(S, '#FALSE#') then
      Exit(False);
    if not ParseNumber(S, D) then
      RaiseVB(13);
    Exit(D <> 0);
  end;
  Result := ToDouble(V) <> 0;
end;

function VBCVar(const V: Variant): Variant;
begin
  Result := V;
end;

function VBSingleVar(S: Single): Variant;
begin
  Result := Unassigned;
  TVarData(Result).VType := varSingle;
  TVarData(Result).VSingle := S;
end;

function VBInt(D: Double): Double;
begin
  Result := Floor(D);
end;

function VBFix(D: Double): Double;
begin
  Result := Int(D);
end;

function VBRound(D: Double; Digits: LongInt): Double;
var
  Dig, IntPart, FracPart: string;
  E, Code: Integer;
begin
  if Digits < 0 then
    RaiseVB(5);
  if IsNan(D) or IsInfinite(D) then
    Exit(D);
  { On the 15-digit decimal value, so Round(2.675, 2) sees 2.675. }
  DecimalDigits(D, 15, Dig, E);
  if Dig = '' then
    Exit(0);
  if Digits > 20 then
    Exit(D);
  RoundDecimal(Dig, E, Digits, True, IntPart, FracPart);
  if IntPart = '' then
    IntPart := '0';
  Val(IntPart + '.' + FracPart + '0', Result, Code);
  if D < 0 then
    Result := -Result;
end;

{ ---- Math ---- }

function VBAbs(N: LongInt): LongInt;
begin
  if N = Low(LongInt) then
    RaiseVB(6);
  Result := Abs(N);
end;

function VBAbs(D: Double): Double;
begin
  Result := Abs(D);
end;

function VBSgn(D: Double): Integer;
begin
  if D > 0 then
    Result := 1
  else if D < 0 then
    Result := -1
  else
    Result := 0;
end;

function VBSqr(D: Double): Double;
begin
  if D < 0 then
    RaiseVB(5);
  Result := Sqrt(D);
end;

function VBAtn(D: Double): Double;
begin
  Result := ArcTan(D);
end;

function VBSin(D: Double): Double;
begin
  Result := Sin(D);
end;

function VBCos(D: Double): Double;
begin
  Result := Cos(D);
end;

function VBTan(D: Double): Double;
begin
  Result := Tan(D);
end;

function VBLog(D: Double): Double;
begin
  if D <= 0 then
    RaiseVB(5);
  Result := Ln(D);
end;

function VBExp(D: Double): Double;
begin
  if D > 709.782712893384 then
    RaiseVB(6);
  Result := Exp(D);
end;

{ VB's Rnd is a 24-bit linear congruential generator, so a program that
  never calls Randomize sees the same sequence on every run (0.7055475,
  0.533424, ...). }
function VBRnd: Single;
begin
  Result := VBRnd(1);
end;

function VBRnd(N: Single): Single;
var
  Bits: LongWord;
begin
  if N < 0 then
  begin
    Move(N, Bits, SizeOf(Bits));
    GRndSeed := (Bits + (Bits shr 24)) and $FFFFFF;
  end;
  if N <> 0 then
  begin
    GRndSeed := LongWord((UInt64(GRndSeed) * 1140671485 + 12820163) and
      $FFFFFF);
    GRndLast := GRndSeed;
  end;
  Result := GRndLast / 16777216.0;
end;

procedure VBRandomize;
begin
  VBRandomize(VBTimer);
end;

procedure VBRandomize(N: Double);
var
  Bits: UInt64;
  Hi: LongWord;
begin
  { The middle 16 bits of the seed come from the high word of N's bits. }
  Move(N, Bits, SizeOf(Bits));
  Hi := LongWord(Bits shr 32);
  GRndSeed := (GRndSeed and $FF0000FF) or
    ((((Hi and $FFFF) xor (Hi shr 16)) and $FFFF) shl 8);
end;

function VBTimer: Single;
begin
  Result := Frac(Now) * SecondsPerDay;
end;

{ VB's \ and Mod work on integers: both operands are first rounded half to
  even (7.5 \ 2 is 8 \ 2 = 4, 7.5 Mod 2 is 0), then the quotient is
  truncated toward zero, so -7 \ 2 is -3 and Mod takes the dividend's
  sign: -7 Mod 3 is -1. }
procedure IntOperands(A, B: Double; out X, Y: Int64);
begin
  X := Trunc(CheckedRound(A, -2147483648.0, 2147483647.0));
  Y := Trunc(CheckedRound(B, -2147483648.0, 2147483647.0));
  if Y = 0 then
    RaiseVB(11);
end;

function VBIntDiv(A, B: Double): LongInt;
var
  X, Y, Q: Int64;
begin
  IntOperands(A, B, X, Y);
  Q := X div Y;
  if Q > High(LongInt) then
    RaiseVB(6);
  Result := Q;
end;

function VBMod(A, B: Double): LongInt;
var
  X, Y: Int64;
begin
  IntOperands(A, B, X, Y);
  Result := X mod Y;
end;

function VBPow(A, B: Double): Double;
begin
  if (A = 0) and (B < 0) then
    RaiseVB(5);
  if (A < 0) and (Frac(B) <> 0) then
    RaiseVB(5);
  if A < 0 then
  begin
    Result := Power(-A, B);
    if Frac(B / 2) <> 0 then
      Result := -Result;
  end
  else if B = 0 then
    Result := 1
  else
    Result := Power(A, B);
  if IsInfinite(Result) then
    RaiseVB(6);
end;

function VBRGB(Red, Green, Blue: LongInt): LongInt;
begin
  Result := (EnsureRange(Red, 0, 255)) or (EnsureRange(Green, 0, 255) shl 8) or
    (EnsureRange(Blue, 0, 255) shl 16);
end;

function VBQBColor(Color: Integer): LongInt;
const
  Colors: array[0..15] of LongInt = ($000000, $800000, $008000, $808000,
    $000080, $800080, $008080, $C0C0C0, $808080, $FF0000, $00FF00, $FFFF00,
    $0000FF, $FF00FF, $00FFFF, $FFFFFF);
begin
  if (Color < 0) or (Color > 15) then
    RaiseVB(5);
  Result := Colors[Color];
end;

{ ---- Dates ---- }

{ Days since 30 Dec 1899 (VB's and TDateTime's day 0) of a proleptic
  Gregorian date; Month may be any value (13 is January next year). }
function DaysFromCivil(Y, M, D: Int64): Int64;
var
  Era, Yoe, Doy, Doe: Int64;
begin
  Dec(M);
  Y := Y + Floor(M / 12);
  M := M - 12 * Floor(M / 12);
  Inc(M);
  if M <= 2 then
    Dec(Y);
  if Y >= 0 then
    Era := Y div 400
  else
    Era := (Y - 399) div 400;
  Yoe := Y - Era * 400;
  if M > 2 then
    Doy := (153 * (M - 3) + 2) div 5 + D - 1
  else
    Doy := (153 * (M + 9) + 2) div 5 + D - 1;
  Doe := Yoe * 365 + Yoe div 4 - Yoe div 100 + Doy;
  { Doe counts from 1 Mar 0000; 30 Dec 1899 is day 693899 of that count. }
  Result := Era * 146097 + Doe - 693899;
end;

procedure CivilFromDays(Days: Int64; out Y, M, D: Integer);
var
  Z, Era, Doe, Yoe, Doy, MP: Int64;
begin
  Z := Days + 693899;
  if Z >= 0 then
    Era := Z div 146097
  else
    Era := (Z - 146096) div 146097;
  Doe := Z - Era * 146097;
  Yoe := (Doe - Doe div 1460 + Doe div 36524 - Doe div 146096) div 365;
  Doy := Doe - (365 * Yoe + Yoe div 4 - Yoe div 100);
  MP := (5 * Doy + 2) div 153;
  D := Doy - (153 * MP + 2) div 5 + 1;
  if MP < 10 then
    M := MP + 3
  else
    M := MP - 9;
  Y := Yoe + Era * 400;
  if M <= 2 then
    Inc(Y);
end;

{ VB (and TDateTime) store a date before day 0 with a negative day count
  and a positive time of day: -1.25 is 29 Dec 1899 06:00. Split gives the
  day and the second of the day (rounded to whole seconds, as VB shows). }
procedure SplitDate(D: Double; out Days: Int64; out Secs: LongInt);
var
  T: Double;
begin
  if IsNan(D) or (Abs(D) > 3E6) then
    RaiseVB(6);
  Days := Trunc(D);
  T := Abs(D - Days);
  Secs := Trunc(T * SecondsPerDay + 0.5);
  if Secs >= SecondsPerDay then
  begin
    Secs := 0;
    Inc(Days);
  end;
end;

{ The date as a plain count of days (negative before day 0, time always
  adding), so adding and subtracting work across day 0. }
function LinearOf(D: Double): Double;
var
  Days: Int64;
begin
  Days := Trunc(D);
  Result := Days + Abs(D - Days);
end;

function FromLinear(L: Double): TDateTime;
var
  Days: Double;
begin
  Days := Floor(L);
  if Days >= 0 then
    Result := L
  else
    Result := Days - (L - Days);
  { Days - 0 would lose the day for negative whole days (-1 - 0 = -1). }
end;

function DaysInMonth(Y, M: Integer): Integer;
begin
  Result := DaysFromCivil(Y, M + 1, 1) - DaysFromCivil(Y, M, 1);
end;

{ Sunday = 1 .. Saturday = 7 of a day number (day 0 was a Saturday). }
function SundayWeekday(Days: Int64): Integer;
begin
  Result := ((Days + 6) mod 7 + 7) mod 7 + 1;
end;

function WeekdayFrom(Days: Int64; FirstDayOfWeek: Integer): Integer;
begin
  if (FirstDayOfWeek < vbSunday) or (FirstDayOfWeek > vbSaturday) then
    FirstDayOfWeek := vbSunday;
  Result := (SundayWeekday(Days) - FirstDayOfWeek + 7) mod 7 + 1;
end;

function FullYear(Y: LongInt): LongInt;
begin
  { Two-digit years: 0..29 are 2000..2029, 30..99 are 1930..1999. }
  if (Y >= 0) and (Y < 30) then
    Result := Y + 2000
  else if (Y >= 30) and (Y < 100) then
    Result := Y + 1900
  else
    Result := Y;
end;

function EnMonthName(M: Integer; Abbrev: Boolean): string;
begin
  Result := EnMonthNames[M];
  if Abbrev then
    Result := Copy(Result, 1, 3);
end;

function EnDayName(Sunday1: Integer; Abbrev: Boolean): string;
begin
  Result := EnDayNames[Sunday1];
  if Abbrev then
    Result := Copy(Result, 1, 3);
end;

function TimeToVB(Secs: LongInt): string;
var
  H: Integer;
  AmPm: string;
begin
  H := Secs div 3600;
  if H < 12 then
    AmPm := 'AM'
  else
    AmPm := 'PM';
  H := H mod 12;
  if H = 0 then
    H := 12;
  Result := IntToStr(H) + ':' + Format('%.2d:%.2d', [Secs div 60 mod 60,
    Secs mod 60]) + ' ' + AmPm;
end;

{ CStr of a date, en-US: "12/23/2026 2:30:00 PM"; day 0 shows the time
  only, a midnight the date only. }
function DateToVB(D: Double): string;
var
  Days: Int64;
  Secs: LongInt;
  Y, M, Dd: Integer;
begin
  SplitDate(D, Days, Secs);
  if Days = 0 then
    Exit(TimeToVB(Secs));
  CivilFromDays(Days, Y, M, Dd);
  Result := IntToStr(M) + '/' + IntToStr(Dd) + '/' + IntToStr(Y);
  if Secs <> 0 then
    Result := Result + ' ' + TimeToVB(Secs);
end;

function MakeDate(Days: Int64; Secs: Double): TDateTime;
begin
  Result := FromLinear(Days + Secs / SecondsPerDay);
end;

type
  TDateToken = record
    Kind: Char; { 'n' number, 'm' month name, 'a' AM, 'p' PM, ':' }
    Value: LongInt;
    Digits: Integer;
  end;

{ Reads a date and/or time as VB does with en-US settings: m/d/yyyy,
  yyyy-mm-dd, d mmm yyyy, mmmm d, yyyy, h:nn[:ss] [AM|PM]. }
function ParseDate(const S: string; out D: TDateTime): Boolean;
var
  Tokens: array of TDateToken;
  Count, I, J, K, NumCount, MonthName: Integer;
  Word: string;
  Nums: array[0..2] of LongInt;
  NumDigits: array[0..2] of Integer;
  Y, M, Dd, H, N, Sec: LongInt;
  HasDate, HasTime, Pm, Am: Boolean;

  procedure Add(Kind: Char; Value: LongInt; Digits: Integer);
  begin
    if Count >= Length(Tokens) then
      SetLength(Tokens, Count * 2 + 8);
    Tokens[Count].Kind := Kind;
    Tokens[Count].Value := Value;
    Tokens[Count].Digits := Digits;
    Inc(Count);
  end;

begin
  Result := False;
  D := 0;
  Count := 0;
  I := 1;
  while I <= Length(S) do
  begin
    if (S[I] >= '0') and (S[I] <= '9') then
    begin
      J := I;
      K := 0;
      while (J <= Length(S)) and (S[J] >= '0') and (S[J] <= '9') do
      begin
        if K < 100000 then
          K := K * 10 + Ord(S[J]) - Ord('0');
        Inc(J);
      end;
      Add('n', K, J - I);
      I := J;
    end
    else if CharInSet(S[I], ['a'..'z', 'A'..'Z']) then
    begin
      J := I;
      while (J <= Length(S)) and CharInSet(S[J], ['a'..'z', 'A'..'Z']) do
        Inc(J);
      Word := LowerCase(Copy(S, I, J - I));
      I := J;
      if (Word = 'am') or (Word = 'a') then
        Add('a', 0, 0)
      else if (Word = 'pm') or (Word = 'p') then
        Add('p', 0, 0)
      else
      begin
        MonthName := 0;
        if Length(Word) >= 3 then
          for K := 1 to 12 do
            if Copy(LowerCase(EnMonthNames[K]), 1, Length(Word)) = Word then
              MonthName := K;
        if MonthName = 0 then
        begin
          { Weekday names may lead a long date ("Monday, ..."). }
          for K := 1 to 7 do
            if (Length(Word) >= 3) and
              (Copy(LowerCase(EnDayNames[K]), 1, Length(Word)) = Word) then
              MonthName := -1;
          if MonthName = 0 then
            Exit;
        end
        else
          Add('m', MonthName, 0);
      end;
    end
    else if S[I] = ':' then
    begin
      Add(':', 0, 0);
      Inc(I);
    end
    else if CharInSet(S[I], [' ', '/', '-', ',', '.', #9]) then
      Inc(I)
    else
      Exit;
  end;
  if Count = 0 then
    Exit;
  { The time: a number followed by ':' or by AM/PM. }
  HasTime := False;
  H := 0;
  N := 0;
  Sec := 0;
  Pm := False;
  Am := False;
  NumCount := 0;
  MonthName := 0;
  I := 0;
  while I < Count do
  begin
    if (Tokens[I].Kind = 'n') and not HasTime and (I + 1 < Count) and
      (Tokens[I + 1].Kind in [':', 'a', 'p']) then
    begin
      HasTime := True;
      H := Tokens[I].Value;
      Inc(I);
      if Tokens[I].Kind = ':' then
      begin
        if (I + 1 >= Count) or (Tokens[I + 1].Kind <> 'n') then
          Exit;
        N := Tokens[I + 1].Value;
        Inc(I, 2);
        if (I < Count) and (Tokens[I].Kind = ':') then
        begin
          if (I + 1 >= Count) or (Tokens[I + 1].Kind <> 'n') then
            Exit;
          Sec := Tokens[I + 1].Value;
          Inc(I, 2);
        end;
      end;
      if (I < Count) and (Tokens[I].Kind in ['a', 'p']) then
      begin
        Pm := Tokens[I].Kind = 'p';
        Am := not Pm;
        Inc(I);
      end;
      Continue;
    end;
    case Tokens[I].Kind of
      'n':
        begin
          if NumCount > 2 then
            Exit;
          Nums[NumCount] := Tokens[I].Value;
          NumDigits[NumCount] := Tokens[I].Digits;
          Inc(NumCount);
        end;
      'm':
        begin
          if MonthName <> 0 then
            Exit;
          MonthName := Tokens[I].Value;
        end;
    else
      Exit;
    end;
    Inc(I);
  end;
  HasDate := (NumCount > 0) or (MonthName <> 0);
  Y := CurrentYear;
  M := 1;
  Dd := 1;
  if HasDate then
  begin
    if MonthName <> 0 then
    begin
      M := MonthName;
      case NumCount of
        1:
          if NumDigits[0] > 2 then
            Y := Nums[0]
          else
            Dd := Nums[0];
        2:
          if NumDigits[0] > 2 then
          begin
            Y := Nums[0];
            Dd := Nums[1];
          end
          else
          begin
            Dd := Nums[0];
            Y := FullYear(Nums[1]);
          end;
      else
        Exit;
      end;
    end
    else
      case NumCount of
        2:
          begin
            M := Nums[0];
            Dd := Nums[1];
            if Nums[1] > 31 then
            begin
              Dd := 1;
              Y := FullYear(Nums[1]);
            end;
          end;
        3:
          if NumDigits[0] > 2 then
          begin
            Y := Nums[0];
            M := Nums[1];
            Dd := Nums[2];
          end
          else
          begin
            M := Nums[0];
            Dd := Nums[1];
            Y := FullYear(Nums[2]);
          end;
      else
        Exit;
      end;
    { VB reads 13/1/2000 as day 13 of January when the month cannot be. }
    if (M > 12) and (Dd <= 12) then
    begin
      K := M;
      M := Dd;
      Dd := K;
    end;
    if (M < 1) or (M > 12) or (Y < 100) or (Y > 9999) or (Dd < 1) or
      (Dd > DaysInMonth(Y, M)) then
      Exit;
  end;
  if HasTime then
  begin
    if (Am or Pm) and ((H < 1) or (H > 12)) and not ((H = 0) and Am) then
      Exit;
    if Pm and (H < 12) then
      Inc(H, 12);
    if Am and (H = 12) then
      H := 0;
    if (H > 23) or (N > 59) or (Sec > 59) then
      Exit;
  end;
  if HasDate then
    D := MakeDate(DaysFromCivil(Y, M, Dd), H * 3600 + N * 60 + Sec)
  else
    D := MakeDate(0, H * 3600 + N * 60 + Sec);
  Result := True;
end;

function VBCDate(const V: Variant): TDateTime;
var
  VT: TVarType;
  D: Double;
begin
  VT := VarType(V);
  if IsStringType(VT) then
  begin
    if ParseDate(VStr(V), Result) then
      Exit;
    { A number in a string is a day count too. }
    if ParseNumber(VStr(V), D) then
      Exit(D);
    RaiseVB(13);
  end;
  if VT = varDate then
    Exit(VarToDateTime(V));
  D := ToDouble(V);
  if (D < -657434) or (D > 2958465.99999999) then
    RaiseVB(6);
  Result := D;
end;

function DateOf(const V: Variant): Double;
begin
  Result := VBCDate(V);
end;

function VBNow: TDateTime;
var
  T: TDateTime;
begin
  { Whole seconds, as VB's Now. }
  T := Now;
  Result := MakeDate(Trunc(T), Trunc(Frac(T) * SecondsPerDay));
end;

function VBDate: TDateTime;
begin
  Result := Trunc(Now);
end;

function VBTime: TDateTime;
begin
  Result := MakeDate(0, Trunc(Frac(Now) * SecondsPerDay));
end;

function VBDateStr: string;
var
  Y, M, D: Integer;
begin
  CivilFromDays(Trunc(Now), Y, M, D);
  Result := Format('%.2d-%.2d-%.4d', [M, D, Y]);
end;

function VBTimeStr: string;
var
  S: LongInt;
begin
  S := Trunc(Frac(Now) * SecondsPerDay);
  Result := Format('%.2d:%.2d:%.2d', [S div 3600, S div 60 mod 60, S mod 60]);
end;

function VBDateSerial(Year, Month, Day: LongInt): TDateTime;
var
  Days: Int64;
begin
  Days := DaysFromCivil(FullYear(Year), Month, 1) + Day - 1;
  if (Days < -657434) or (Days > 2958465) then
    RaiseVB(5);
  Result := MakeDate(Days, 0);
end;

function VBTimeSerial(Hour, Minute, Second: LongInt): TDateTime;
var
  Total: Int64;
begin
  Total := Int64(Hour) * 3600 + Int64(Minute) * 60 + Second;
  Result := FromLinear(Total / SecondsPerDay);
end;

function VBDateValue(const V: Variant): TDateTime;
var
  Days: Int64;
  Secs: LongInt;
begin
  SplitDate(DateOf(V), Days, Secs);
  Result := Days;
end;

function VBTimeValue(const V: Variant): TDateTime;
var
  Days: Int64;
  Secs: LongInt;
begin
  SplitDate(DateOf(V), Days, Secs);
  Result := MakeDate(0, Secs);
end;

procedure DateParts(const V: Variant; out Y, M, D: Integer;
  out Secs: LongInt; out Days: Int64);
begin
  SplitDate(DateOf(V), Days, Secs);
  CivilFromDays(Days, Y, M, D);
end;

function VBYear(const D: Variant): Integer;
var
  Y, M, Dd: Integer;
  S: LongInt;
  Days: Int64;
begin
  DateParts(D, Y, M, Dd, S, Days);
  Result := Y;
end;

function VBMonth(const D: Variant): Integer;
var
  Y, M, Dd: Integer;
  S: LongInt;
  Days: Int64;
begin
  DateParts(D, Y, M, Dd, S, Days);
  Result := M;
end;

function VBDay(const D: Variant): Integer;
var
  Y, M, Dd: Integer;
  S: LongInt;
  Days: Int64;
begin
  DateParts(D, Y, M, Dd, S, Days);
  Result := Dd;
end;

function VBWeekday(const D: Variant; FirstDayOfWeek: Integer): Integer;
var
  Days: Int64;
  S: LongInt;
begin
  SplitDate(DateOf(D), Days, S);
  Result := WeekdayFrom(Days, FirstDayOfWeek);
end;

function VBHour(const D: Variant): Integer;
var
  Days: Int64;
  S: LongInt;
begin
  SplitDate(DateOf(D), Days, S);
  Result := S div 3600;
end;

function VBMinute(const D: Variant): Integer;
var
  Days: Int64;
  S: LongInt;
begin
  SplitDate(DateOf(D), Days, S);
  Result := S div 60 mod 60;
end;

function VBSecond(const D: Variant): Integer;
var
  Days: Int64;
  S: LongInt;
begin
  SplitDate(DateOf(D), Days, S);
  Result := S mod 60;
end;

function VBMonthName(Month: LongInt; Abbreviate: Boolean): string;
begin
  if (Month < 1) or (Month > 12) then
    RaiseVB(5);
  Result := EnMonthName(Month, Abbreviate);
end;

function VBWeekdayName(Weekday: LongInt; Abbreviate: Boolean;
  FirstDayOfWeek: Integer): string;
begin
  if (Weekday < 1) or (Weekday > 7) then
    RaiseVB(5);
  if (FirstDayOfWeek < vbSunday) or (FirstDayOfWeek > vbSaturday) then
    FirstDayOfWeek := vbSunday;
  Result := EnDayName((Weekday - 1 + FirstDayOfWeek - 1) mod 7 + 1,
    Abbreviate);
end;

function NormInterval(const Interval: string): string;
begin
  Result := LowerCase(Interval);
  if (Result <> 'yyyy') and (Result <> 'q') and (Result <> 'm') and
    (Result <> 'y') and (Result <> 'd') and (Result <> 'w') and
    (Result <> 'ww') and (Result <> 'h') and (Result <> 'n') and
    (Result <> 's') then
    RaiseVB(5);
end;

function AddMonths(Date: Double; Months: Int64): TDateTime;
var
  Y, M, D, Last: Integer;
  Days: Int64;
  Secs: LongInt;
  Total: Int64;
begin
  SplitDate(Date, Days, Secs);
  CivilFromDays(Days, Y, M, D);
  Total := Int64(Y) * 12 + (M - 1) + Months;
  Y := Floor(Total / 12);
  M := Total - Int64(Y) * 12 + 1;
  if (Y < 100) or (Y > 9999) then
    RaiseVB(5);
  { 31 Jan + 1 month is 28/29 Feb: the day is kept or cut to the month's
    last day. }
  Last := DaysInMonth(Y, M);
  if D > Last then
    D := Last;
  Result := MakeDate(DaysFromCivil(Y, M, D), Secs);
end;

function VBDateAdd(const Interval: string; Number: Double;
  const D: Variant): TDateTime;
var
  I: string;
  N: Int64;
  L: Double;
begin
  I := NormInterval(Interval);
  N := Trunc(CheckedRound(Number, -1E12, 1E12));
  if I = 'yyyy' then
    Result := AddMonths(DateOf(D), N * 12)
  else if I = 'q' then
    Result := AddMonths(DateOf(D), N * 3)
  else if I = 'm' then
    Result := AddMonths(DateOf(D), N)
  else
  begin
    L := LinearOf(DateOf(D));
    if (I = 'y') or (I = 'd') or (I = 'w') then
      L := L + N
    else if I = 'ww' then
      L := L + N * 7
    else if I = 'h' then
      L := L + N / 24
    else if I = 'n' then
      L := L + N / 1440
    else
      L := L + N / SecondsPerDay;
    if (L < -657434) or (L >= 2958466) then
      RaiseVB(5);
    Result := FromLinear(L);
  end;
end;

{ The first day of week 1 of a year, by VB's FirstWeekOfYear rules. }
function WeekOneStart(Y: Integer; FirstDayOfWeek,
  FirstWeekOfYear: Integer): Int64;
var
  Jan1: Int64;
  Wd: Integer;
begin
  Jan1 := DaysFromCivil(Y, 1, 1);
  Wd := WeekdayFrom(Jan1, FirstDayOfWeek) - 1;
  case FirstWeekOfYear of
    vbFirstFourDays:
      if Wd <= 3 then
        Result := Jan1 - Wd
      else
        Result := Jan1 - Wd + 7;
    vbFirstFullWeek:
      if Wd = 0 then
        Result := Jan1
      else
        Result := Jan1 - Wd + 7;
  else
    Result := Jan1 - Wd;
  end;
end;

function WeekOfYear(Days: Int64; FirstDayOfWeek,
  FirstWeekOfYear: Integer): Integer;
var
  Y, M, D: Integer;
  Start: Int64;
begin
  CivilFromDays(Days, Y, M, D);
  Start := WeekOneStart(Y, FirstDayOfWeek, FirstWeekOfYear);
  if Days < Start then
    Start := WeekOneStart(Y - 1, FirstDayOfWeek, FirstWeekOfYear)
  else if (FirstWeekOfYear = vbFirstFourDays) and
    (Days >= WeekOneStart(Y + 1, FirstDayOfWeek, FirstWeekOfYear)) then
    Exit(1);
  Result := (Days - Start) div 7 + 1;
end;

function VBDatePart(const Interval: string; const D: Variant;
  FirstDayOfWeek: Integer; FirstWeekOfYear: Integer): LongInt;
var
  I: string;
  Y, M, Dd: Integer;
  Secs: LongInt;
  Days: Int64;
begin
  I := NormInterval(Interval);
  DateParts(D, Y, M, Dd, Secs, Days);
  if I = 'yyyy' then
    Result := Y
  else if I = 'q' then
    Result := (M - 1) div 3 + 1
  else if I = 'm' then
    Result := M
  else if I = 'y' then
    Result := Days - DaysFromCivil(Y, 1, 1) + 1
  else if I = 'd' then
    Result := Dd
  else if I = 'w' then
    Result := WeekdayFrom(Days, FirstDayOfWeek)
  else if I = 'ww' then
    Result := WeekOfYear(Days, FirstDayOfWeek, FirstWeekOfYear)
  else if I = 'h' then
    Result := Secs div 3600
  else if I = 'n' then
    Result := Secs div 60 mod 60
  else
    Result := Secs mod 60;
end;

function VBDateDiff(const Interval: string; const D1, D2: Variant;
  FirstDayOfWeek: Integer; FirstWeekOfYear: Integer): LongInt;
var
  I: string;
  Y1, M1, Dd1, Y2, M2, Dd2: Integer;
  S1, S2: LongInt;
  Days1, Days2, T1, T2, R: Int64;
begin
  I := NormInterval(Interval);
  DateParts(D1, Y1, M1, Dd1, S1, Days1);
  DateParts(D2, Y2, M2, Dd2, S2, Days2);
  T1 := Days1 * SecondsPerDay + S1;
  T2 := Days2 * SecondsPerDay + S2;
  { DateDiff counts boundaries crossed: from 31 Dec to 1 Jan is one year. }
  if I = 'yyyy' then
    R := Y2 - Y1
  else if I = 'q' then
    R := (Y2 * 4 + (M2 - 1) div 3) - (Y1 * 4 + (M1 - 1) div 3)
  else if I = 'm' then
    R := (Y2 * 12 + M2) - (Y1 * 12 + M1)
  else if (I = 'y') or (I = 'd') then
    R := Days2 - Days1
  else if I = 'w' then
    R := (Days2 - Days1) div 7
  else if I = 'ww' then
    R := ((Days2 - WeekdayFrom(Days2, FirstDayOfWeek)) -
      (Days1 - WeekdayFrom(Days1, FirstDayOfWeek))) div 7
  else if I = 'h' then
    R := Floor(T2 / 3600) - Floor(T1 / 3600)
  else if I = 'n' then
    R := Floor(T2 / 60) - Floor(T1 / 60)
  else
    R := T2 - T1;
  if (R > High(LongInt)) or (R < Low(LongInt)) then
    RaiseVB(6);
  Result := R;
end;

{ ---- CStr, Str, Hex, Oct ---- }

function VBCStr(const V: Variant): string;
var
  VT: TVarType;
begin
  VT := VarType(V);
  if (VT and varArray) <> 0 then
    RaiseVB(13);
  case VT of
    varEmpty: Result := '';
    varNull: begin RaiseVB(94); Result := ''; end;
    varBoolean:
      if Boolean(V) then
        Result := 'True'
      else
        Result := 'False';
    varSingle: Result := FloatToVB(Single(V), 7);
    varDouble: Result := FloatToVB(Double(V), 15);
    varCurrency: Result := CurrencyToVB(Currency(V));
    varDate: Result := DateToVB(VarToDateTime(V));
    varError: Result := 'Error ' + IntToStr(TVarData(V).VError and $FFFF);
  else
    Result := VStr(V);
  end;
end;

function VBStr(const V: Variant): string;
var
  VT: TVarType;
begin
  VT := VarType(V);
  if VT = varNull then
    RaiseVB(94);
  if (VT = varDate) or (VT = varBoolean) then
    Exit(VBCStr(V));
  if IsStringType(VT) then
    Result := FloatToVB(ToDouble(V), 15)
  else
    Result := VBCStr(V);
  { Str leaves room for the sign: Str(5) is " 5". }
  if (Result = '') or (Result[1] <> '-') then
    Result := ' ' + Result;
end;

function IntegralOf(const V: Variant; out Bits: Integer): Int64;
var
  VT: TVarType;
begin
  VT := VarType(V);
  if VT in [varSmallint, varShortInt, varByte, varBoolean, varEmpty] then
    Bits := 16
  else
    Bits := 32;
  if IsStringType(VT) then
  begin
    Result := Trunc(CheckedRound(ToDouble(V), -2147483648.0, 2147483647.0));
    if (Result >= -32768) and (Result <= 32767) then
      Bits := 16;
  end
  else
    Result := Trunc(CheckedRound(ToDouble(V), -2147483648.0, 2147483647.0));
  if (Bits = 16) and ((Result < -32768) or (Result > 32767)) then
    Bits := 32;
end;

function VBHex(const V: Variant): string;
var
  N: Int64;
  Bits: Integer;
begin
  N := IntegralOf(V, Bits);
  if N < 0 then
    if Bits = 16 then
      N := N + $10000
    else
      N := N + $100000000;
  Result := IntToHex(N, 1);
end;

function VBOct(const V: Variant): string;
var
  N: Int64;
  Bits: Integer;
begin
  N := IntegralOf(V, Bits);
  if N < 0 then
    if Bits = 16 then
      N := N + $10000
    else
      N := N + $100000000;
  Result := '';
  repeat
    Result := Chr(Ord('0') + Integer(N mod 8)) + Result;
    N := N div 8;
  until N = 0;
end;

{ ---- Format ---- }

type
  TNumTokenKind = (ntLiteral, ntInt, ntFrac, ntPoint, ntExp);
  TNumToken = record
    Kind: TNumTokenKind;
    Text: string; { the literal, the placeholder ('0'/'#'), the exp sign }
    ExpDigits: Integer;
  end;

{ Splits a format at ';' outside quotes and escapes. }
function SplitSections(const Fmt: string): TVBStringArray;
var
  I, Start, Count: Integer;
  InQuote: Boolean;
begin
  Result := nil;
  Count := 0;
  Start := 1;
  InQuote := False;
  I := 1;
  while I <= Length(Fmt) do
  begin
    if Fmt[I] = '"' then
      InQuote := not InQuote
    else if (Fmt[I] = '\') and not InQuote then
      Inc(I)
    else if (Fmt[I] = ';') and not InQuote then
    begin
      SetLength(Result, Count + 1);
      Result[Count] := Copy(Fmt, Start, I - Start);
      Inc(Count);
      Start := I + 1;
    end;
    Inc(I);
  end;
  SetLength(Result, Count + 1);
  Result[Count] := Copy(Fmt, Start, MaxInt);
end;

function FormatNumberSection(Value: Double; const Section: string;
  AddMinus: Boolean): string;
var
  Tokens: array of TNumToken;
  Count, I, J, K, NInt, NFracMin, NFracMax, Pct, Scale, Exp10, ExpMin: Integer;
  Group, SeenPoint, HasExp, IsZero: Boolean;
  Digits, IntPart, FracPart, IntOut, S, ExpSign: string;
  V: Double;
  IntIndex, FracIndex: Integer;

  procedure Add(Kind: TNumTokenKind; const Text: string);
  begin
    SetLength(Tokens, Count + 1);
    Tokens[Count].Kind := Kind;
    Tokens[Count].Text := Text;
    Tokens[Count].ExpDigits := 0;
    Inc(Count);
  end;

  function PlaceholderAhead(From: Integer): Boolean;
  begin
    while (From <= Length(Section)) and (Section[From] = ',') do
      Inc(From);
    Result := (From <= Length(Section)) and
      CharInSet(Section[From], ['0', '#']);
  end;

begin
  Count := 0;
  NInt := 0;
  NFracMin := 0;
  NFracMax := 0;
  Pct := 0;
  Scale := 0;
  Group := False;
  SeenPoint := False;
  HasExp := False;
  I := 1;
  while I <= Length(Section) do
  begin
    case Section[I] of
      '"':
        begin
          J := I + 1;
          while (J <= Length(Section)) and (Section[J] <> '"') do
            Inc(J);
          Add(ntLiteral, Copy(Section, I + 1, J - I - 1));
          I := J;
        end;
      '\':
        if I < Length(Section) then
        begin
          Add(ntLiteral, Section[I + 1]);
          Inc(I);
        end;
      '0', '#':
        if HasExp then
          Inc(Tokens[Count - 1].ExpDigits)
        else if SeenPoint then
        begin
          Add(ntFrac, Section[I]);
          Inc(NFracMax);
          if Section[I] = '0' then
            NFracMin := NFracMax;
        end
        else
        begin
          Add(ntInt, Section[I]);
          Inc(NInt);
        end;
      '.':
        if SeenPoint or HasExp then
          Add(ntLiteral, '.')
        else
        begin
          SeenPoint := True;
          Add(ntPoint, '.');
        end;
      ',':
        if not SeenPoint and not HasExp then
        begin
          { Between digit placeholders a comma groups thousands; after the
            last integer placeholder each comma divides by 1000. }
          if (NInt > 0) and PlaceholderAhead(I + 1) then
            Group := True
          else if NInt > 0 then
            Inc(Scale);
        end
        else
          Add(ntLiteral, ',');
      '%':
        begin
          Inc(Pct);
          Add(ntLiteral, '%');
        end;
      'E', 'e':
        if not HasExp and (I < Length(Section)) and
          CharInSet(Section[I + 1], ['+', '-']) then
        begin
          HasExp := True;
          Add(ntExp, Section[I] + Section[I + 1]);
          Inc(I);
        end
        else
          Add(ntLiteral, Section[I]);
    else
      Add(ntLiteral, Section[I]);
    end;
    Inc(I);
  end;

  V := Abs(Value);
  for K := 1 to Pct do
    V := V * 100;
  for K := 1 to Scale do
    V := V / 1000;
  DecimalDigits(V, 15, Digits, Exp10);
  ExpMin := 0;
  if HasExp then
  begin
    if Digits = '' then
    begin
      Exp10 := 0;
      IntPart := '';
      FracPart := StringOfChar('0', NFracMax);
    end
    else
    begin
      K := Max(NInt, 1);
      { The mantissa gets K digits before the point. }
      RoundDecimal(Digits, K, NFracMax, False, IntPart, FracPart);
      if Length(IntPart) > K then
      begin
        IntPart := Copy(IntPart, 1, K);
        FracPart := Copy(Copy(IntPart, K + 1, MaxInt) + FracPart, 1, NFracMax);
        Inc(Exp10);
      end;
      Exp10 := Exp10 - K;
    end;
  end
  else if Digits = '' then
  begin
    IntPart := '';
    FracPart := StringOfChar('0', NFracMax);
  end
  else
    RoundDecimal(Digits, Exp10, NFracMax, False, IntPart, FracPart);
  while (Length(FracPart) > NFracMin) and
    (FracPart[Length(FracPart)] = '0') do
    Delete(FracPart, Length(FracPart), 1);
  IsZero := (IntPart = '') and (StringReplace(FracPart, '0', '', [rfReplaceAll]) = '');

  { The integer digits, right-aligned on the placeholders; digits beyond
    them go to the first placeholder. }
  IntOut := '';
  Result := '';
  if AddMinus and (Value < 0) and not IsZero then
    Result := '-';
  IntIndex := 0;
  FracIndex := 0;
  if Group then
  begin
    S := IntPart;
    K := 0;
    for I := 0 to Count - 1 do
      if (Tokens[I].Kind = ntInt) and (Tokens[I].Text = '0') then
        Inc(K);
    { Zero placeholders count from the first '0'. }
    J := 0;
    K := 0;
    for I := 0 to Count - 1 do
      if Tokens[I].Kind = ntInt then
      begin
        Inc(J);
        if (Tokens[I].Text = '0') and (K = 0) then
          K := NInt - J + 1;
      end;
    while Length(S) < K do
      S := '0' + S;
    I := Length(S) - 3;
    while I > 0 do
    begin
      Insert(',', S, I + 1);
      Dec(I, 3);
    end;
    IntOut := S;
  end;
  for I := 0 to Count - 1 do
    case Tokens[I].Kind of
      ntLiteral:
        Result := Result + Tokens[I].Text;
      ntInt:
        begin
          Inc(IntIndex);
          if Group then
          begin
            if IntIndex = 1 then
              Result := Result + IntOut;
          end
          else
          begin
            { Placeholder IntIndex (from the left) holds the digit at
              offset NInt - IntIndex from the right. }
            J := Length(IntPart) - (NInt - IntIndex);
            if IntIndex = 1 then
            begin
              if J > 1 then
                Result := Result + Copy(IntPart, 1, J - 1);
            end;
            if (J >= 1) and (J <= Length(IntPart)) then
              Result := Result + IntPart[J]
            else
            begin
              K := 0;
              { A '0' placeholder, or a '#' right of a '0', shows a zero. }
              for J := 0 to I do
                if (Tokens[J].Kind = ntInt) and (Tokens[J].Text = '0') then
                  K := 1;
              if K = 1 then
                Result := Result + '0';
            end;
          end;
        end;
      ntPoint:
        begin
          if NInt = 0 then
            Result := Result + IntPart;
          Result := Result + '.';
        end;
      ntFrac:
        begin
          Inc(FracIndex);
          if FracIndex <= Length(FracPart) then
            Result := Result + FracPart[FracIndex];
        end;
      ntExp:
        begin
          ExpMin := Tokens[I].ExpDigits;
          if Exp10 < 0 then
            ExpSign := '-'
          else if Tokens[I].Text[2] = '+' then
            ExpSign := '+'
          else
            ExpSign := '';
          S := IntToStr(Abs(Exp10));
          while Length(S) < ExpMin do
            S := '0' + S;
          Result := Result + Tokens[I].Text[1] + ExpSign + S;
        end;
    end;
  if (NInt = 0) and not SeenPoint then
    Result := Result + IntPart;
end;

function FormatNumberPattern(Value: Double; const Fmt: string): string;
var
  Sections: TVBStringArray;
begin
  Sections := SplitSections(Fmt);
  if (Value < 0) and (Length(Sections) >= 2) and (Sections[1] <> '') then
    Result := FormatNumberSection(Value, Sections[1], False)
  else if (Value = 0) and (Length(Sections) >= 3) and (Sections[2] <> '') then
    Result := FormatNumberSection(Value, Sections[2], False)
  else
    Result := FormatNumberSection(Value, Sections[0], True);
end;

function Pad2(N: Integer): string;
begin
  Result := Format('%.2d', [N]);
end;

function FormatDatePattern(D: Double; const Fmt: string;
  FirstDayOfWeek, FirstWeekOfYear: Integer): string;
var
  I, J, Run: Integer;
  C: Char;
  Days: Int64;
  Secs: LongInt;
  Y, M, Dd: Integer;
  Twelve, LastWasHour: Boolean;
  L: string;

  function RunOf(Ch: Char): Integer;
  begin
    Result := 0;
    while (I + Result <= Length(Fmt)) and (LowerCase(Fmt[I + Result]) = Ch) do
      Inc(Result);
  end;

  function Hour: Integer;
  begin
    Result := Secs div 3600;
    if Twelve then
    begin
      Result := Result mod 12;
      if Result = 0 then
        Result := 12;
    end;
  end;

begin
  SplitDate(D, Days, Secs);
  CivilFromDays(Days, Y, M, Dd);
  L := LowerCase(Fmt);
  Twelve := (Pos('am/pm', L) > 0) or (Pos('a/p', L) > 0) or
    (Pos('ampm', L) > 0);
  LastWasHour := False;
  Result := '';
  I := 1;
  while I <= Length(Fmt) do
  begin
    C := Fmt[I];
    if (C >= 'A') and (C <= 'Z') then
      C := Chr(Ord(C) + 32);
    case C of
      '"':
        begin
          J := I + 1;
          while (J <= Length(Fmt)) and (Fmt[J] <> '"') do
            Inc(J);
          Result := Result + Copy(Fmt, I + 1, J - I - 1);
          I := J + 1;
          Continue;
        end;
      '\':
        begin
          if I < Length(Fmt) then
            Result := Result + Fmt[I + 1];
          Inc(I, 2);
          Continue;
        end;
      'c':
        Result := Result + DateToVB(D);
      'd':
        begin
          Run := RunOf('d');
          case Run of
            1: Result := Result + IntToStr(Dd);
            2: Result := Result + Pad2(Dd);
            3: Result := Result + EnDayName(SundayWeekday(Days), True);
            4: Result := Result + EnDayName(SundayWeekday(Days), False);
            5: Result := Result + IntToStr(M) + '/' + IntToStr(Dd) + '/' +
                IntToStr(Y);
          else
            Result := Result + EnDayName(SundayWeekday(Days), False) + ', ' +
              EnMonthName(M, False) + ' ' + IntToStr(Dd) + ', ' + IntToStr(Y);
          end;
          Inc(I, Run);
          LastWasHour := False;
          Continue;
        end;
      'w':
        begin
          Run := RunOf('w');
          if Run = 1 then
            Result := Result + IntToStr(WeekdayFrom(Days, FirstDayOfWeek))
          else
            Result := Result + IntToStr(WeekOfYear(Days, FirstDayOfWeek,
              FirstWeekOfYear));
          Inc(I, Run);
          Continue;
        end;
      'm':
        begin
          Run := RunOf('m');
          { m right after an hour is minutes (hh:mm). }
          if LastWasHour and (Run <= 2) then
          begin
            if Run = 1 then
              Result := Result + IntToStr(Secs div 60 mod 60)
            else
              Result := Result + Pad2(Secs div 60 mod 60);
          end
          else
            case Run of
              1: Result := Result + IntToStr(M);
              2: Result := Result + Pad2(M);
              3: Result := Result + EnMonthName(M, True);
            else
              Result := Result + EnMonthName(M, False);
            end;
          Inc(I, Run);
          LastWasHour := False;
          Continue;
        end;
      'q':
        Result := Result + IntToStr((M - 1) div 3 + 1);
      'y':
        begin
          Run := RunOf('y');
          case Run of
            1: Result := Result + IntToStr(Days - DaysFromCivil(Y, 1, 1) + 1);
            2: Result := Result + Pad2(Y mod 100);
          else
            Result := Result + IntToStr(Y);
          end;
          Inc(I, Run);
          Continue;
        end;
      'h':
        begin
          Run := RunOf('h');
          if Run = 1 then
            Result := Result + IntToStr(Hour)
          else
            Result := Result + Pad2(Hour);
          Inc(I, Run);
          LastWasHour := True;
          Continue;
        end;
      'n':
        begin
          Run := RunOf('n');
          if Run = 1 then
            Result := Result + IntToStr(Secs div 60 mod 60)
          else
            Result := Result + Pad2(Secs div 60 mod 60);
          Inc(I, Run);
          LastWasHour := False;
          Continue;
        end;
      's':
        begin
          Run := RunOf('s');
          if Run = 1 then
            Result := Result + IntToStr(Secs mod 60)
          else
            Result := Result + Pad2(Secs mod 60);
          Inc(I, Run);
          LastWasHour := False;
          Continue;
        end;
      't':
        if Copy(L, I, 5) = 'ttttt' then
        begin
          Result := Result + TimeToVB(Secs);
          Inc(I, 5);
          Continue;
        end
        else
          Result := Result + Fmt[I];
      'a':
        if Copy(L, I, 5) = 'am/pm' then
        begin
          if Secs < 43200 then
            Result := Result + Copy(Fmt, I, 2)
          else
            Result := Result + Copy(Fmt, I + 3, 2);
          Inc(I, 5);
          Continue;
        end
        else if Copy(L, I, 3) = 'a/p' then
        begin
          if Secs < 43200 then
            Result := Result + Fmt[I]
          else
            Result := Result + Fmt[I + 2];
          Inc(I, 3);
          Continue;
        end
        else if Copy(L, I, 4) = 'ampm' then
        begin
          if Secs < 43200 then
            Result := Result + 'AM'
          else
            Result := Result + 'PM';
          Inc(I, 4);
          Continue;
        end
        else
          Result := Result + Fmt[I];
    else
      Result := Result + Fmt[I];
    end;
    Inc(I);
  end;
end;

{ @ is a character or a space, & a character or nothing, filled from the
  right; < and > change the case; ! fills from the left. }
function FormatStringPattern(const S, Fmt: string): string;
var
  I, Slots, Used, Extra: Integer;
  FromLeft: Boolean;
  Src, Outp: string;
begin
  Src := S;
  FromLeft := False;
  Slots := 0;
  for I := 1 to Length(Fmt) do
    case Fmt[I] of
      '<': Src := LowerCase(Src);
      '>': Src := UpperCase(Src);
      '!': FromLeft := True;
      '@', '&': Inc(Slots);
    end;
  if Slots = 0 then
    Exit(Src);
  Extra := Length(Src) - Slots;
  Outp := '';
  Used := 0;
  for I := 1 to Length(Fmt) do
    if CharInSet(Fmt[I], ['@', '&']) then
    begin
      Inc(Used);
      if FromLeft then
      begin
        if Used <= Length(Src) then
          Outp := Outp + Src[Used]
        else if Fmt[I] = '@' then
          Outp := Outp + ' ';
        if (Used = Slots) and (Extra > 0) then
          Outp := Outp + Copy(Src, Slots + 1, MaxInt);
      end
      else
      begin
        if (Used = 1) and (Extra > 0) then
          Outp := Outp + Copy(Src, 1, Extra);
        if Used - (Slots - Length(Src)) >= 1 then
          Outp := Outp + Src[Used - (Slots - Length(Src))]
        else if Fmt[I] = '@' then
          Outp := Outp + ' ';
      end;
    end
    else if not CharInSet(Fmt[I], ['<', '>', '!']) then
      Outp := Outp + Fmt[I];
  Result := Outp;
end;

{ Whether a user format is for dates: date letters and no digit
  placeholders. }
function IsDatePattern(const Fmt: string): Boolean;
var
  I: Integer;
  InQuote, Dates: Boolean;
begin
  InQuote := False;
  Dates := False;
  I := 1;
  while I <= Length(Fmt) do
  begin
    if Fmt[I] = '"' then
      InQuote := not InQuote
    else if not InQuote then
    begin
      if Fmt[I] = '\' then
        Inc(I)
      else if CharInSet(Fmt[I], ['0', '#', '%']) then
        Exit(False)
      else if CharInSet(Fmt[I], ['d', 'D', 'm', 'M', 'y', 'Y', 'h', 'H',
        'n', 'N', 's', 'S', 'w', 'W', 'q', 'Q', 'c', 'C', 't', 'T']) then
        Dates := True;
    end;
    Inc(I);
  end;
  Result := Dates;
end;

function IsStringPattern(const Fmt: string): Boolean;
var
  I: Integer;
begin
  Result := (Pos('@', Fmt) > 0) or ((Pos('&', Fmt) > 0) and
    not IsDatePattern(Fmt));
  if Result then
    Exit;
  { "<" or ">" alone lower or upper the whole string. }
  for I := 1 to Length(Fmt) do
    if not CharInSet(Fmt[I], ['<', '>', '!']) then
      Exit(False);
  Result := Fmt <> '';
end;

{ The number Format works on: Booleans as -1/0, dates as their day count,
  numeric strings parsed; False when the value is not a number. }
function FormatValueAsNumber(const V: Variant; out D: Double): Boolean;
var
  VT: TVarType;
begin
  VT := VarType(V);
  Result := True;
  if IsStringType(VT) then
    Result := ParseNumber(VStr(V), D)
  else if VT = varDate then
    D := VarToDateTime(V)
  else if (VT and varArray) <> 0 then
    Result := False
  else if VT = varError then
    Result := False
  else
    D := ToDouble(V);
end;

function VBFormat(const V: Variant; const Fmt: string;
  FirstDayOfWeek: Integer; FirstWeekOfYear: Integer): string;
var
  VT: TVarType;
  Named: string;
  D: Double;
  Date: TDateTime;
begin
  VT := VarType(V);
  if VT = varNull then
    Exit('');
  if Fmt = '' then
  begin
    if IsStringType(VT) then
      Exit(VStr(V));
    Exit(VBCStr(V));
  end;
  Named := LowerCase(Trim(Fmt));
  if (Named = 'general date') or (Named = 'long date') or
    (Named = 'medium date') or (Named = 'short date') or
    (Named = 'long time') or (Named = 'medium time') or
    (Named = 'short time') then
  begin
    if IsStringType(VT) and not ParseDate(VStr(V), Date) then
      Exit(VStr(V));
    Date := VBCDate(V);
    if Named = 'general date' then
      Result := DateToVB(Date)
    else if Named = 'long date' then
      Result := FormatDatePattern(Date, 'dddd, mmmm d, yyyy', FirstDayOfWeek,
        FirstWeekOfYear)
    else if Named = 'medium date' then
      Result := FormatDatePattern(Date, 'dd-mmm-yy', FirstDayOfWeek,
        FirstWeekOfYear)
    else if Named = 'short date' then
      Result := FormatDatePattern(Date, 'm/d/yyyy', FirstDayOfWeek,
        FirstWeekOfYear)
    else if Named = 'long time' then
      Result := FormatDatePattern(Date, 'h:nn:ss AM/PM', FirstDayOfWeek,
        FirstWeekOfYear)
    else if Named = 'medium time' then
      Result := FormatDatePattern(Date, 'hh:nn AM/PM', FirstDayOfWeek,
        FirstWeekOfYear)
    else
      Result := FormatDatePattern(Date, 'hh:nn', FirstDayOfWeek,
        FirstWeekOfYear);
    Exit;
  end;
  if IsStringPattern(Fmt) then
    Exit(FormatStringPattern(VBCStr(V), Fmt));
  if IsDatePattern(Fmt) and not ((Named = 'yes/no') or
    (Named = 'true/false') or (Named = 'on/off') or
    (Named = 'general number') or (Named = 'fixed') or
    (Named = 'standard') or (Named = 'percent') or
    (Named = 'scientific') or (Named = 'currency')) then
  begin
    if IsStringType(VT) then
    begin
      if not ParseDate(VStr(V), Date) then
        Exit(VStr(V));
    end
    else if VT = varEmpty then
      Date := 0
    else
      Date := VBCDate(V);
    Exit(FormatDatePattern(Date, Fmt, FirstDayOfWeek, FirstWeekOfYear));
  end;
  if not FormatValueAsNumber(V, D) then
    Exit(VBCStr(V));
  if Named = 'general number' then
    Result := FloatToVB(D, 15)
  else if Named = 'currency' then
    Result := FormatNumberPattern(D, '$#,##0.00;($#,##0.00)')
  else if Named = 'fixed' then
    Result := FormatNumberPattern(D, '0.00')
  else if Named = 'standard' then
    Result := FormatNumberPattern(D, '#,##0.00')
  else if Named = 'percent' then
    Result := FormatNumberPattern(D, '0.00%')
  else if Named = 'scientific' then
    Result := FormatNumberPattern(D, '0.00E+00')
  else if Named = 'yes/no' then
    Result := IfThen(D <> 0, 'Yes', 'No')
  else if Named = 'true/false' then
    Result := IfThen(D <> 0, 'True', 'False')
  else if Named = 'on/off' then
    Result := IfThen(D <> 0, 'On', 'Off')
  else
    Result := FormatNumberPattern(D, Fmt);
end;

function NumberFormatOf(Digits: LongInt; Leading, Group: Integer): string;
begin
  if Digits < 0 then
    Digits := 2;
  if Group = vbFalse then
    Result := '0'
  else
    Result := '#,##0';
  if Leading = vbFalse then
    Result := Copy(Result, 1, Length(Result) - 1) + '#';
  if Digits > 0 then
    Result := Result + '.' + StringOfChar('0', Digits);
end;

function WithParens(const Pattern: string; Parens: Integer;
  DefaultParens: Boolean): string;
begin
  if (Parens = vbTrue) or ((Parens = vbUseDefault) and DefaultParens) then
    Result := Pattern + ';(' + Pattern + ')'
  else
    Result := Pattern;
end;

function NumberArg(const V: Variant): Double;
begin
  if not FormatValueAsNumber(V, Result) then
    RaiseVB(13);
end;

function VBFormatNumber(const V: Variant; NumDigitsAfterDecimal: LongInt;
  IncludeLeadingDigit: Integer; UseParensForNegativeNumbers: Integer;
  GroupDigits: Integer): string;
begin
  Result := FormatNumberPattern(NumberArg(V), WithParens(NumberFormatOf(
    NumDigitsAfterDecimal, IncludeLeadingDigit, GroupDigits),
    UseParensForNegativeNumbers, False));
end;

function VBFormatCurrency(const V: Variant; NumDigitsAfterDecimal: LongInt;
  IncludeLeadingDigit: Integer; UseParensForNegativeNumbers: Integer;
  GroupDigits: Integer): string;
begin
  Result := FormatNumberPattern(NumberArg(V), WithParens('$' + NumberFormatOf(
    NumDigitsAfterDecimal, IncludeLeadingDigit, GroupDigits),
    UseParensForNegativeNumbers, True));
end;

function VBFormatPercent(const V: Variant; NumDigitsAfterDecimal: LongInt;
  IncludeLeadingDigit: Integer; UseParensForNegativeNumbers: Integer;
  GroupDigits: Integer): string;
begin
  Result := FormatNumberPattern(NumberArg(V), WithParens(NumberFormatOf(
    NumDigitsAfterDecimal, IncludeLeadingDigit, GroupDigits) + '%',
    UseParensForNegativeNumbers, False));
end;

function VBFormatDateTime(const V: Variant; NamedFormat: Integer): string;
var
  D: TDateTime;
begin
  D := VBCDate(V);
  case NamedFormat of
    vbGeneralDate: Result := DateToVB(D);
    vbLongDate: Result := FormatDatePattern(D, 'dddd, mmmm d, yyyy', 1, 1);
    vbShortDate: Result := FormatDatePattern(D, 'm/d/yyyy', 1, 1);
    vbLongTime: Result := FormatDatePattern(D, 'h:nn:ss AM/PM', 1, 1);
    vbShortTime: Result := FormatDatePattern(D, 'hh:nn', 1, 1);
  else
    RaiseVB(5);
  end;
end;

{ ---- Strings ---- }

function VBLen(const S: string): LongInt;
begin
  Result := Length(S);
end;

function VBLenB(const S: string): LongInt;
begin
  Result := Length(S) * 2;
end;

function VBLen(const V: Variant): LongInt;
begin
  if VarIsNull(V) or VarIsEmpty(V) then
    Result := 0
  else
    Result := Length(VBCStr(V));
end;

{ VB's strings are 1-based like Pascal's; Mid past the end is "" and a
  length beyond it takes the rest, but Start < 1 is an error. }
function VBMid(const S: string; Start: LongInt): string;
begin
  if Start < 1 then
    RaiseVB(5);
  Result := Copy(S, Start, MaxInt);
end;

function VBMid(const S: string; Start, Length: LongInt): string;
begin
  if (Start < 1) or (Length < 0) then
    RaiseVB(5);
  Result := Copy(S, Start, Length);
end;

function VBLeft(const S: string; Length: LongInt): string;
begin
  if Length < 0 then
    RaiseVB(5);
  Result := Copy(S, 1, Length);
end;

function VBRight(const S: string; Length: LongInt): string;
begin
  if Length < 0 then
    RaiseVB(5);
  if Length >= System.Length(S) then
    Result := S
  else
    Result := Copy(S, System.Length(S) - Length + 1, Length);
end;

function TextKey(const S: string; Compare: Integer): string;
begin
  if Compare = vbBinaryCompare then
    Result := S
  else
    Result := WideUpperCase(S);
end;

function CheckCompare(Compare: Integer): Integer;
begin
  if (Compare < -1) or (Compare > 2) then
    RaiseVB(5);
  if Compare = -1 then
    Result := vbBinaryCompare
  else
    Result := Compare;
end;

function VBInStr(const S1, S2: string): LongInt;
begin
  Result := VBInStr(1, S1, S2, vbBinaryCompare);
end;

function VBInStr(Start: LongInt; const S1, S2: string;
  Compare: Integer): LongInt;
begin
  if Start < 1 then
    RaiseVB(5);
  Compare := CheckCompare(Compare);
  { An empty S1 gives 0 even for an empty S2; an empty S2 is found at Start
    as long as Start is inside S1. }
  if (S1 = '') or (Start > Length(S1)) then
    Exit(0);
  if S2 = '' then
    Exit(Start);
  Result := PosEx(TextKey(S2, Compare), TextKey(S1, Compare), Start);
end;

function VBInStrRev(const S, Find: string; Start: LongInt;
  Compare: Integer): LongInt;
var
  A, B: string;
  I: LongInt;
begin
  if (Start = 0) or (Start < -1) then
    RaiseVB(5);
  Compare := CheckCompare(Compare);
  if Start = -1 then
    Start := Length(S);
  if (S = '') or (Start > Length(S)) then
    Exit(0);
  if Find = '' then
    Exit(Start);
  A := TextKey(S, Compare);
  B := TextKey(Find, Compare);
  for I := Start - Length(B) + 1 downto 1 do
    if CompareMem(@A[I], @B[1], Length(B) * SizeOf(Char)) then
      Exit(I);
  Result := 0;
end;

function VBReplace(const S, Find, Replacement: string; Start: LongInt;
  Count: LongInt; Compare: Integer): string;
var
  Src, Key, FindKey: string;
  P, From, Done: LongInt;
  Builder: TVBStringBuilder;
begin
  if (Start < 1) or (Count < -1) then
    RaiseVB(5);
  Compare := CheckCompare(Compare);
  { The result begins at Start: Replace("abcabc", "a", "x", 3) is "cxbc". }
  Src := Copy(S, Start, MaxInt);
  if (Find = '') or (Count = 0) or (Src = '') then
    Exit(Src);
  Key := TextKey(Src, Compare);
  FindKey := TextKey(Find, Compare);
  Builder := TVBStringBuilder.Create;
  try
    From := 1;
    Done := 0;
    while (Count = -1) or (Done < Count) do
    begin
      P := PosEx(FindKey, Key, From);
      if P = 0 then
        Break;
      Builder.Append(Copy(Src, From, P - From));
      Builder.Append(Replacement);
      From := P + Length(Find);
      Inc(Done);
    end;
    Builder.Append(Copy(Src, From, MaxInt));
    Result := Builder.ToString;
  finally
    Builder.Free;
  end;
end;

function VBSplit(const S: string; const Delimiter: string; Limit: LongInt;
  Compare: Integer): TVBStringArray;
var
  Key, DelimKey: string;
  From, P, Count: LongInt;
begin
  if Limit < -1 then
    RaiseVB(5);
  Compare := CheckCompare(Compare);
  Result := nil;
  if (S = '') or (Limit = 0) then
    Exit;
  if Delimiter = '' then
  begin
    SetLength(Result, 1);
    Result[0] := S;
    Exit;
  end;
  Key := TextKey(S, Compare);
  DelimKey := TextKey(Delimiter, Compare);
  Count := 0;
  From := 1;
  while True do
  begin
    if (Limit <> -1) and (Count = Limit - 1) then
      P := 0
    else
      P := PosEx(DelimKey, Key, From);
    if Count >= Length(Result) then
      SetLength(Result, Count * 2 + 4);
    if P = 0 then
    begin
      Result[Count] := Copy(S, From, MaxInt);
      Inc(Count);
      Break;
    end;
    Result[Count] := Copy(S, From, P - From);
    Inc(Count);
    From := P + Length(Delimiter);
  end;
  SetLength(Result, Count);
end;

function VBJoin(const A: TVBStringArray; const Delimiter: string): string;
var
  I: Integer;
  Builder: TVBStringBuilder;
begin
  { An overload of its own: FPC would turn a dynamic array into a Variant
    array before passing it as an open array. }
  Builder := TVBStringBuilder.Create;
  try
    for I := 0 to High(A) do
    begin
      if I > 0 then
        Builder.Append(Delimiter);
      Builder.Append(A[I]);
    end;
    Result := Builder.ToString;
  finally
    Builder.Free;
  end;
end;

function VBJoin(const A: array of string; const Delimiter: string): string;
var
  I: Integer;
  Builder: TVBStringBuilder;
begin
  Builder := TVBStringBuilder.Create;
  try
    for I := 0 to High(A) do
    begin
      if I > 0 then
        Builder.Append(Delimiter);
      Builder.Append(A[I]);
    end;
    Result := Builder.ToString;
  finally
    Builder.Free;
  end;
end;

function VBJoin(const A: Variant; const Delimiter: string): string;
var
  I: Integer;
begin
  if not VarIsArray(A) or (VarArrayDimCount(A) <> 1) then
    RaiseVB(13);
  Result := '';
  for I := VarArrayLowBound(A, 1) to VarArrayHighBound(A, 1) do
  begin
    if I > VarArrayLowBound(A, 1) then
      Result := Result + Delimiter;
    Result := Result + VBCStr(A[I]);
  end;
end;

function VBFilter(const A: array of string; const Match: string;
  Include: Boolean; Compare: Integer): TVBStringArray;
var
  I, Count: Integer;
  Key: string;
begin
  Compare := CheckCompare(Compare);
  Key := TextKey(Match, Compare);
  Result := nil;
  SetLength(Result, Length(A));
  Count := 0;
  for I := 0 to High(A) do
    if (Pos(Key, TextKey(A[I], Compare)) > 0) = Include then
    begin
      Result[Count] := A[I];
      Inc(Count);
    end;
  SetLength(Result, Count);
end;

function VBUCase(const S: string): string;
begin
  Result := WideUpperCase(S);
end;

function VBLCase(const S: string): string;
begin
  Result := WideLowerCase(S);
end;

function VBTrim(const S: string): string;
begin
  Result := VBLTrim(VBRTrim(S));
end;

function VBLTrim(const S: string): string;
var
  I: Integer;
begin
  I := 1;
  while (I <= Length(S)) and (S[I] = ' ') do
    Inc(I);
  Result := Copy(S, I, MaxInt);
end;

function VBRTrim(const S: string): string;
var
  I: Integer;
begin
  I := Length(S);
  while (I >= 1) and (S[I] = ' ') do
    Dec(I);
  Result := Copy(S, 1, I);
end;

function VBSpace(N: LongInt): string;
begin
  if N < 0 then
    RaiseVB(5);
  Result := StringOfChar(' ', N);
end;

function VBString(N: LongInt; const Ch: string): string;
begin
  if (N < 0) or (Ch = '') then
    RaiseVB(5);
  Result := StringOfChar(Ch[1], N);
end;

function VBString(N: LongInt; Code: LongInt): string;
begin
  if N < 0 then
    RaiseVB(5);
  { Codes above 255 wrap as VB's String does (Code Mod 256). }
  if (Code < -32768) or (Code > 65535) then
    RaiseVB(5);
  Result := StringOfChar(CharOfAnsi(((Code mod 256) + 256) mod 256), N);
end;

function VBStrReverse(const S: string): string;
var
  I, N: Integer;
begin
  N := Length(S);
  SetLength(Result, N);
  for I := 1 to N do
    Result[I] := S[N - I + 1];
end;

{ Binary comparison: by UTF-16 code units, as VB compares strings. }
function CompareUnits(const A, B: string): Integer;
var
  I, N: Integer;
begin
  N := Min(Length(A), Length(B));
  for I := 1 to N do
    if A[I] <> B[I] then
      Exit(Ord(A[I]) - Ord(B[I]));
  Result := Length(A) - Length(B);
end;

function VBStrComp(const A, B: string; Compare: Integer): Integer;
var
  C: Integer;
begin
  Compare := CheckCompare(Compare);
  if Compare = vbBinaryCompare then
    C := CompareUnits(A, B)
  else
    C := CompareUnits(WideUpperCase(A), WideUpperCase(B));
  Result := Sign(C);
end;

function VBStrConv(const S: string; Conversion: Integer): string;
var
  I: Integer;
  Start: Boolean;
begin
  case Conversion and 3 of
    vbUpperCase: Result := WideUpperCase(S);
    vbLowerCase: Result := WideLowerCase(S);
    vbProperCase:
      begin
        Result := WideLowerCase(S);
        Start := True;
        for I := 1 to Length(Result) do
        begin
          if Start and (Result[I] <> ' ') then
            Result[I] := WideUpperCase(Result[I])[1];
          Start := CharInSet(Result[I], [' ', #9, #10, #13, #0]);
        end;
      end;
  else
    Result := S;
  end;
  { The byte conversions, after the case (VB applies both). }
  if (Conversion and vbFromUnicode) <> 0 then
    Result := VBBytesToStr(VBAnsiBytes(Result))
  else if (Conversion and vbUnicode) <> 0 then
    Result := VBAnsiToStr(VBStrToBytes(Result));
end;

function VBAsc(const S: string): Integer;
begin
  if S = '' then
    RaiseVB(5);
  Result := AnsiByteOf(S[1]);
end;

function VBAscW(const S: string): Integer;
begin
  if S = '' then
    RaiseVB(5);
  Result := SmallInt(Ord(S[1]));
end;

function VBChr(Code: LongInt): string;
begin
  if (Code < 0) or (Code > 255) then
    RaiseVB(5);
  Result := CharOfAnsi(Code);
end;

function VBChrW(Code: LongInt): string;
begin
  if (Code < -32768) or (Code > 65535) then
    RaiseVB(5);
  Result := WideChar(Word(Code and $FFFF));
end;

procedure VBLSet(var S: string; const Value: string);
begin
  S := VBFixStr(Value, Length(S));
end;

procedure VBRSet(var S: string; const Value: string);
var
  N: Integer;
begin
  N := Length(S);
  if Length(Value) >= N then
    S := Copy(Value, 1, N)
  else
    S := StringOfChar(' ', N - Length(Value)) + Value;
end;

procedure VBMidAssign(var S: string; Start, Len: LongInt;
  const Value: string);
var
  N, I: LongInt;
begin
  if (Start < 1) or (Start > Length(S)) or (Len < 0) then
    RaiseVB(5);
  { Mid statement: at most Len characters, never past the end of S. }
  N := Min(Min(Len, Length(Value)), Length(S) - Start + 1);
  UniqueString(S);
  for I := 0 to N - 1 do
    S[Start + I] := Value[I + 1];
end;

procedure VBMidAssign(var S: string; Start: LongInt; const Value: string);
begin
  VBMidAssign(S, Start, MaxInt, Value);
end;

function VBFixStr(const S: string; N: LongInt): string;
begin
  if N < 0 then
    N := 0;
  if Length(S) >= N then
    Result := Copy(S, 1, N)
  else
    Result := S + StringOfChar(' ', N - Length(S));
end;

{ ---- Like ---- }

type
  TLikeKind = (lkChar, lkAny, lkDigit, lkStar, lkSet);
  TLikeItem = record
    Kind: TLikeKind;
    Ch: Char;
    Negate: Boolean;
    Ranges: string; { pairs of characters: low, high }
  end;
  TLikeItems = array of TLikeItem;

function CompileLike(const Pattern: string): TLikeItems;
var
  I, Count: Integer;
  Item: TLikeItem;
begin
  Result := nil;
  SetLength(Result, Length(Pattern));
  Count := 0;
  I := 1;
  while I <= Length(Pattern) do
  begin
    Item.Kind := lkChar;
    Item.Ch := Pattern[I];
    Item.Negate := False;
    Item.Ranges := '';
    case Pattern[I] of
      '?': Item.Kind := lkAny;
      '#': Item.Kind := lkDigit;
      '*': Item.Kind := lkStar;
      '[':
        begin
          Item.Kind := lkSet;
          Inc(I);
          if (I <= Length(Pattern)) and (Pattern[I] = '!') then
          begin
            Item.Negate := True;
            Inc(I);
          end;
          while (I <= Length(Pattern)) and (Pattern[I] <> ']') do
          begin
            if (I + 2 <= Length(Pattern)) and (Pattern[I + 1] = '-') and
              (Pattern[I + 2] <> ']') then
            begin
              if Pattern[I + 2] < Pattern[I] then
                RaiseVB(93);
              Item.Ranges := Item.Ranges + Pattern[I] + Pattern[I + 2];
              Inc(I, 3);
            end
            else
            begin
              Item.Ranges := Item.Ranges + Pattern[I] + Pattern[I];
              Inc(I);
            end;
          end;
          if I > Length(Pattern) then
            RaiseVB(93);
          { [] matches nothing at all: it stands for an empty string. }
          if (Item.Ranges = '') and not Item.Negate then
          begin
            Inc(I);
            Continue;
          end;
        end;
    end;
    Result[Count] := Item;
    Inc(Count);
    Inc(I);
  end;
  SetLength(Result, Count);
end;

function LikeItemMatches(const Item: TLikeItem; C: Char): Boolean;
var
  I: Integer;
begin
  case Item.Kind of
    lkChar: Result := C = Item.Ch;
    lkAny: Result := True;
    lkDigit: Result := (C >= '0') and (C <= '9');
    lkSet:
      begin
        Result := False;
        I := 1;
        while I < Length(Item.Ranges) do
        begin
          if (C >= Item.Ranges[I]) and (C <= Item.Ranges[I + 1]) then
            Result := True;
          Inc(I, 2);
        end;
        if Item.Negate then
          Result := not Result;
      end;
  else
    Result := False;
  end;
end;

{ Every item but * matches one character, so the usual wildcard walk with
  one back-up point for the last * is exact and linear in practice. }
function LikeMatch(const S: string; const Items: TLikeItems): Boolean;
var
  SI, PIdx, StarP, StarS: Integer;
begin
  SI := 1;
  PIdx := 0;
  StarP := -1;
  StarS := 0;
  while SI <= Length(S) do
  begin
    if (PIdx < Length(Items)) and (Items[PIdx].Kind = lkStar) then
    begin
      StarP := PIdx;
      StarS := SI;
      Inc(PIdx);
    end
    else if (PIdx < Length(Items)) and LikeItemMatches(Items[PIdx], S[SI]) then
    begin
      Inc(SI);
      Inc(PIdx);
    end
    else if StarP >= 0 then
    begin
      PIdx := StarP + 1;
      Inc(StarS);
      SI := StarS;
    end
    else
      Exit(False);
  end;
  while (PIdx < Length(Items)) and (Items[PIdx].Kind = lkStar) do
    Inc(PIdx);
  Result := PIdx = Length(Items);
end;

function VBLike(const S, Pattern: string): Boolean;
begin
  Result := LikeMatch(S, CompileLike(Pattern));
end;

function VBLikeText(const S, Pattern: string): Boolean;
begin
  Result := LikeMatch(WideUpperCase(S), CompileLike(WideUpperCase(Pattern)));
end;

{ ---- Arrays ---- }

function VBArray(const Items: array of Variant): Variant;
var
  I: Integer;
begin
  Result := VarArrayCreate([0, High(Items)], varVariant);
  for I := 0 to High(Items) do
    Result[I] := Items[I];
end;

function VBArrayBase(Base: Integer; const Items: array of Variant): Variant;
var
  I: Integer;
begin
  Result := VarArrayCreate([Base, Base + High(Items)], varVariant);
  for I := 0 to High(Items) do
    Result[Base + I] := Items[I];
end;

function VBStrArrayToVar(const A: array of string): Variant;
var
  I: Integer;
begin
  Result := VarArrayCreate([0, High(A)], varVariant);
  for I := 0 to High(A) do
    Result[I] := A[I];
end;

function VBIsArray(const V: Variant): Boolean;
begin
  Result := VarIsArray(V);
end;

procedure CheckDimension(const A: Variant; Dimension: Integer);
begin
  if not VarIsArray(A) then
    RaiseVB(13);
  if (Dimension < 1) or (Dimension > VarArrayDimCount(A)) then
    RaiseVB(9);
end;

function VBLBound(const A: Variant; Dimension: Integer): LongInt;
begin
  CheckDimension(A, Dimension);
  Result := VarArrayLowBound(A, Dimension);
end;

function VBUBound(const A: Variant; Dimension: Integer): LongInt;
begin
  CheckDimension(A, Dimension);
  Result := VarArrayHighBound(A, Dimension);
end;

procedure VBErase(var A: Variant);
var
  Bounds: array of {$IFDEF FPC}SizeInt{$ELSE}Integer{$ENDIF};
  I, Dims: Integer;
begin
  if not VarIsArray(A) then
    RaiseVB(13);
  Dims := VarArrayDimCount(A);
  SetLength(Bounds, Dims * 2);
  for I := 1 to Dims do
  begin
    Bounds[(I - 1) * 2] := VarArrayLowBound(A, I);
    Bounds[(I - 1) * 2 + 1] := VarArrayHighBound(A, I);
  end;
  A := VarArrayCreate(Bounds, VarType(A) and varTypeMask);
end;

{ ---- Checks ---- }

function IsMarker(const V: Variant): Boolean;
begin
  Result := (VarType(V) = varError) and
    ((TVarData(V).VError and MarkerMask) <> 0) and
    (TVarData(V).VError <> MissingCode);
end;

function IsNumberType(VT: TVarType): Boolean;
begin
  Result := VT in [varSmallint, varInteger, varSingle, varDouble, varCurrency,
    varShortInt, varByte, varWord, varLongWord, varInt64, VarUInt64Code,
    varDecimal];
end;

function VBIsNumeric(const V: Variant): Boolean;
var
  VT: TVarType;
  D: Double;
begin
  VT := VarType(V);
  if IsNumberType(VT) or (VT = varBoolean) or (VT = varEmpty) then
    Result := True
  else if IsStringType(VT) then
    Result := ParseNumber(VStr(V), D)
  else
    Result := False;
end;

function VBIsEmpty(const V: Variant): Boolean;
begin
  Result := VarType(V) = varEmpty;
end;

function VBIsNull(const V: Variant): Boolean;
begin
  Result := VarType(V) = varNull;
end;

function VBIsDate(const V: Variant): Boolean;
var
  D: TDateTime;
begin
  if VarType(V) = varDate then
    Result := True
  else if IsStringType(VarType(V)) then
    Result := ParseDate(VStr(V), D)
  else
    Result := False;
end;

function ErrorVariant(Code: LongInt): Variant;
begin
  Result := Unassigned;
  TVarData(Result).VType := varError;
  TVarData(Result).VError := Code;
end;

function VBCVErr(Number: LongInt): Variant;
begin
  if (Number < 0) or (Number > 65535) then
    RaiseVB(5);
  Result := ErrorVariant(Number);
end;

function VBMissing: Variant;
begin
  Result := ErrorVariant(MissingCode);
end;

function VBIsMissing(const V: Variant): Boolean;
begin
  Result := (VarType(V) = varError) and (TVarData(V).VError = MissingCode);
end;

function VBIsObject(const V: Variant): Boolean;
begin
  Result := VarType(V) in [varDispatch, varUnknown];
end;

function VBIsError(const V: Variant): Boolean;
begin
  Result := (VarType(V) = varError) and not IsMarker(V);
end;

function TypeNameOf(VT: TVarType): string;
begin
  case VT of
    varEmpty: Result := 'Empty';
    varNull: Result := 'Null';
    varSmallint, varShortInt: Result := 'Integer';
    varInteger, varWord, varLongWord, varInt64, VarUInt64Code: Result := 'Long';
    varSingle: Result := 'Single';
    varDouble: Result := 'Double';
    varCurrency: Result := 'Currency';
    varDate: Result := 'Date';
    varDispatch: Result := 'Object';
    varError: Result := 'Error';
    varBoolean: Result := 'Boolean';
    varVariant: Result := 'Variant';
    varUnknown: Result := 'Unknown';
    varDecimal: Result := 'Decimal';
    varByte: Result := 'Byte';
  else
    if IsStringType(VT) then
      Result := 'String'
    else
      Result := 'Unknown';
  end;
end;

function VBTypeName(const V: Variant): string;
var
  VT: TVarType;
begin
  VT := VarType(V);
  if (VT and varArray) <> 0 then
    Result := TypeNameOf(VT and varTypeMask) + '()'
  else if (VT = varUnknown) or (VT = varDispatch) then
    Result := VBObjectTypeName(IInterface(TVarData(V).VUnknown))
  else
    Result := TypeNameOf(VT);
end;

function VarTypeOf(VT: TVarType): Integer;
begin
  case VT of
    varSmallint, varShortInt: Result := vbInteger;
    varInteger, varWord, varLongWord, varInt64, VarUInt64Code: Result := vbLong;
    varByte: Result := vbByte;
  else
    if IsStringType(VT) then
      Result := vbTypeString
    else
      Result := VT;
  end;
end;

function VBVarType(const V: Variant): Integer;
var
  VT: TVarType;
begin
  VT := VarType(V);
  if (VT and varArray) <> 0 then
    Result := vbTypeArray + VarTypeOf(VT and varTypeMask)
  else
    Result := VarTypeOf(VT);
end;

function VBIIf(Condition: Boolean; const TruePart, FalsePart: Variant): Variant;
begin
  if Condition then
    Result := TruePart
  else
    Result := FalsePart;
end;

function VBChoose(Index: Double; const Items: array of Variant): Variant;
var
  I: Double;
begin
  I := Int(Index);
  if (I < 1) or (I > Length(Items)) then
    Result := Null
  else
    Result := Items[Trunc(I) - 1];
end;

function VBSwitch(const Pairs: array of Variant): Variant;
var
  I: Integer;
begin
  if Odd(Length(Pairs)) then
    RaiseVB(5);
  I := 0;
  while I < High(Pairs) do
  begin
    if VBCBool(Pairs[I]) then
      Exit(Pairs[I + 1]);
    Inc(I, 2);
  end;
  Result := Null;
end;

{ ---- Variant arithmetic ---- }

type
  TNumKind = (nkByte, nkInteger, nkLong, nkSingle, nkDouble, nkCurrency,
    nkDate);

{ The VB numeric type of an operand and its value; Empty and Booleans are
  Integers, strings must be numbers and count as Doubles. }
function NumKindOf(const V: Variant; out D: Double): TNumKind;
var
  VT: TVarType;
begin
  VT := VarType(V);
  Result := nkDouble;
  D := 0;
  if IsStringType(VT) then
  begin
    D := StringToDouble(VStr(V));
    Exit;
  end;
  case VT of
    varEmpty: Result := nkInteger;
    varBoolean:
      begin
        Result := nkInteger;
        if Boolean(V) then
          D := -1;
      end;
    varByte:
      begin
        Result := nkByte;
        D := Byte(V);
      end;
    varSmallint, varShortInt:
      begin
        Result := nkInteger;
        D := Integer(V);
      end;
    varInteger, varWord, varLongWord, varInt64, VarUInt64Code:
      begin
        D := Double(V);
        if (D >= -2147483648.0) and (D <= 2147483647.0) then
          Result := nkLong;
      end;
    varSingle:
      begin
        Result := nkSingle;
        D := Double(V);
      end;
    varDouble: D := Double(V);
    varCurrency:
      begin
        Result := nkCurrency;
        D := Double(V);
      end;
    varDate:
      begin
        Result := nkDate;
        D := VarToDateTime(V);
      end;
  else
    RaiseVB(13);
  end;
end;

function WiderKind(A, B: TNumKind): TNumKind;
begin
  if (A = nkCurrency) or (B = nkCurrency) then
    Result := nkCurrency
  else if (A = nkDate) or (B = nkDate) then
    Result := nkDate
  else if (A = nkDouble) or (B = nkDouble) then
    Result := nkDouble
  { Single with Long: VB widens to Double. }
  else if ((A = nkSingle) and (B = nkLong)) or
    ((A = nkLong) and (B = nkSingle)) then
    Result := nkDouble
  else if A > B then
    Result := A
  else
    Result := B;
end;

{ R as a Variant of kind K, or of the next wider kind when it does not fit
  (Byte -> Integer -> Long -> Double). }
function FitKind(R: Double; K: TNumKind): Variant;
begin
  if IsNan(R) or IsInfinite(R) then
    RaiseVB(6);
  case K of
    nkByte:
      if (R >= 0) and (R <= 255) then
        Exit(Byte(Trunc(R)))
      else
        Exit(FitKind(R, nkInteger));
    nkInteger:
      if (R >= -32768) and (R <= 32767) then
        Exit(SmallInt(Trunc(R)))
      else
        Exit(FitKind(R, nkLong));
    nkLong:
      if (R >= -2147483648.0) and (R <= 2147483647.0) then
        Exit(LongInt(Trunc(R)))
      else
        Exit(R);
    nkSingle:
      if Abs(R) <= 3.402823466E38 then
        Exit(VBSingleVar(R))
      else
        Exit(R);
    nkCurrency:
      begin
        if Abs(R) > 922337203685477.5807 then
          RaiseVB(6);
        Exit(Currency(R));
      end;
    nkDate:
      begin
        if (R < -657434) or (R >= 2958466) then
          RaiseVB(6);
        Exit(VarFromDateTime(R));
      end;
  else
    Result := R;
  end;
end;

function CurrencyOf(const V: Variant; D: Double): Currency;
begin
  if VarType(V) = varCurrency then
    Result := Currency(V)
  else
    Result := D;
end;

type
  TVarOp = (voAdd, voSub, voMul);

function VarArith(const A, B: Variant; Op: TVarOp): Variant;
var
  KA, KB, K: TNumKind;
  DA, DB, R: Double;
  CA, CB: Currency;
begin
  if VarIsNull(A) or VarIsNull(B) then
    Exit(Null);
  KA := NumKindOf(A, DA);
  KB := NumKindOf(B, DB);
  K := WiderKind(KA, KB);
  if K = nkDate then
  begin
    { Date +/- number is a Date; Date - Date and products are Doubles. }
    if (Op = voMul) or ((Op = voSub) and (KA = nkDate) and (KB = nkDate)) then
      K := nkDouble;
  end;
  if K = nkCurrency then
  begin
    CA := CurrencyOf(A, DA);
    CB := CurrencyOf(B, DB);
    case Op of
      voAdd: R := DA + DB;
      voSub: R := DA - DB;
    else
      R := DA * DB;
    end;
    if Abs(R) > 922337203685477.5807 then
      RaiseVB(6);
    case Op of
      voAdd: Exit(CA + CB);
      voSub: Exit(CA - CB);
    else
      Exit(CA * CB);
    end;
  end;
  case Op of
    voAdd: R := DA + DB;
    voSub: R := DA - DB;
  else
    R := DA * DB;
  end;
  Result := FitKind(R, K);
end;

function VBVarAdd(const A, B: Variant): Variant;
var
  SA, SB: Boolean;
begin
  if VarIsNull(A) or VarIsNull(B) then
    Exit(Null);
  SA := IsStringType(VarType(A));
  SB := IsStringType(VarType(B));
  { + joins two strings, and a string with Empty. }
  if (SA and SB) or (SA and VarIsEmpty(B)) or (SB and VarIsEmpty(A)) then
    Exit(VStr(A) + VStr(B));
  Result := VarArith(A, B, voAdd);
end;

function VBConcatText(const V: Variant): string;
begin
  if VarIsNull(V) then
    Result := ''
  else
    Result := VBCStr(V);
end;

function VBConcat(const A, B: Variant): Variant;
var
  SA, SB: string;
begin
  if VarIsNull(A) and VarIsNull(B) then
    Exit(Null);
  SA := '';
  SB := '';
  if not VarIsNull(A) then
    SA := VBCStr(A);
  if not VarIsNull(B) then
    SB := VBCStr(B);
  Result := SA + SB;
end;

function VBVarSub(const A, B: Variant): Variant;
begin
  Result := VarArith(A, B, voSub);
end;

function VBVarMul(const A, B: Variant): Variant;
begin
  Result := VarArith(A, B, voMul);
end;

function VBVarDiv(const A, B: Variant): Variant;
var
  DA, DB: Double;
begin
  if VarIsNull(A) or VarIsNull(B) then
    Exit(Null);
  NumKindOf(A, DA);
  NumKindOf(B, DB);
  if DB = 0 then
  begin
    if DA = 0 then
      RaiseVB(6);
    RaiseVB(11);
  end;
  Result := FitKind(DA / DB, nkDouble);
end;

function VBVarNeg(const A: Variant): Variant;
var
  K: TNumKind;
  D: Double;
begin
  if VarIsNull(A) then
    Exit(Null);
  K := NumKindOf(A, D);
  if K = nkCurrency then
    Exit(-CurrencyOf(A, D));
  { -Byte is an Integer; a negated Date is a plain number. }
  if K = nkByte then
    K := nkInteger
  else if K = nkDate then
    K := nkDouble;
  Result := FitKind(-D, K);
end;

function VBVarCompare(const A, B: Variant; Compare: Integer): Integer;
var
  SA, SB: Boolean;
  DA, DB: Double;
begin
  if VarIsNull(A) or VarIsNull(B) then
    Exit(vbCompareNull);
  SA := IsStringType(VarType(A)) or
    (VarIsEmpty(A) and IsStringType(VarType(B)));
  SB := IsStringType(VarType(B)) or
    (VarIsEmpty(B) and IsStringType(VarType(A)));
  if SA and SB then
    Exit(VBStrComp(VStr(A), VStr(B), Compare));
  if SA then
  begin
    { A number beside a string that is no number sorts first. }
    if not ParseNumber(VStr(A), DA) then
      Exit(1);
    NumKindOf(B, DB);
  end
  else if SB then
  begin
    if not ParseNumber(VStr(B), DB) then
      Exit(-1);
    NumKindOf(A, DA);
  end
  else
  begin
    NumKindOf(A, DA);
    NumKindOf(B, DB);
  end;
  if DA < DB then
    Result := -1
  else if DA > DB then
    Result := 1
  else
    Result := 0;
end;

{ ---- Print ---- }

{ How Print shows one value. A number gets a leading space where a minus
  sign would go and a trailing space, so Print 1; 2 shows " 1  2 ". }
function PrintText(const V: Variant): string;
var
  VT: TVarType;
begin
  VT := VarType(V);
  if (VT and varArray) <> 0 then
    RaiseVB(13);
  if IsNumberType(VT) then
  begin
    Result := VBCStr(V);
    if Result[1] <> '-' then
      Result := ' ' + Result;
    Result := Result + ' ';
  end
  else if VT = varNull then
    Result := 'Null'
  else
    Result := VBCStr(V);
end;

function NextZone(Column: LongInt): LongInt;
begin
  Result := (Column div PrintZoneWidth + 1) * PrintZoneWidth;
end;

{ The text of one Print list; Column is the output's current column
  (0-based) before and after. }
function PrintListText(const Items: array of Variant; const Seps: string;
  var Column: LongInt; const LineEnd: string): string;
var
  I, Target: LongInt;
  Code: LongInt;
  S: string;
  Sep: Char;
begin
  Result := '';
  for I := 0 to High(Items) do
  begin
    if IsMarker(Items[I]) then
    begin
      Code := TVarData(Items[I]).VError;
      if (Code and SpcMarker) <> 0 then
        S := StringOfChar(' ', Code and $FFFF)
      else
      begin
        Target := Code and $FFFF;
        if Target = 0 then
          Target := NextZone(Column)
        else
          Dec(Target);
        { Tab to a column already passed goes to that column of the next
          line. }
        if Target < Column then
        begin
          Result := Result + LineEnd;
          Column := 0;
        end;
        S := StringOfChar(' ', Target - Column);
      end;
    end
    else
      S := PrintText(Items[I]);
    Result := Result + S;
    Inc(Column, Length(S));
    if I < Length(Seps) then
      Sep := Seps[I + 1]
    else
      Sep := #0;
    if Sep = ',' then
    begin
      Target := NextZone(Column);
      Result := Result + StringOfChar(' ', Target - Column);
      Column := Target;
    end;
  end;
  if (Length(Items) = 0) or (Length(Seps) < Length(Items)) or
    not CharInSet(Seps[Length(Items)], [';', ',']) then
  begin
    Result := Result + LineEnd;
    Column := 0;
  end;
end;

procedure VBDebugPrint(const Items: array of Variant; const Seps: string);
begin
  WriteConsole(Output, PrintListText(Items, Seps, GDebugColumn, #10));
end;

function VBSpc(N: LongInt): Variant;
begin
  Result := ErrorVariant(SpcMarker or EnsureRange(N, 0, $7FFF));
end;

function VBPrintTab(Column: LongInt): Variant;
begin
  Result := ErrorVariant(TabMarker or EnsureRange(Column, 1, $7FFF));
end;

function VBPrintTab: Variant;
begin
  Result := ErrorVariant(TabMarker);
end;

{ ---- MsgBox, InputBox, environment ---- }

function DefaultMsgBox(const Prompt: string; Buttons: LongInt;
  const Title: string): LongInt;
begin
  WriteConsole(Output, Prompt + #10);
  Result := vbOK;
end;

{ A line of stdin as UTF-8. Read char by char into bytes: FPC converts
  whole strings to the system code page first, which loses letters under
  LANG=C. }
function ReadConsoleLine(out Line: string): Boolean;
var
  Bytes: TBytes;
  Count: Integer;
  Ch: AnsiChar;
begin
  Line := '';
  if EOF(Input) then
    Exit(False);
  Bytes := nil;
  Count := 0;
  while not EOLn(Input) do
  begin
    Read(Input, Ch);
    if Count >= Length(Bytes) then
      SetLength(Bytes, Count * 2 + 64);
    Bytes[Count] := Ord(Ch);
    Inc(Count);
  end;
  ReadLn(Input);
  if (Count > 0) and (Bytes[Count - 1] = 13) then
    Dec(Count);
  SetLength(Bytes, Count);
  Line := TEncoding.UTF8.GetString(Bytes);
  Result := True;
end;

function DefaultInputBox(const Prompt, Title, Default: string): string;
begin
  WriteConsole(Output, Prompt + #10);
  Flush(Output);
  if not ReadConsoleLine(Result) then
    Result := Default;
end;

function PromptText(const Prompt: Variant): string;
begin
  if VarIsNull(Prompt) then
    Result := 'Null'
  else
    Result := VBCStr(Prompt);
end;

function VBMsgBox(const Prompt: Variant; Buttons: LongInt;
  const Title: string): LongInt;
var
  T: string;
begin
  T := Title;
  if T = '' then
    T := VBProjectName;
  if Assigned(VBMsgBoxHook) then
    Result := VBMsgBoxHook(PromptText(Prompt), Buttons, T)
  else
    Result := DefaultMsgBox(PromptText(Prompt), Buttons, T);
end;

function VBInputBox(const Prompt: Variant; const Title: string;
  const Default: string; XPos: LongInt; YPos: LongInt): string;
var
  T: string;
begin
  T := Title;
  if T = '' then
    T := VBProjectName;
  if Assigned(VBInputBoxHook) then
    Result := VBInputBoxHook(PromptText(Prompt), T, Default)
  else
    Result := DefaultInputBox(PromptText(Prompt), T, Default);
end;

function VBCommand: string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to ParamCount do
  begin
    if I > 1 then
      Result := Result + ' ';
    Result := Result + ParamStr(I);
  end;
end;

function VBEnviron(const Name: string): string;
begin
  Result := GetEnvironmentVariable(Name);
end;

function VBEnviron(Index: LongInt): string;
begin
  if Index < 1 then
    RaiseVB(5);
{$IFDEF FPC}
  if Index > GetEnvironmentVariableCount then
    Result := ''
  else
    Result := string(GetEnvironmentString(Index));
{$ELSE}
  Result := '';
{$ENDIF}
end;

function VBDoEvents: Integer;
begin
  if Assigned(VBDoEventsHook) then
    VBDoEventsHook;
  Result := 0;
end;

procedure VBBeep;
begin
end;

function VBAppPath: string;
begin
  Result := ExcludeTrailingPathDelimiter(ExtractFilePath(ExpandFileName(
    ParamStr(0))));
end;

function VBAppEXEName: string;
begin
  Result := ChangeFileExt(ExtractFileName(ParamStr(0)), '');
end;

{ ---- Files ---- }

const
  InputBufferSize = 8192;

destructor TVBFile.Destroy;
begin
  Stream.Free;
  inherited Destroy;
end;

function TVBFile.Position: Int64;
begin
  if Mode = vbModeInput then
    Result := BufStart + BufPos
  else
    Result := Stream.Position;
end;

function TVBFile.PeekByte(out B: Byte): Boolean;
begin
  if BufPos >= BufLen then
  begin
    BufStart := BufStart + BufLen;
    if Length(Buf) = 0 then
      SetLength(Buf, InputBufferSize);
    BufLen := Stream.Read(Buf[0], InputBufferSize);
    BufPos := 0;
    if BufLen <= 0 then
    begin
      BufLen := 0;
      B := 0;
      Exit(False);
    end;
  end;
  B := Buf[BufPos];
  Result := True;
end;

function TVBFile.ReadByte(out B: Byte): Boolean;
begin
  Result := PeekByte(B);
  if Result then
    Inc(BufPos);
end;

function TVBFile.AtEnd: Boolean;
var
  B: Byte;
begin
  Result := not PeekByte(B);
end;

procedure TVBFile.WriteText(const S: string);
var
  Bytes: TVBByteArray;
  I: Integer;
begin
  if S = '' then
    Exit;
  Bytes := VBAnsiBytes(S);
  Stream.WriteBuffer(Bytes[0], Length(Bytes));
  I := Length(S);
  while (I >= 1) and (S[I] <> #10) and (S[I] <> #13) do
    Dec(I);
  if I = 0 then
    Inc(Column, Length(S))
  else
    Column := Length(S) - I;
end;

type
  TModes = set of 0..63;

function GetFile(FileNum: Integer; Modes: TModes): TVBFile;
begin
  if (FileNum < 1) or (FileNum > MaxFileNumber) or (GFiles[FileNum] = nil) then
    RaiseVB(52);
  Result := GFiles[FileNum];
  if not (Result.Mode in Modes) then
    RaiseVB(54);
end;

const
  AnyMode: TModes = [vbModeInput, vbModeOutput, vbModeRandom, vbModeAppend,
    vbModeBinary];

function VBFreeFile(RangeNumber: Integer): Integer;
var
  Lo, Hi, I: Integer;
begin
  case RangeNumber of
    0: begin Lo := 1; Hi := 255; end;
    1: begin Lo := 256; Hi := 511; end;
  else
    RaiseVB(5);
    Lo := 0;
    Hi := -1;
  end;
  for I := Lo to Hi do
    if GFiles[I] = nil then
      Exit(I);
  RaiseVB(67);
  Result := 0;
end;

procedure VBOpen(FileNum: Integer; const Path: string; Mode: Integer;
  Access: Integer; Lock: Integer; RecLen: LongInt);
var
  F: TVBFile;
  Full, Dir: string;
  Exists: Boolean;
  Stream: TFileStream;
begin
  if (FileNum < 1) or (FileNum > MaxFileNumber) then
    RaiseVB(52);
  if GFiles[FileNum] <> nil then
    RaiseVB(55);
  if not (Mode in AnyMode) then
    RaiseVB(5);
  if Path = '' then
    RaiseVB(75);
  if (Mode = vbModeRandom) and (RecLen = 0) then
    RaiseVB(59);
  Full := ExpandFileName(Path);
  Dir := ExtractFileDir(Full);
  if (Dir <> '') and not DirectoryExists(Dir) then
    RaiseVB(76);
  if DirectoryExists(Full) then
    RaiseVB(75);
  Exists := FileExists(Full);
  Stream := nil;
  try
    case Mode of
      vbModeInput:
        begin
          if not Exists then
            RaiseVB(53);
          Stream := TFileStream.Create(Full, fmOpenRead or fmShareDenyNone);
        end;
      vbModeOutput:
        Stream := TFileStream.Create(Full, fmCreate);
      vbModeAppend:
        begin
          if Exists then
          begin
            Stream := TFileStream.Create(Full, fmOpenReadWrite or
              fmShareDenyNone);
            Stream.Seek(0, soEnd);
          end
          else
            Stream := TFileStream.Create(Full, fmCreate);
        end;
    else
      if Access = vbAccessRead then
      begin
        if not Exists then
          RaiseVB(53);
        Stream := TFileStream.Create(Full, fmOpenRead or fmShareDenyNone);
      end
      else if Exists then
      begin
        if Access = vbAccessWrite then
          Stream := TFileStream.Create(Full, fmOpenWrite or fmShareDenyNone)
        else
          Stream := TFileStream.Create(Full, fmOpenReadWrite or
            fmShareDenyNone);
      end
      else
        Stream := TFileStream.Create(Full, fmCreate);
    end;
  except
    on E: EVBError do
      raise;
    on E: Exception do
      RaiseVB(75);
  end;
  F := TVBFile.Create;
  F.Stream := Stream;
  F.Mode := Mode;
  if RecLen <= 0 then
    F.RecLen := 128
  else
    F.RecLen := RecLen;
  GFiles[FileNum] := F;
end;

procedure VBClose(const FileNums: array of Integer);
var
  I, N: Integer;
begin
  if Length(FileNums) = 0 then
  begin
    CloseAllFiles;
    Exit;
  end;
  for I := 0 to High(FileNums) do
  begin
    N := FileNums[I];
    if (N < 1) or (N > MaxFileNumber) then
      RaiseVB(52);
    { Closing a number that is not open is no error in VB. }
    if GFiles[N] <> nil then
    begin
      GFiles[N].Free;
      GFiles[N] := nil;
    end;
  end;
end;

procedure VBReset;
begin
  CloseAllFiles;
end;

procedure VBPrintFile(FileNum: Integer; const Items: array of Variant;
  const Seps: string);
var
  F: TVBFile;
  Col: LongInt;
begin
  F := GetFile(FileNum, [vbModeOutput, vbModeAppend]);
  Col := F.Column;
  F.WriteText(PrintListText(Items, Seps, Col, #13#10));
  F.Column := Col;
end;

function WriteText(const V: Variant): string;
var
  VT: TVarType;
  Days: Int64;
  Secs: LongInt;
  Y, M, D: Integer;
begin
  VT := VarType(V);
  if IsStringType(VT) then
    Result := '"' + VStr(V) + '"'
  else
    case VT of
      varEmpty: Result := '';
      varNull: Result := '#NULL#';
      varBoolean:
        if Boolean(V) then
          Result := '#TRUE#'
        else
          Result := '#FALSE#';
      varError: Result := '#ERROR ' + IntToStr(TVarData(V).VError and $FFFF) +
        '#';
      varDate:
        begin
          SplitDate(VarToDateTime(V), Days, Secs);
          CivilFromDays(Days, Y, M, D);
          if Days <> 0 then
            Result := Format('%.4d-%.2d-%.2d', [Y, M, D])
          else
            Result := '';
          if (Secs <> 0) or (Days = 0) then
          begin
            if Result <> '' then
              Result := Result + ' ';
            Result := Result + Format('%.2d:%.2d:%.2d', [Secs div 3600,
              Secs div 60 mod 60, Secs mod 60]);
          end;
          Result := '#' + Result + '#';
        end;
    else
      Result := VBCStr(V);
    end;
end;

procedure VBWriteFile(FileNum: Integer; const Items: array of Variant);
var
  F: TVBFile;
  I: Integer;
  S: string;
begin
  F := GetFile(FileNum, [vbModeOutput, vbModeAppend]);
  S := '';
  for I := 0 to High(Items) do
  begin
    if I > 0 then
      S := S + ',';
    S := S + WriteText(Items[I]);
  end;
  F.WriteText(S + #13#10);
end;

type
  TCharBuffer = record
    Chars: array of Char;
    Count: Integer;
  end;

procedure BufAdd(var B: TCharBuffer; C: Char);
begin
  if B.Count >= Length(B.Chars) then
    SetLength(B.Chars, B.Count * 2 + 64);
  B.Chars[B.Count] := C;
  Inc(B.Count);
end;

function BufText(const B: TCharBuffer): string;
begin
  SetLength(Result, B.Count);
  if B.Count > 0 then
    Move(B.Chars[0], Result[1], B.Count * SizeOf(Char));
end;

{ After a field or line: CR LF, LF or CR. }
procedure SkipLineEnd(F: TVBFile; First: Byte);
var
  B: Byte;
begin
  if (First = 13) and F.PeekByte(B) and (B = 10) then
    F.ReadByte(B);
end;

{ One Input # field: leading spaces skipped; a quoted field ends at the
  next quote, an unquoted one at a comma or the end of the line. }
function ReadField(F: TVBFile; out Quoted: Boolean): string;
var
  B: Byte;
  Buf: TCharBuffer;
begin
  Quoted := False;
  Buf.Count := 0;
  if F.AtEnd then
    RaiseVB(62);
  while F.PeekByte(B) and ((B = 32) or (B = 9)) do
    F.ReadByte(B);
  if F.PeekByte(B) and (B = Ord('"')) then
  begin
    Quoted := True;
    F.ReadByte(B);
    while F.ReadByte(B) and (B <> Ord('"')) do
      BufAdd(Buf, CharOfAnsi(B));
    { Up to and past the delimiter. }
    while F.ReadByte(B) do
    begin
      if B = Ord(',') then
        Break;
      if (B = 13) or (B = 10) then
      begin
        SkipLineEnd(F, B);
        Break;
      end;
    end;
  end
  else
  begin
    while F.ReadByte(B) do
    begin
      if B = Ord(',') then
        Break;
      if (B = 13) or (B = 10) then
      begin
        SkipLineEnd(F, B);
        Break;
      end;
      BufAdd(Buf, CharOfAnsi(B));
    end;
    while (Buf.Count > 0) and ((Buf.Chars[Buf.Count - 1] = ' ') or
      (Buf.Chars[Buf.Count - 1] = #9)) do
      Dec(Buf.Count);
  end;
  Result := BufText(Buf);
end;

function VBInputItem(FileNum: Integer): Variant;
var
  S, Inner: string;
  Quoted: Boolean;
  D: Double;
  Date: TDateTime;
begin
  S := ReadField(GetFile(FileNum, [vbModeInput]), Quoted);
  if Quoted then
    Exit(S);
  if S = '' then
    Exit(Unassigned);
  if (Length(S) >= 2) and (S[1] = '#') and (S[Length(S)] = '#') then
  begin
    Inner := UpperCase(Copy(S, 2, Length(S) - 2));
    if Inner = 'TRUE' then
      Exit(True);
    if Inner = 'FALSE' then
      Exit(False);
    if Inner = 'NULL' then
      Exit(Null);
    if Copy(Inner, 1, 6) = 'ERROR ' then
      Exit(ErrorVariant(StrToIntDef(Trim(Copy(Inner, 7, MaxInt)), 0)));
    if ParseDate(Inner, Date) then
      Exit(VarFromDateTime(Date));
  end;
  if ParseNumber(S, D) then
  begin
    if (Frac(D) = 0) and (Abs(D) <= 2147483647) and
      (Pos('.', S) = 0) and (Pos('E', UpperCase(S)) = 0) then
      Result := LongInt(Trunc(D))
    else
      Result := D;
    Exit;
  end;
  Result := S;
end;

function VBInputString(FileNum: Integer): string;
var
  Quoted: Boolean;
begin
  Result := ReadField(GetFile(FileNum, [vbModeInput]), Quoted);
end;

function VBLineInput(FileNum: Integer): string;
var
  F: TVBFile;
  B: Byte;
  Buf: TCharBuffer;
begin
  F := GetFile(FileNum, [vbModeInput]);
  if F.AtEnd then
    RaiseVB(62);
  Buf.Count := 0;
  while F.ReadByte(B) do
  begin
    if (B = 13) or (B = 10) then
    begin
      SkipLineEnd(F, B);
      Break;
    end;
    BufAdd(Buf, CharOfAnsi(B));
  end;
  Result := BufText(Buf);
end;

function VBInput(Count: LongInt; FileNum: Integer): string;
var
  F: TVBFile;
  B: Byte;
  Buf: TCharBuffer;
  Bytes: TBytes;
  Got, I: LongInt;
begin
  if Count < 0 then
    RaiseVB(5);
  F := GetFile(FileNum, [vbModeInput, vbModeBinary]);
  if F.Mode = vbModeBinary then
  begin
    SetLength(Bytes, Count);
    Got := 0;
    if Count > 0 then
      Got := F.Stream.Read(Bytes[0], Count);
    if Got < Count then
      RaiseVB(62);
    SetLength(Result, Count);
    for I := 1 to Count do
      Result[I] := CharOfAnsi(Bytes[I - 1]);
    Exit;
  end;
  Buf.Count := 0;
  while Buf.Count < Count do
  begin
    if not F.ReadByte(B) then
      RaiseVB(62);
    BufAdd(Buf, CharOfAnsi(B));
  end;
  Result := BufText(Buf);
end;

function VBEOF(FileNum: Integer): Boolean;
var
  F: TVBFile;
begin
  F := GetFile(FileNum, AnyMode);
  case F.Mode of
    vbModeInput: Result := F.AtEnd;
    { Binary and Random: True once a Get could not read a whole value. }
    vbModeBinary, vbModeRandom: Result := F.ShortRead;
  else
    Result := True;
  end;
end;

function VBLOF(FileNum: Integer): LongInt;
begin
  Result := GetFile(FileNum, AnyMode).Stream.Size;
end;

function VBLoc(FileNum: Integer): LongInt;
var
  F: TVBFile;
begin
  F := GetFile(FileNum, AnyMode);
  case F.Mode of
    vbModeBinary: Result := F.Position;
    vbModeRandom: Result := F.Position div F.RecLen;
  else
    Result := F.Position div 128;
  end;
end;

function VBSeek(FileNum: Integer): LongInt;
var
  F: TVBFile;
begin
  F := GetFile(FileNum, AnyMode);
  if F.Mode = vbModeRandom then
    Result := F.Position div F.RecLen + 1
  else
    Result := F.Position + 1;
end;

procedure VBSeek(FileNum: Integer; Position: LongInt);
var
  F: TVBFile;
begin
  F := GetFile(FileNum, AnyMode);
  if Position < 1 then
    RaiseVB(63);
  if F.Mode = vbModeRandom then
    F.Stream.Position := Int64(Position - 1) * F.RecLen
  else
    F.Stream.Position := Position - 1;
  if F.Mode = vbModeInput then
  begin
    F.BufStart := Position - 1;
    F.BufLen := 0;
    F.BufPos := 0;
  end;
  F.ShortRead := False;
end;

function VBFileAttr(FileNum: Integer; ReturnType: Integer): LongInt;
var
  F: TVBFile;
begin
  F := GetFile(FileNum, AnyMode);
  if ReturnType = 2 then
    Result := LongInt(F.Stream.Handle)
  else if ReturnType = 1 then
    Result := F.Mode
  else
  begin
    RaiseVB(5);
    Result := 0;
  end;
end;

{ Moves to the record (Random) or byte (Binary) and returns the record's
  start; Size is checked against the record length. }
function StartRecord(F: TVBFile; RecNum: LongInt; Size: LongInt): Int64;
begin
  if F.InRecord then
    Exit(F.Stream.Position);
  if RecNum < 0 then
    RaiseVB(63);
  if F.Mode = vbModeRandom then
  begin
    if Size > F.RecLen then
      RaiseVB(59);
    if RecNum > 0 then
      F.Stream.Position := Int64(RecNum - 1) * F.RecLen;
  end
  else if RecNum > 0 then
    F.Stream.Position := RecNum - 1;
  Result := F.Stream.Position;
end;

{ In a Random file the next Get/Put starts at the next record, whatever
  the size of the value. }
procedure EndRecord(F: TVBFile; Start: Int64);
begin
  if F.InRecord then
    Exit;
  if F.Mode = vbModeRandom then
    F.Stream.Position := Start + F.RecLen;
end;

procedure VBGetBytes(FileNum: Integer; RecNum: LongInt; var Buffer;
  Size: LongInt);
var
  F: TVBFile;
  Start: Int64;
  Got: LongInt;
begin
  F := GetFile(FileNum, [vbModeBinary, vbModeRandom]);
  Start := StartRecord(F, RecNum, Size);
  Got := 0;
  if Size > 0 then
    Got := F.Stream.Read(Buffer, Size);
  if Got < 0 then
    Got := 0;
  if Got < Size then
    FillChar(PAnsiChar(@Buffer)[Got], Size - Got, 0);
  F.ShortRead := (F.InRecord and F.ShortRead) or (Got < Size);
  EndRecord(F, Start);
end;

procedure VBPutBytes(FileNum: Integer; RecNum: LongInt; const Buffer;
  Size: LongInt);
var
  F: TVBFile;
  Start: Int64;
begin
  F := GetFile(FileNum, [vbModeBinary, vbModeRandom]);
  Start := StartRecord(F, RecNum, Size);
  if Size > 0 then
    F.Stream.WriteBuffer(Buffer, Size);
  EndRecord(F, Start);
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Byte);
begin
  VBGetBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Boolean);
var
  X: SmallInt;
begin
  VBGetBytes(FileNum, RecNum, X, SizeOf(X));
  V := X <> 0;
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: SmallInt);
begin
  VBGetBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: LongInt);
begin
  VBGetBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Single);
begin
  VBGetBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Double);
begin
  VBGetBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: Currency);
begin
  VBGetBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: TDateTime);
begin
  VBGetBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBGet(FileNum: Integer; RecNum: LongInt; var V: string);
var
  F: TVBFile;
  Start: Int64;
  Len: Word;
  N, Got, I: LongInt;
  Bytes: TBytes;
begin
  F := GetFile(FileNum, [vbModeBinary, vbModeRandom]);
  Start := StartRecord(F, RecNum, 0);
  if (F.Mode = vbModeRandom) or F.InRecord then
  begin
    { A variable-length string in a record: 2-byte length, then bytes. }
    Len := 0;
    if F.Stream.Read(Len, 2) < 2 then
      Len := 0;
    N := Len;
    if (N > F.RecLen - 2) and not F.InRecord then
      RaiseVB(59);
  end
  else
    N := Length(V);
  SetLength(Bytes, N);
  Got := 0;
  if N > 0 then
    Got := F.Stream.Read(Bytes[0], N);
  if Got < 0 then
    Got := 0;
  F.ShortRead := (F.InRecord and F.ShortRead) or (Got < N);
  SetLength(V, Got);
  for I := 1 to Got do
    V[I] := CharOfAnsi(Bytes[I - 1]);
  EndRecord(F, Start);
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Byte);
begin
  VBPutBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Boolean);
var
  X: SmallInt;
begin
  { A Boolean is 2 bytes in files, True being -1. }
  if V then
    X := -1
  else
    X := 0;
  VBPutBytes(FileNum, RecNum, X, SizeOf(X));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: SmallInt);
begin
  VBPutBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: LongInt);
begin
  VBPutBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Single);
begin
  VBPutBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Double);
begin
  VBPutBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: Currency);
begin
  VBPutBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; V: TDateTime);
begin
  VBPutBytes(FileNum, RecNum, V, SizeOf(V));
end;

procedure VBPut(FileNum: Integer; RecNum: LongInt; const V: string);
var
  F: TVBFile;
  Bytes: TVBByteArray;
  Start: Int64;
  Len: Word;
begin
  F := GetFile(FileNum, [vbModeBinary, vbModeRandom]);
  Bytes := VBAnsiBytes(V);
  if (F.Mode = vbModeRandom) or F.InRecord then
  begin
    if (Length(Bytes) > $FFFF) then
      RaiseVB(59);
    Start := StartRecord(F, RecNum, Length(Bytes) + 2);
    Len := Length(Bytes);
    F.Stream.WriteBuffer(Len, 2);
  end
  else
    Start := StartRecord(F, RecNum, Length(Bytes));
  if Length(Bytes) > 0 then
    F.Stream.WriteBuffer(Bytes[0], Length(Bytes));
  EndRecord(F, Start);
end;

procedure VBRecordBegin(FileNum: Integer; RecNum: LongInt);
var
  F: TVBFile;
begin
  F := GetFile(FileNum, [vbModeBinary, vbModeRandom]);
  F.InRecord := False;
  F.RecordStart := StartRecord(F, RecNum, 0);
  F.InRecord := True;
  F.ShortRead := False;
end;

procedure VBRecordEnd(FileNum: Integer);
var
  F: TVBFile;
begin
  F := GetFile(FileNum, [vbModeBinary, vbModeRandom]);
  if not F.InRecord then
    Exit;
  F.InRecord := False;
  if F.Mode = vbModeRandom then
  begin
    if F.Stream.Position - F.RecordStart > F.RecLen then
      RaiseVB(59);
    F.Stream.Position := F.RecordStart + F.RecLen;
  end;
end;

procedure VBGetFixed(FileNum: Integer; RecNum: LongInt; var V: string;
  N: LongInt);
var
  Bytes: TBytes;
  I: LongInt;
begin
  if N < 0 then
    RaiseVB(5);
  SetLength(Bytes, N);
  if N > 0 then
    VBGetBytes(FileNum, RecNum, Bytes[0], N)
  else
    VBGetBytes(FileNum, RecNum, I, 0);
  SetLength(V, N);
  for I := 1 to N do
    V[I] := CharOfAnsi(Bytes[I - 1]);
end;

procedure VBPutFixed(FileNum: Integer; RecNum: LongInt; const V: string;
  N: LongInt);
var
  Bytes: TVBByteArray;
  I: LongInt;
begin
  I := 0;
  if N < 0 then
    RaiseVB(5);
  Bytes := VBAnsiBytes(VBFixStr(V, N));
  if N > 0 then
    VBPutBytes(FileNum, RecNum, Bytes[0], N)
  else
    VBPutBytes(FileNum, RecNum, I, 0);
end;

{ ---- Files and folders by name ---- }

function FindPattern(const Pattern: string): string;
begin
  Result := Pattern;
  if (Result = '') or CharInSet(Result[Length(Result)], ['/', '\']) then
    Result := Result + '*'
  else if DirectoryExists(Result) then
    Result := IncludeTrailingPathDelimiter(Result) + '*';
  { *.* is every file in VB, also those without a dot. }
  if (Length(Result) >= 3) and (Copy(Result, Length(Result) - 2, 3) = '*.*') then
    Result := Copy(Result, 1, Length(Result) - 2);
end;

function DirAccepts(const R: TSearchRec; Attributes: Integer): Boolean;
begin
  if (R.Name = '.') or (R.Name = '..') then
    Exit(False);
  if (R.Attr and faDirectory) <> 0 then
    Exit((Attributes and vbDirectory) <> 0);
  Result := True;
end;

function VBDir(const Pattern: string; Attributes: Integer): string;
begin
  if GDirActive then
  begin
    FindClose(GDirSearch);
    GDirActive := False;
  end;
  GDirAttributes := Attributes;
  Result := '';
  if FindFirst(FindPattern(Pattern), faAnyFile, GDirSearch) <> 0 then
  begin
    FindClose(GDirSearch);
    Exit;
  end;
  GDirActive := True;
  repeat
    if DirAccepts(GDirSearch, GDirAttributes) then
      Exit(GDirSearch.Name);
  until FindNext(GDirSearch) <> 0;
  FindClose(GDirSearch);
  GDirActive := False;
end;

function VBDir: string;
begin
  { Dir() without a search going on is an invalid call. }
  if not GDirActive then
    RaiseVB(5);
  Result := '';
  while FindNext(GDirSearch) = 0 do
    if DirAccepts(GDirSearch, GDirAttributes) then
      Exit(GDirSearch.Name);
  FindClose(GDirSearch);
  GDirActive := False;
end;

procedure VBKill(const Pattern: string);
var
  R: TSearchRec;
  Dir: string;
  Found: Boolean;
begin
  Dir := ExtractFilePath(Pattern);
  Found := False;
  if FindFirst(FindPattern(Pattern), faAnyFile, R) = 0 then
  begin
    repeat
      if (R.Attr and faDirectory) = 0 then
      begin
        Found := True;
        if not DeleteFile(Dir + R.Name) then
        begin
          FindClose(R);
          RaiseVB(75);
        end;
      end;
    until FindNext(R) <> 0;
  end;
  FindClose(R);
  if not Found then
    RaiseVB(53);
end;

procedure VBMkDir(const Path: string);
var
  Parent: string;
begin
  Parent := ExtractFileDir(ExcludeTrailingPathDelimiter(ExpandFileName(Path)));
  if (Parent <> '') and not DirectoryExists(Parent) then
    RaiseVB(76);
  if not CreateDir(Path) then
    RaiseVB(75);
end;

procedure VBRmDir(const Path: string);
begin
  if not DirectoryExists(Path) then
    RaiseVB(76);
  if not RemoveDir(Path) then
    RaiseVB(75);
end;

procedure VBChDir(const Path: string);
begin
  if not DirectoryExists(Path) then
    RaiseVB(76);
  if not SetCurrentDir(Path) then
    RaiseVB(75);
end;

procedure VBChDrive(const Drive: string);
begin
end;

function VBCurDir(const Drive: string): string;
begin
  Result := GetCurrentDir;
end;

procedure VBFileCopy(const Source, Dest: string);
var
  Src, Dst: TFileStream;
begin
  if not FileExists(Source) then
    RaiseVB(53);
  Src := nil;
  Dst := nil;
  try
    try
      Src := TFileStream.Create(Source, fmOpenRead or fmShareDenyNone);
      Dst := TFileStream.Create(Dest, fmCreate);
      if Src.Size > 0 then
        Dst.CopyFrom(Src, Src.Size);
    except
      on E: Exception do
        RaiseVB(75);
    end;
  finally
    Src.Free;
    Dst.Free;
  end;
end;

procedure VBName(const OldPath, NewPath: string);
begin
  if not FileExists(OldPath) and not DirectoryExists(OldPath) then
    RaiseVB(53);
  if FileExists(NewPath) or DirectoryExists(NewPath) then
    RaiseVB(58);
  if not RenameFile(OldPath, NewPath) then
    RaiseVB(75);
end;

function VBFileLen(const Path: string): LongInt;
var
  R: TSearchRec;
begin
  if not FileExists(Path) then
    RaiseVB(53);
  Result := 0;
  if FindFirst(Path, faAnyFile, R) = 0 then
    Result := R.Size;
  FindClose(R);
end;

function VBFileDateTime(const Path: string): TDateTime;
var
  Age: LongInt;
begin
  if not FileExists(Path) and not DirectoryExists(Path) then
    RaiseVB(53);
  Age := FileAge(Path);
  if Age = -1 then
    RaiseVB(53);
  Result := FileDateToDateTime(Age);
end;

function VBGetAttr(const Path: string): Integer;
var
  A: LongInt;
begin
  if not FileExists(Path) and not DirectoryExists(Path) then
    RaiseVB(53);
  A := FileGetAttr(Path);
  Result := 0;
  if A = -1 then
    Exit;
  if (A and faReadOnly) <> 0 then
    Result := Result or vbReadOnly;
  if (A and faHidden) <> 0 then
    Result := Result or vbHidden;
  if (A and faDirectory) <> 0 then
    Result := Result or vbDirectory;
  if (A and faArchive) <> 0 then
    Result := Result or vbArchive;
end;

procedure VBSetAttr(const Path: string; Attributes: Integer);
var
  A: LongInt;
begin
  if not FileExists(Path) and not DirectoryExists(Path) then
    RaiseVB(53);
  A := 0;
  if (Attributes and vbReadOnly) <> 0 then
    A := A or faReadOnly;
  if (Attributes and vbHidden) <> 0 then
    A := A or faHidden;
  if (Attributes and vbArchive) <> 0 then
    A := A or faArchive;
  FileSetAttr(Path, A);
end;

{ ---- For VBForms (form units): Print on a form ---- }

function VBPrintListText(const Items: array of Variant; const Seps: string;
  var Column: LongInt): string;
begin
  Result := PrintListText(Items, Seps, Column, #10);
end;

// ---- Class modules

function TVBObject.VBClassName: string;
begin
  Result := ClassName;
  if (Length(Result) > 1) and (Result[1] = 'T') then
    Delete(Result, 1, 1);
end;

function TVBObject.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
begin
  Result := Unassigned;
  VBRaiseError(438);
end;

procedure TVBObject.BeforeDestruction;
begin
  FVBDestroying := True;
  inherited BeforeDestruction;
end;

function TVBObject.VBHoldSelf: IInterface;
begin
  if FVBDestroying then
    Result := nil
  else
    Result := Self;
end;

function VBLate(const Obj: Variant; const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  O: IVBObject;
begin
  case VarType(Obj) of
    varUnknown, varDispatch:
      begin
        if TVarData(Obj).VUnknown = nil then
          VBRaiseError(91);
        if IInterface(TVarData(Obj).VUnknown).QueryInterface(IVBObject,
          O) <> 0 then
          VBRaiseError(438);
        Result := O.VBInvoke(Name, CallType, Args);
      end;
    varEmpty:
      VBRaiseError(91);
  else
    VBRaiseError(424);
  end;
end;

function VBArgOf(const Args: array of Variant; I: Integer): Variant;
begin
  if I <= High(Args) then
    Result := Args[I]
  else
    Result := VBMissing;
end;

function VBIs(const A, B: IInterface): Boolean;
var
  X, Y: IInterface;
begin
  // Two references to one object may be different interfaces of it; its
  // IInterface is the same for all of them.
  if A <> nil then
    A.QueryInterface(IInterface, X);
  if B <> nil then
    B.QueryInterface(IInterface, Y);
  Result := Pointer(X) = Pointer(Y);
end;

function VBObjectTypeName(const A: IInterface): string;
var
  O: IVBObject;
begin
  if A = nil then
    Result := 'Nothing'
  else if A.QueryInterface(IVBObject, O) = 0 then
    Result := O.VBClassName
  else
    Result := 'Object';
end;

procedure VBSetQuery(var Dest; const Src: IInterface; const IID: TGUID);
var
  Found: IInterface;
begin
  if (Src <> nil) and (Src.QueryInterface(IID, Found) <> 0) then
    VBRaiseError(13);
  // Found holds the interface IID names (QueryInterface stored it so).
  IInterface(Dest) := Found;
end;

procedure VBSetQueryVariant(var Dest; const V: Variant; const IID: TGUID);
begin
  case VarType(V) of
    varEmpty:
      IInterface(Dest) := nil;
    varUnknown, varDispatch:
      VBSetQuery(Dest, IInterface(TVarData(V).VUnknown), IID);
  else
    VBRaiseError(13);
  end;
end;

procedure VBSetVariantObject(var V: Variant; const Obj: IInterface);
begin
  V := Obj;
end;

function VBSameMethod(const A, B: TMethod): Boolean;
begin
  Result := (A.Code = B.Code) and (A.Data = B.Data);
end;

var
  GEndReleases: array of TProcedure;

procedure VBAddEndRelease(Proc: TProcedure);
begin
  SetLength(GEndReleases, Length(GEndReleases) + 1);
  GEndReleases[High(GEndReleases)] := Proc;
end;

class procedure TVBCollection.Auto(var Ref: IVBCollection);
begin
  if Ref = nil then
    Ref := TVBCollection.Create;
end;

function TVBCollection.VBClassName: string;
begin
  Result := 'Collection';
end;

function TVBCollection.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  N: string;
begin
  Result := Unassigned;
  N := UpperCase(Name);
  if N = 'COUNT' then
    Result := Count
  else if N = 'ITEM' then
    Result := Item(VBArgOf(Args, 0))
  else if N = 'ADD' then
    Add(VBArgOf(Args, 0), VBArgOf(Args, 1), VBArgOf(Args, 2),
      VBArgOf(Args, 3))
  else if N = 'REMOVE' then
    Remove(VBArgOf(Args, 0))
  else
    Result := inherited VBInvoke(Name, CallType, Args);
end;

function TVBCollection.IndexOf(const Index: Variant): Integer;
var
  K: string;
  N: LongInt;
  I: Integer;
begin
  if VarIsStr(Index) then
  begin
    K := UpperCase(VarToStr(Index));
    for I := 0 to High(FItems) do
      if FItems[I].HasKey and (FItems[I].Key = K) then
        Exit(I);
    VBRaiseError(5);
  end;
  N := VBCLng(Index);
  if (N < 1) or (N > Length(FItems)) then
    VBRaiseError(9);
  Result := N - 1;
end;

procedure TVBCollection.Add(const Item: Variant; const Key: Variant;
  const Before: Variant; const After: Variant);
var
  At, I: Integer;
  K: string;
begin
  if not VBIsMissing(Key) then
  begin
    K := UpperCase(VBCStr(Key));
    for I := 0 to High(FItems) do
      if FItems[I].HasKey and (FItems[I].Key = K) then
        VBRaiseError(457);
  end;
  At := Length(FItems);
  if not VBIsMissing(Before) and not VBIsMissing(After) then
    VBRaiseError(5);
  if not VBIsMissing(Before) then
    At := IndexOf(Before)
  else if not VBIsMissing(After) then
    At := IndexOf(After) + 1;
  SetLength(FItems, Length(FItems) + 1);
  for I := High(FItems) downto At + 1 do
    FItems[I] := FItems[I - 1];
  FItems[At].Value := Item;
  FItems[At].HasKey := not VBIsMissing(Key);
  FItems[At].Key := K;
end;

function TVBCollection._NewEnum: Variant;
begin
  VBSetVariantObject(Result, IVBCollection(Self));
end;

function TVBCollection.Count: LongInt;
begin
  Result := Length(FItems);
end;

function TVBCollection.Item(const Index: Variant): Variant;
begin
  Result := FItems[IndexOf(Index)].Value;
end;

procedure TVBCollection.Remove(const Index: Variant);
var
  At, I: Integer;
  Gone: Variant;
begin
  At := IndexOf(Index);
  // The item goes (and an object's Class_Terminate runs) once the
  // collection is whole again.
  Gone := FItems[At].Value;
  for I := At to High(FItems) - 1 do
    FItems[I] := FItems[I + 1];
  SetLength(FItems, Length(FItems) - 1);
  Gone := Unassigned;
end;

procedure VBReleaseModuleObjects;
var
  I: Integer;
begin
  for I := 0 to High(GEndReleases) do
    GEndReleases[I]();
  GEndReleases := nil;
end;

{ ---- Error scopes: On Error GoTo anywhere, Resume, Erl, GoSub ---- }

procedure VBErrInit(var S: TVBErrScope);
begin
  S.Mode := 0;
  S.Handling := False;
  S.Jump := False;
  S.At := 0;
  S.Line := 0;
end;

function VBTrap(E: Exception; var S: TVBErrScope; At: LongInt): Boolean;
begin
  Result := (S.Mode <> 0) and not S.Handling;
  if not Result then
    Exit;
  VBSetErr(E);
  GErl := S.Line;
  if S.Mode > 0 then
  begin
    S.Handling := True;
    S.Jump := True;
    S.At := At;
  end;
end;

procedure VBOnError(var S: TVBErrScope; Mode: LongInt);
begin
  S.Mode := Mode;
  Err.Clear;
end;

procedure VBOnErrorReset(var S: TVBErrScope);
begin
  S.Handling := False;
  Err.Clear;
end;

procedure VBResume(var S: TVBErrScope);
begin
  if not S.Handling then
    VBRaiseError(20);
  S.Handling := False;
  Err.Clear;
end;

procedure VBErrLeave(var S: TVBErrScope);
begin
  if S.Handling then
    Err.Clear;
end;

procedure VBGoSub(var Stack: TVBGoSubStack; Point: LongInt);
begin
  SetLength(Stack, Length(Stack) + 1);
  Stack[High(Stack)] := Point;
end;

function VBReturn(var Stack: TVBGoSubStack): LongInt;
begin
  if Length(Stack) = 0 then
    VBRaiseError(3);
  Result := Stack[High(Stack)];
  SetLength(Stack, Length(Stack) - 1);
end;

{ ---- Byte strings and addresses ---- }

function VBStrToBytes(const S: string): TVBByteArray;
var
  I: Integer;
begin
  Result := nil;
  SetLength(Result, Length(S) * 2);
  for I := 1 to Length(S) do
  begin
    Result[2 * I - 2] := Ord(S[I]) and $FF;
    Result[2 * I - 1] := Ord(S[I]) shr 8;
  end;
end;

function VBBytesToStr(const B: array of Byte): string;
var
  I, N: Integer;
begin
  N := System.Length(B);
  SetLength(Result, (N + 1) div 2);
  for I := 0 to N div 2 - 1 do
    Result[I + 1] := WideChar(B[2 * I] or (Word(B[2 * I + 1]) shl 8));
  if Odd(N) then
    Result[System.Length(Result)] := WideChar(B[N - 1]);
end;

function VBAnsiBytes(const S: string): TVBByteArray;
var
  I: Integer;
begin
  Result := nil;
  SetLength(Result, Length(S));
  for I := 1 to Length(S) do
    Result[I - 1] := AnsiByteOf(S[I]);
end;

function VBAnsiToStr(const B: array of Byte): string;
var
  I: Integer;
begin
  SetLength(Result, System.Length(B));
  for I := 0 to System.Length(B) - 1 do
    Result[I + 1] := CharOfAnsi(B[I]);
end;

{ Bytes From .. From + Count - 1 (0-based, already clipped) of S. }
function ByteSlice(const S: string; From, Count: LongInt): string;
var
  Bytes: TVBByteArray;
begin
  if Count <= 0 then
    Exit('');
  Bytes := VBStrToBytes(S);
  Result := VBBytesToStr(Copy(Bytes, From, Count));
end;

function VBMidB(const S: string; Start: LongInt): string;
begin
  Result := VBMidB(S, Start, MaxInt);
end;

function VBMidB(const S: string; Start, Length: LongInt): string;
var
  Total: Int64;
begin
  if (Start < 1) or (Length < 0) then
    RaiseVB(5);
  Total := Int64(System.Length(S)) * 2;
  if Start > Total then
    Exit('');
  Result := ByteSlice(S, Start - 1, Min(Int64(Length), Total - Start + 1));
end;

function VBLeftB(const S: string; Length: LongInt): string;
begin
  if Length < 0 then
    RaiseVB(5);
  Result := ByteSlice(S, 0, Min(Int64(Length), Int64(System.Length(S)) * 2));
end;

function VBRightB(const S: string; Length: LongInt): string;
var
  Total, N: Int64;
begin
  if Length < 0 then
    RaiseVB(5);
  Total := Int64(System.Length(S)) * 2;
  N := Min(Int64(Length), Total);
  Result := ByteSlice(S, Total - N, N);
end;

function VBAscB(const S: string): Integer;
begin
  if S = '' then
    RaiseVB(5);
  Result := Ord(S[1]) and $FF;
end;

function VBChrB(Code: LongInt): string;
begin
  if (Code < 0) or (Code > 255) then
    RaiseVB(5);
  Result := WideChar(Code);
end;

function VBInStrB(const S1, S2: string): LongInt;
begin
  Result := VBInStrB(1, S1, S2);
end;

function VBInStrB(Start: LongInt; const S1, S2: string): LongInt;
var
  A, B: TVBByteArray;
  I, J: LongInt;
begin
  if Start < 1 then
    RaiseVB(5);
  A := VBStrToBytes(S1);
  B := VBStrToBytes(S2);
  if Start > Length(A) then
    Exit(0);
  if Length(B) = 0 then
    Exit(Start);
  for I := Start - 1 to Length(A) - Length(B) do
  begin
    J := 0;
    while (J < Length(B)) and (A[I + J] = B[J]) do
      Inc(J);
    if J = Length(B) then
      Exit(I + 1);
  end;
  Result := 0;
end;

procedure VBFixedInit(var A: array of string; N: LongInt);
var
  I: Integer;
begin
  for I := 0 to High(A) do
    if Length(A[I]) <> N then
      A[I] := StringOfChar(#0, N);
end;

procedure VBMoveToAnsi(var S: string; const Source; Count: LongInt);
var
  B: TVBByteArray;
begin
  B := VBAnsiBytes(S);
  if Count > Length(B) then
    Count := Length(B);
  if Count > 0 then
  begin
    Move(Source, B[0], Count);
    S := VBAnsiToStr(B);
  end;
end;

procedure VBMoveFromAnsi(const S: string; var Dest; Count: LongInt);
var
  B: TVBByteArray;
begin
  B := VBAnsiBytes(S + #0);
  if Count > Length(B) then
    Count := Length(B);
  if Count > 0 then
    Move(B[0], Dest, Count);
end;

function VBStrPtr(const S: string): NativeInt;
begin
  Result := NativeInt(Pointer(S));
end;

function VBObjPtr(const V: Variant): NativeInt;
begin
  case TVarData(V).VType of
    varDispatch, varUnknown:
      Result := NativeInt(TVarData(V).VPointer);
  else
    Result := 0;
  end;
end;

function VBObjPtr(O: TObject): NativeInt;
begin
  Result := NativeInt(Pointer(O));
end;

{ ---- Declare (DLL and shared-library routines) ---- }

function VBAnyValue(const Value: Variant; var Buffer: AnsiString): NativeInt;
var
  N: Int64;
begin
  if VarIsStr(Value) then
  begin
    Buffer := AnsiString(VarToStr(Value));
    Result := NativeInt(PAnsiChar(Buffer));
  end
  else if VarIsEmpty(Value) or VarIsNull(Value) then
    Result := 0
  else
  begin
    N := Value;
    Result := NativeInt(N);
  end;
end;

var
  GAnyBuffers: array[0..15] of AnsiString;
  GAnyNext: Integer = 0;

function VBAnyPointer(const Value: Variant): Pointer;
begin
  GAnyNext := (GAnyNext + 1) and 15;
  Result := Pointer(VBAnyValue(Value, GAnyBuffers[GAnyNext]));
end;

initialization
{$IFDEF FPC}
  GInvariant := DefaultFormatSettings;
{$ELSE}
  GetLocaleFormatSettings(1033, GInvariant);
{$ENDIF}
  GInvariant.DecimalSeparator := '.';
  GInvariant.ThousandSeparator := ',';
{$IFDEF FPC}
  SetTextCodePage(Output, CP_UTF8);
  SetTextCodePage(ErrOutput, CP_UTF8);
  SetTextCodePage(Input, CP_UTF8);
{$ENDIF}

finalization
  CloseAllFiles;
  if GDirActive then
    FindClose(GDirSearch);
  GErr.Free;
end.
