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
  Ledger;

procedure Main;
label
  L_Failed;
var
  l: ILedger;
  entries: array[0..3] of string;
begin
  FillChar(entries, SizeOf(entries), 0);
  entries[0] := '10';
  entries[1] := 'x';
  entries[2] := '-5';
  entries[3] := '7';
  TLedger.Auto(l);
  l.AddAll(entries, 0);
  TLedger.Auto(l);
  TLedger.Auto(l);
  VBDebugPrint(['total ' + VBCStr(l.Total) + ', failures ' + VBCStr(l.Failures)], '');
  Err.Clear;
  try
    TLedger.Auto(l);
    l.Add(-1);
    VBDebugPrint(['not reached'], '');
  except
    on E: Exception do
    begin
      VBSetErr(E);
      try
        VBDebugPrint([VBCStr(Err.Number - vbObjectError) + ' from ' + Err.Source + ': ' + Err.Description], '');
      finally
        Err.Clear;
      end;
    end;
  end;
end;

end.
