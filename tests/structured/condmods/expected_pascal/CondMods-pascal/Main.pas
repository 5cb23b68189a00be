{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  Platform;

procedure Main;
var
  t: TTInfo;
begin
  FillChar(t, SizeOf(t), 0);
  t := Describe();
  VBDebugPrint([t.Name, t.Bits, kBits], ';;');
  VBDebugPrint(['pid > 0: ', getpid() > 0], ';');
  Err.Clear;
  try
    VBDebugPrint([GetVersion()], '');
  except
    on E: Exception do VBSetErr(E);
  end;
  // the failed call prints nothing: Resume Next goes on after it
  try
    VBDebugPrint(['GetVersion:', Err.Number, Err.Description], ';;');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
