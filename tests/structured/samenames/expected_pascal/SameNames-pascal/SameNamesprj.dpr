program SameNamesprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  SameNames in 'SameNames.pas';

begin
  VBProjectName := 'SameNames';
  VBRunMain(SameNames.Main);
end.
