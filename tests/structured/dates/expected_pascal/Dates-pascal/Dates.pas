{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Dates;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

function Parts(d: TDateTime): string; forward;

function Parts(d: TDateTime): string;
begin
  Result := VBCStr(VBYear(d)) + '-' + VBCStr(VBMonth(d)) + '-' + VBCStr(VBDay(d));
end;

procedure Main;
var
  d: TDateTime;
  e_: TDateTime;
  days: Double;
begin
  d := VBDateSerial(2024, 2, 28);
  VBDebugPrint(['DateSerial: ' + Parts(d)], '');
  // 2024 is a leap year.
  VBDebugPrint(['plus one day: ' + Parts(VBDateAdd('d', 1, d))], '');
  VBDebugPrint(['plus two days: ' + Parts(VBAsDate(d + 2))], '');
  // Adding a month to the 31st lands on the last day of a shorter month.
  VBDebugPrint(['Jan 31 plus a month: ' + Parts(VBDateAdd('m', 1, VBDateSerial(2024, 1, 31)))], '');
  VBDebugPrint(['plus a year: ' + Parts(VBDateAdd('yyyy', 1, VBDateSerial(2024, 2, 29)))], '');
  VBDebugPrint(['minus 10 days: ' + Parts(VBDateAdd('d', -10, VBDateSerial(2024, 3, 5)))], '');

  // DateSerial carries months and days that are out of range.
  VBDebugPrint(['month 13: ' + Parts(VBDateSerial(2024, 13, 1))], '');
  VBDebugPrint(['day 0: ' + Parts(VBDateSerial(2024, 3, 0))], '');
  VBDebugPrint(['day 32: ' + Parts(VBDateSerial(2023, 1, 32))], '');

  VBDebugPrint(['DateDiff d: ' + VBCStr(VBDateDiff('d', VBDateSerial(2024, 1, 1), VBDateSerial(2024, 12, 31)))], '');
  VBDebugPrint(['DateDiff d backward: ' + VBCStr(VBDateDiff('d', VBDateSerial(2024, 1, 10), VBDateSerial(2024, 1, 1)))], '');
  // DateDiff counts the boundaries crossed: from December 31 to
  // January 1 is one year and one month.
  VBDebugPrint(['DateDiff yyyy: ' + VBCStr(VBDateDiff('yyyy', VBDateSerial(2023, 12, 31), VBDateSerial(2024, 1, 1)))], '');
  VBDebugPrint(['DateDiff m: ' + VBCStr(VBDateDiff('m', VBDateSerial(2023, 12, 31), VBDateSerial(2024, 1, 1)))], '');

  // Weekday counts from Sunday = 1 unless told otherwise.
  VBDebugPrint(['Weekday 2024-01-01: ' + VBCStr(VBWeekday(VBDateSerial(2024, 1, 1)))], '');
  VBDebugPrint(['Weekday 2000-01-01: ' + VBCStr(VBWeekday(VBDateSerial(2000, 1, 1)))], '');
  VBDebugPrint(['Weekday from Monday: ' + VBCStr(VBWeekday(VBDateSerial(2024, 1, 1), VBCInt(vbMonday)))], '');
  VBDebugPrint(['vbSunday = ' + VBCStr(vbSunday) + ', vbSaturday = ' + VBCStr(vbSaturday)], '');

  // A date is a count of days since 1899-12-30.
  VBDebugPrint(['CLng(2000-01-01) = ' + VBCStr(VBCLng(Variant(VBDateSerial(2000, 1, 1))))], '');
  VBDebugPrint(['CDate(1): ' + Parts(VBCDate(SmallInt(1)))], '');
  d := VBDateSerial(2024, 3, 1);
  e_ := VBDateSerial(2024, 2, 1);
  days := d - e_;
  VBDebugPrint(['March 1 - Feb 1 = ' + VBCStr(days)], '');
  VBDebugPrint(['later: ' + VBCStr(d > e_)], '');

  // A date literal in code is always month/day/year.
  d := VBAsDate(EncodeDate(2001, 2, 3));
  VBDebugPrint(['#2/3/2001#: ' + Parts(d)], '');
  d := VBAsDate(EncodeDate(1999, 12, 25) + EncodeTime(18, 30, 15, 0));
  VBDebugPrint(['time: ' + VBCStr(VBHour(d)) + ':' + VBCStr(VBMinute(d)) + ':' + VBCStr(VBSecond(d))], '');
  VBDebugPrint(['TimeSerial: ' + VBCStr(VBHour(VBTimeSerial(25, 0, 0))) + ' ' + VBCStr(VBMinute(VBTimeSerial(1, 90, 0)))], '');
  VBDebugPrint(['plus 3 hours: ' + Parts(VBDateAdd('h', 3, d)) + ' ' + VBCStr(VBHour(VBDateAdd('h', 3, d)))], '');
end;

end.
