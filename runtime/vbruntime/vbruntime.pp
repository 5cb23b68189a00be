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
  AnsiStrings).

  Off Windows, every file function takes VB's paths as Windows does:
  "\" or "/" between names, letter case ignored where the disk's differs,
  and a drive letter as the folder that the environment variable
  VB_DRIVE_<letter> or the line "<letter>=folder" of vbdrives.ini beside
  the executable names (error 76 when none does); see VBDiskPath. }
unit VBRuntime;

interface

uses
  { The regular expression engine (on UTF-16 strings) first, so that no name of it hides one
    of the others. }
  {$IFDEF FPC}URegExpr,{$ELSE}System.RegularExpressions,{$ENDIF}
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, IniFiles;

{$I baseh.inc}
{$I errorsh.inc}
{$I stringsh.inc}
{$I conversionsh.inc}
{$I mathh.inc}
{$I datesh.inc}
{$I arraysh.inc}
{$I variantsh.inc}
{$I consoleh.inc}
{$I pathsh.inc}
{$I filesh.inc}
{$I formprinth.inc}
{$I classesh.inc}
{$I scopesh.inc}
{$I bytesh.inc}
{$I declaresh.inc}
{$I settingsh.inc}
{$I winapih.inc}
{$I apisystemh.inc}
{$I adoh.inc}
{$I stdfonth.inc}
{$I regexph.inc}
{$I filesystemh.inc}
{$I xmldomh.inc}
{$I scriptingh.inc}
{$I resourcesh.inc}
implementation

{$IFDEF FPC}{$IFDEF UNIX}
{ The paths area reads a folder's names without a stat of each; the
  Windows API area starts programs through the shell. }
{$DEFINE VB_BASEUNIX}
uses
  BaseUnix, Unix;
{$ENDIF}{$ENDIF}
{$IFNDEF FPC}{$IFDEF MSWINDOWS}
{ Environ(N) reads the process's environment block. }
uses
  Windows;
{$ENDIF}{$ENDIF}

{$I base.inc}
{$I errors.inc}
{$I conversions.inc}
{$I math.inc}
{$I dates.inc}
{$I strings.inc}
{$I arrays.inc}
{$I variants.inc}
{$I console.inc}
{$I paths.inc}
{$I files.inc}
{$I formprint.inc}
{$I classes.inc}
{$I scopes.inc}
{$I bytes.inc}
{$I declares.inc}
{$I settings.inc}
{$I winapi.inc}
{$I apisystem.inc}
{$I ado.inc}
{$I stdfont.inc}
{$I regexp.inc}
{$I filesystem.inc}
{$I xmldom.inc}
{$I scripting.inc}
{$I resources.inc}
initialization
{$IFDEF FPC}
  GInvariant := DefaultFormatSettings;
{$ELSE}
{$IF CompilerVersion >= 23}
  // GetLocaleFormatSettings is deprecated from XE2 on, which has this.
  // Delphi: docwiki.embarcadero.com/Libraries/Athens/en/System.SysUtils.TFormatSettings.Create
  GInvariant := TFormatSettings.Create('en-US');
{$ELSE}
  GetLocaleFormatSettings(1033, GInvariant);
{$IFEND}
{$ENDIF}
  GInvariant.DecimalSeparator := '.';
  GInvariant.ThousandSeparator := ',';
  MarkClosedConsole;
  // Delphi: docwiki.embarcadero.com/Libraries/Athens/en/System.SetTextCodePage
  SetTextCodePage(Output, Utf8CodePage);
  SetTextCodePage(ErrOutput, Utf8CodePage);
  SetTextCodePage(Input, Utf8CodePage);
{$IFNDEF FPC}
  // VB raises 11 and 6 for 1 / 0 and overflow, where Delphi 12 masks them.
  // Delphi: docwiki.embarcadero.com/RADStudio/Athens/en/Floating_Point_Operation_Exception_Masks
  SetExceptionMask(GetExceptionMask - [exInvalidOp, exZeroDivide,
    exOverflow]);
{$ENDIF}

finalization
  CloseAllFiles;
  if GDirActive then
    FindClose(GDirSearch);
  GErr.Free;
end.
