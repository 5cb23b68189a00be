{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

const
  // VB's conditional compilation constants, for the {$IF}s below
  VBCC_NOTSET = False;
  VBCC_DEBUGMODE = 1;
  VBCC_LEVEL = 3;

procedure Main;

implementation

// DEBUGMODE and LEVEL come from the project's CondComp line; NOTSET is
// defined nowhere, so it is Empty and the #If takes its #Else.
{$IF VBCC_DEBUGMODE <> 0}
const
  kMode = 'debug';
{$ELSE}
const
  kMode = 'release';
{$IFEND}

procedure Main;
begin
  VBDebugPrint([kMode], '');
  {$IF (VBCC_LEVEL > 2)}
  VBDebugPrint(['level above 2'], '');
  {$ELSE}
  VBDebugPrint(['level 2 or less'], '');
  {$IFEND}
  {$IF VBCC_NOTSET}
  VBDebugPrint(['not set is on'], '');
  {$ELSE}
  VBDebugPrint(['not set is off'], '');
  {$IFEND}
end;

end.
