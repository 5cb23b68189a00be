{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime;

procedure Main;

implementation

// App's members come from the project file: MajorVer, MinorVer and
// RevisionVer, and the Version... texts (in the project's code page).
procedure Main;
begin
  VBDebugPrint([VBCStr(VBAppMajor) + '.' + VBCStr(VBAppMinor) + '.' + VBCStr(VBAppRevision)], '');
  // Integers: Debug.Print puts a space before and after each number.
  VBDebugPrint([VBAppMajor, VBAppMinor], ';');
  VBDebugPrint([VBAppCompanyName], '');
  VBDebugPrint([VBAppProductName], '');
  VBDebugPrint([VBAppLegalCopyright], '');
  // Not in the project file: empty.
  VBDebugPrint(['[' + VBAppComments + ']'], '');
  // The project's Name=, not the project file's name: App.Title and the
  // Source of an error raised without one.
  VBDebugPrint([VBProjectName], '');
  // The only copy running.
  VBDebugPrint([VBAppPrevInstance], '');
  Err.Clear;
  try
    Err.RaiseError(5, '', '');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint([Err.Source], '');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
