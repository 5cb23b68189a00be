{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

// A public Long constant of a power: 8, an integer where And needs one.
const
  FLAG_C = ProjectClasses.FLAG_C;
procedure Main;

implementation

uses
  Listener, Source;

// A Long constant of a Double value is rounded to even, as CLng does:
// 20 / 8 = 2.5 gives 2, 28 / 8 = 3.5 gives 4.
const
  TOTAL = 20;

procedure TakeByte(b: Byte); forward;

procedure TakeByte(b: Byte);
begin
  VBDebugPrint(['byte', b], ';');
end;

procedure Main;
const
  HALF = Round(TOTAL / 8);
  MORE = Round(28 / 8);
var
  src: ISource;
  l: IListener;
  _t1: string;
begin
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
  try
    VBDebugPrint(['flags', 13 and FLAG_C, 7 and FLAG_C], ';;');
  except
    on E: Exception do VBSetErr(E);
  end;
  // True is -1, which no Byte holds: Overflow.
  try
    Err.Clear;
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    TakeByte(VBCByte(-Ord(False)));
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    TakeByte(VBCByte(-Ord(True)));
  except
    on E: Exception do VBSetErr(E);
  end;
  try
    VBDebugPrint(['true as byte: error', Err.Number], ';');
  except
    on E: Exception do VBSetErr(E);
  end;
end;

end.
