program ByteStrprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  ByteStr in 'ByteStr.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'ByteStr';
  VBRunMain(ByteStr.Main);
end.
