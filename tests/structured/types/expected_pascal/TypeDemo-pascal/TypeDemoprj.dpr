program TypeDemoprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  TypeDemo in 'TypeDemo.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'TypeDemoTest';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  VBRunMain(TypeDemo.Main);
end.
