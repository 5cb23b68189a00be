{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit CondComp;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

const
  // VB's conditional compilation constants, for the {$IF}s below
  VBCC_VBA7 = False;
  VBCC_Win16 = False;
  VBCC_Win32 = True;
  VBCC_Win64 = False;
  VBCC_TRACE_LEVEL = 2;
  VBCC_USE_FAST = ((VBCC_TRACE_LEVEL > 1) and VBCC_Win32);
{$IF VBCC_Win16}
  VBCC_PLATFORM = 16;
{$ELSE}
  VBCC_PLATFORM = 32;
{$IFEND}

procedure Main;

implementation

// VB6 defines Win32 (True) and Win16 (False); VBA7 and Win64 are VBA's
// and are Empty, so False, in VB6.
{$IF VBCC_Win32}
const
  kPlatformName = 'Win32';
{$ELSE}
const
  kPlatformName = 'Win16';
{$IFEND}

{$IF VBCC_VBA7}
{$ELSE}
function Describe: string; forward;
{$IFEND}

{$IF VBCC_Win32}
{$IFDEF MSWINDOWS}
function GetTickCount: LongInt; stdcall; external 'kernel32.dll' name 'GetTickCount';
{$ELSE}
function GetTickCount: LongInt;
begin
  Result := LongInt(VBApiGetTickCount);
end;
{$ENDIF}

{$ELSE}
{$IFDEF MSWINDOWS}
function GetTickCount: SmallInt; stdcall; external 'user.dll' name 'GetTickCount';
{$ELSE}
function GetTickCount: SmallInt;
begin
  VBRaiseError(453, '', 'Can''t find DLL entry point GetTickCount in user');
  Result := Default(SmallInt);
end;
{$ENDIF}

{$IFEND}
{$IF VBCC_VBA7}
//Private Function Describe() As String
//    Describe = "VBA7"
//End Function

{$ELSE}
function Describe: string;
begin
  Result := 'VB6';
end;

{$IFEND}
procedure Main;
var
  n: LongInt;
  extra: SmallInt;
begin
  n := 0;
  extra := 0;
  VBDebugPrint([kPlatformName, ' ', Describe()], ';;');
  {$IF VBCC_Win64}
  VBDebugPrint(['64-bit'], '');
  {$ELSEIF VBCC_Win32}
  VBDebugPrint(['32-bit'], '');
  {$ELSE}
  VBDebugPrint(['16-bit'], '');
  {$IFEND}
  {$IF (VBCC_TRACE_LEVEL = 1)}
  VBDebugPrint(['trace 1'], '');
  {$ELSEIF (VBCC_TRACE_LEVEL = 2)}
  extra := 5;
  VBDebugPrint(['trace 2', extra], ';');
  {$ELSE}
  VBDebugPrint(['trace off'], '');
  {$IFEND}
  // nested blocks, the outer one with a Boolean #Const
  {$IF VBCC_USE_FAST}
  n := 1;
  {$IF (VBCC_PLATFORM = 32)}
  n := n + 31;
  {$ELSE}
  n := n + 15;
  {$IFEND}
  {$ELSE}
  n := -1;
  {$IFEND}
  VBDebugPrint(['n =', n], ';');
  // Not on a number is bitwise: Not 2 = -3, which is True
  {$IF (not VBCC_TRACE_LEVEL) <> 0}
  VBDebugPrint(['Not 2 is True'], '');
  {$IFEND}
  n := 1;
  while n <= 3 do
  begin
    {$IF (VBCC_PLATFORM > 16)}
    if n = 2 then
      VBDebugPrint(['two'], '')
    else
      VBDebugPrint([n], '');
    {$IFEND}
    n := n + 1;
  end;
  // a block that splits an If statement: only the branch VB6 compiles
  // is translated, the other is kept as a comment
  //#If Win32 Then
  if n > 3 then
  begin
    //#Else
    //    If n > 300 Then
    //#End If
    VBDebugPrint(['split If taken'], '');
  end;
end;

end.
