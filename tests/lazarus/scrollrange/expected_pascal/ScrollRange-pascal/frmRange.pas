{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmRange;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmRange = class(TVBForm)
    vsbGrow: TScrollBar;
    hsbFlip: TScrollBar;
    procedure FormCreate(Sender: TObject);
  end;

var
  frmRange: TfrmRange;

/// The form, made on first use.
function frmRange__Form: TfrmRange;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Load; forward;

// Min is the value at a bar's top or left end and Max at the other, in
// either order. Setting Min or Max moves Value into the new range; only
// setting Value outside it is an error (380).
procedure Form_Load;
label
  _X;
var
  f: SmallInt;
  _eh: TVBErrScope;
begin
  f := 0;
  VBErrInit(_eh);
  try
    f := VBFreeFile;
  except
    on E: Exception do if not VBTrap(E, _eh, 1) then raise;
  end;
  try
    VBOpen(f, VBAppPath + '\range.txt', vbModeOutput);
  except
    on E: Exception do if not VBTrap(E, _eh, 2) then raise;
  end;
  // Designed reversed: 10 at the left, 0 at the right.
  try
    VBPrintFile(f, ['flip', VBScrollMin(frmRange.hsbFlip), VBScrollMax(frmRange.hsbFlip), VBScrollValue(frmRange.hsbFlip)], ';;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 3) then raise;
  end;
  // Max below Min, as a Resize that computes it from sizes may set it:
  // the bar turns round and Value 50 comes to the nearest end, 0.
  try
    VBSetScrollMax(frmRange.vsbGrow, -20);
  except
    on E: Exception do if not VBTrap(E, _eh, 4) then raise;
  end;
  try
    VBPrintFile(f, ['max', VBScrollMin(frmRange.vsbGrow), VBScrollMax(frmRange.vsbGrow), VBScrollValue(frmRange.vsbGrow)], ';;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 5) then raise;
  end;
  try
    VBSetScrollValue(frmRange.vsbGrow, -5);
  except
    on E: Exception do if not VBTrap(E, _eh, 6) then raise;
  end;
  try
    VBPrintFile(f, ['value', VBScrollValue(frmRange.vsbGrow)], ';');
  except
    on E: Exception do if not VBTrap(E, _eh, 7) then raise;
  end;
  VBOnError(_eh, -1);
  try
    VBSetScrollValue(frmRange.vsbGrow, 5);
  except
    on E: Exception do if not VBTrap(E, _eh, 8) then raise;
  end;
  try
    VBPrintFile(f, ['outside', Err.Number, VBScrollValue(frmRange.vsbGrow)], ';;');
  except
    on E: Exception do if not VBTrap(E, _eh, 9) then raise;
  end;
  VBOnError(_eh, 0);
  // Min below Max again: the bar is in order, Value -5 comes to -20.
  try
    VBSetScrollMin(frmRange.vsbGrow, -30);
  except
    on E: Exception do if not VBTrap(E, _eh, 10) then raise;
  end;
  try
    VBPrintFile(f, ['min', VBScrollMin(frmRange.vsbGrow), VBScrollMax(frmRange.vsbGrow), VBScrollValue(frmRange.vsbGrow)], ';;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 11) then raise;
  end;
  try
    VBSetScrollMin(frmRange.hsbFlip, 0);
  except
    on E: Exception do if not VBTrap(E, _eh, 12) then raise;
  end;
  try
    VBSetScrollMax(frmRange.hsbFlip, 10);
  except
    on E: Exception do if not VBTrap(E, _eh, 13) then raise;
  end;
  try
    VBPrintFile(f, ['order', VBScrollMin(frmRange.hsbFlip), VBScrollMax(frmRange.hsbFlip), VBScrollValue(frmRange.hsbFlip)], ';;;');
  except
    on E: Exception do if not VBTrap(E, _eh, 14) then raise;
  end;
  try
    VBClose([f]);
  except
    on E: Exception do if not VBTrap(E, _eh, 15) then raise;
  end;
  goto _X;
_X:
  VBErrLeave(_eh);
end;


procedure TfrmRange.FormCreate(Sender: TObject);
begin
  frmRange := Self;
  VBSetScrollRange(hsbFlip, 10, 0, 7);
  Form_Load;
end;

function frmRange__Form: TfrmRange;
begin
  if frmRange = nil then
    Application.CreateForm(TfrmRange, frmRange);
  Result := frmRange;
end;

end.
