program ClassCollectionprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  ProjectClasses in 'ProjectClasses.pas',
  Main in 'Main.pas',
  Book in 'Book.pas',
  LibraryUnit in 'LibraryUnit.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'ClassCollection';
  VBRunMain(Main.Main);
end.
