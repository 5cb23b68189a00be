program WithParamprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  ProjectClasses in 'ProjectClasses.pas',
  WithParam in 'WithParam.pas';

begin
  VBProjectName := 'WithParam';
  VBRunMain(WithParam.Main);
end.
