{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  DialogsUnit, MathUnit, modGeneral;

// Each module is reached through its name, as VB code often does; Dialogs
// and Math are also units of the Pascal library.
procedure Main;
begin
  DialogsUnit.Greeting := 'hello';
  VBDebugPrint([DialogsUnit.Shout(DialogsUnit.Greeting)], '');
  VBDebugPrint([Shout('bye')], '');
  DialogsUnit.Remember('again');
  VBDebugPrint([Greeting], '');
  VBDebugPrint([modGeneral.Twice(modGeneral.Answer)], '');
  VBDebugPrint([MathUnit.Half(9)], '');
  VBDebugPrint([Half(VBSqr(16))], '');
  VBDebugPrint([Channels()], '');
end;

end.
