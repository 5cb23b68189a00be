program PtrModulesprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  MemUtil in 'MemUtil.pas',
  MainMod in 'MainMod.pas',
  Later in 'Later.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'PtrModules';
  VBRunMain(MainMod.Main);
end.
