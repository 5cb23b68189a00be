{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit UCSwatch;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TUCSwatch = class(TVBUserControl, IUCSwatch)
  published
  private
    mLit: Boolean;
    FEvent_Click: TUCSwatchClickEventList;
    procedure UserControl_Paint;
    procedure UserControl_MouseUp(var Button: SmallInt; var Shift: SmallInt; var X: Single; var Y: Single);
    procedure Raise_Click(var X: Single; var Y: Single);
  protected
    procedure VBPaint; override;
    procedure VBMouseUp(Button, Shift: SmallInt; X, Y: Single); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    /// Dim x As New UCSwatch: makes the object on first use.
    class procedure Auto(var Ref: IUCSwatch); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_Lit: Boolean;
    procedure Let_Lit(NewLit: Boolean);
    procedure Advise_Click(const Handler: TUCSwatchClickEvent);
    procedure Unadvise_Click(const Handler: TUCSwatchClickEvent);
  end;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure TUCSwatch.Raise_Click(var X: Single; var Y: Single);
var
  _Handlers: TUCSwatchClickEventList;
  _I: Integer;
  _Sender: TComponent;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Click);
  _Sender := VBEventSender;
  VBEventSender := Self;
  try
    for _I := 0 to High(_Handlers) do
      _Handlers[_I](X, Y);
  finally
    VBEventSender := _Sender;
  end;
end;

procedure TUCSwatch.Advise_Click(const Handler: TUCSwatchClickEvent);
begin
  SetLength(FEvent_Click, Length(FEvent_Click) + 1);
  FEvent_Click[High(FEvent_Click)] := Handler;
end;

procedure TUCSwatch.Unadvise_Click(const Handler: TUCSwatchClickEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Click) do
    if VBSameMethod(TMethod(FEvent_Click[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Click) - 1 do
        FEvent_Click[_K] := FEvent_Click[_K + 1];
      SetLength(FEvent_Click, Length(FEvent_Click) - 1);
      Exit;
    end;
end;

function TUCSwatch.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: Boolean;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'LIT' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t1 := VBCBool(VBArgOf(Args, High(Args)));
    Let_Lit(_t1);
    end
    else
    begin
    Result := Get_Lit;
    end;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TUCSwatch.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
end;

destructor TUCSwatch.Destroy;
begin
  inherited Destroy;
end;

class procedure TUCSwatch.Auto(var Ref: IUCSwatch);
begin
  if Ref = nil then
    Ref := TUCSwatch.Create(nil);
end;

procedure TUCSwatch.VBPaint;
begin
  UserControl_Paint;
end;

procedure TUCSwatch.VBMouseUp(Button, Shift: SmallInt; X, Y: Single);
var
  P1: SmallInt;
  P2: SmallInt;
  P3: Single;
  P4: Single;
begin
  P1 := Button;
  P2 := Shift;
  P3 := X;
  P4 := Y;
  UserControl_MouseUp(P1, P2, P3, P4);
end;

// An owner-drawn swatch: red when lit, blue when not, a white dot at its
// middle. A click is raised with where it fell, in the swatch's own
// twips.
function TUCSwatch.Get_Lit: Boolean;
begin
  Result := mLit;
end;

procedure TUCSwatch.Let_Lit(NewLit: Boolean);
begin
  mLit := NewLit;
  VBRefresh(Self);
end;

procedure TUCSwatch.UserControl_Paint;
begin
  // The whole swatch (both corners of BF are in it), then a white dot
  // of 75 twips (5 pixels) at its middle, filled as FillStyle says.
  if mLit then
    VBLine(Self, 0, 0, VBScaleWidth(Self), VBScaleHeight(Self), vbRed, VBLineBoxFilled)
  else
    VBLine(Self, 0, 0, VBScaleWidth(Self), VBScaleHeight(Self), vbBlue, VBLineBoxFilled);
  VBSetFillStyle(Self, vbFSSolid);
  VBSetFillColor(Self, vbWhite);
  VBCircle(Self, VBScaleWidth(Self) / 2, VBScaleHeight(Self) / 2, 75, vbWhite);
end;

procedure TUCSwatch.UserControl_MouseUp(var Button: SmallInt; var Shift: SmallInt; var X: Single; var Y: Single);
begin
  Raise_Click(X, Y);
end;

end.
