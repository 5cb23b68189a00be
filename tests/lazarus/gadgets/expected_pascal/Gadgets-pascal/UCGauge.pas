{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit UCGauge;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TUCGauge = class(TVBUserControl, IUCGauge)
  published
    lblLevel: TLabel;
  private
    mLogged: Boolean;
    procedure UserControl_Resize;
    procedure UserControl_Paint;
  protected
    procedure VBResize; override;
    procedure VBPaint; override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    /// Dim x As New UCGauge: makes the object on first use.
    class procedure Auto(var Ref: IUCGauge); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
  end;


implementation

uses
  modLog;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

function TUCGauge.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TUCGauge.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
end;

destructor TUCGauge.Destroy;
begin
  inherited Destroy;
end;

class procedure TUCGauge.Auto(var Ref: IUCGauge);
begin
  if Ref = nil then
    Ref := TUCGauge.Create(nil);
end;

procedure TUCGauge.VBResize;
begin
  UserControl_Resize;
end;

procedure TUCGauge.VBPaint;
begin
  UserControl_Paint;
end;

// A gauge in pixels (its ScaleMode): its level, a yellow label, fills the
// last 20 pixels; Paint draws a black frame round the rest, a green box
// and a red dot.
procedure TUCGauge.UserControl_Resize;
begin
  VBMove(Self.lblLevel, VBScaleWidth(Self) - 20, 0, 20, VBScaleHeight(Self));
  if not mLogged then
  begin
    mLogged := True;
    LogLine('gauge ' + VBCStr(VBScaleMode(Self)) + ' ' + VBCStr(VarAsType(VBScaleWidth(Self), varSingle)) + 'x' + VBCStr(VarAsType(VBScaleHeight(Self), varSingle)) + ' level at ' + VBCStr(VarAsType(VBGetLeft(Self.lblLevel), varSingle)));
  end;
end;

procedure TUCGauge.UserControl_Paint;
begin
  VBLine(Self, 0, 0, VBScaleWidth(Self) - 21, VBScaleHeight(Self) - 1, vbBlack, VBLineBox);
  VBLine(Self, 4, 4, 13, 13, vbGreen, VBLineBoxFilled);
  VBPSet(Self, 20, 5, vbRed);
end;

end.
