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
  Listener, Source;

// A Long constant of a Double value is rounded to even, as CLng does:
// 20 / 8 = 2.5 gives 2, 28 / 8 = 3.5 gives 4.
const
  TOTAL = 20;

procedure Main;
var
  HALF: LongInt;
  MORE: LongInt;
  src: ISource;
  l: IListener;
  _t1: string;
begin
  HALF := Round(TOTAL / 8);
  MORE := Round(28 / 8);
  VBDebugPrint(['consts', HALF, MORE, (TOTAL + HALF - 1) and -HALF + HALF], ';;;');
  TListener.Auto(l);
  TSource.Auto(src);
  l.Listen(src);
  TSource.Auto(src);
  src.Send(3);
  Err.Clear;
  try
    Err.RaiseError(5, '', 'bad call');
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    TSource.Auto(src);
    _t1 := Err.Description;
    src.Report(Err.Number, _t1);
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['kept: ', Err.Description], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
