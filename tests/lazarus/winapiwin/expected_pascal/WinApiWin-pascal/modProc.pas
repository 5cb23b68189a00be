{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modProc;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

// A window procedure as programs install one with SetWindowLong. The
// library's messages never reach it off Windows.
var
  Calls: LongInt;
function WindowProc(hwnd: LongInt; uMsg: LongInt; wParam: LongInt; lParam: LongInt): LongInt; stdcall;
function Addr(p: NativeInt): NativeInt;

implementation

function WindowProc(hwnd: LongInt; uMsg: LongInt; wParam: LongInt; lParam: LongInt): LongInt; stdcall;
begin
  Calls := Calls + 1;
  Result := 0;
end;

// AddressOf's value, which VB lets a program have only as an argument.
function Addr(p: NativeInt): NativeInt;
begin
  Result := p;
end;

end.
