program ErrFormsprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  Handlers in 'Handlers.pas';

begin
  VBProjectName := 'ErrForms';
  VBRunMain(Handlers.Main);
end.
