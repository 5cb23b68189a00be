{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit UCOuter;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses, UCInner;

type
  TUCOuter = class(TVBUserControl, IUCOuter)
  published
    inrInside: TUCInner;
  private
    mFirst: LongInt;
    mRead: Boolean;
    procedure UserControl_Initialize;
    procedure UserControl_ReadProperties(var PropBag: Variant);
  protected
    procedure VBReadProperties(const PropBag: Variant); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    /// Dim x As New UCOuter: makes the object on first use.
    class procedure Auto(var Ref: IUCOuter); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    function Get_SameWindow: Boolean;
    function InnerReport: string;
  end;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

function TUCOuter.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'SAMEWINDOW' then
  begin
    Result := Get_SameWindow;
    Exit;
  end;
  if _Name = 'INNERREPORT' then
  begin
    Result := InnerReport;
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TUCOuter.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  UserControl_Initialize;
end;

destructor TUCOuter.Destroy;
begin
  inherited Destroy;
end;

class procedure TUCOuter.Auto(var Ref: IUCOuter);
begin
  if Ref = nil then
    Ref := TUCOuter.Create(nil);
end;

procedure TUCOuter.VBReadProperties(const PropBag: Variant);
var
  P1: Variant;
begin
  P1 := PropBag;
  UserControl_ReadProperties(P1);
end;

// A blue ground holding a UCInner: both ask for their window before the
// form that holds them has one.
procedure TUCOuter.UserControl_Initialize;
begin
  mFirst := VBhWnd(Self);
end;

procedure TUCOuter.UserControl_ReadProperties(var PropBag: Variant);
begin
  mRead := VBhWnd(Self) = mFirst;
end;

function TUCOuter.Get_SameWindow: Boolean;
begin
  Result := (mFirst <> 0) and mRead and (VBhWnd(Self) = mFirst);
end;

function TUCOuter.InnerReport: string;
begin
  Result := VBCStr((Self.inrInside as IUCInner).SameWindow) + ' ' + (Self.inrInside as IUCInner).ClientSize();
end;

end.
