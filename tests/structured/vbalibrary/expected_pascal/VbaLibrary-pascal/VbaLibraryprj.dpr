program VbaLibraryprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  VbaLibrary in 'VbaLibrary.pas';

begin
  VBProjectName := 'VbaLibrary';
  VBRunMain(VbaLibrary.Main);
end.
