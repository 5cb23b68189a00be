program ClassSelfReleaseprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  ProjectClasses in 'ProjectClasses.pas',
  Main in 'Main.pas',
  Task in 'Task.pas',
  Watcher in 'Watcher.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'ClassSelfRelease';
  VBRunMain(Main.Main);
end.
