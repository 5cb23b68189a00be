program Shopprj;
{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  {$IFDEF FPC}{$IFDEF UNIX}cwstring,{$ENDIF}{$ENDIF}
  SysUtils,
  VBRuntime in 'VBRuntime.pas',
  ProjectClasses in 'ProjectClasses.pas',
  ShopMain in 'ShopMain.pas',
  Stock in 'Stock.pas',
  Legacy in 'Legacy.pas';

{$IFNDEF FPC}{$R *.res}{$ENDIF}

begin
  VBProjectName := 'Shop';
  VBAppMajor := 1;
  VBAppMinor := 0;
  VBAppRevision := 0;
  VBRunMain(ShopMain.Main);
end.
