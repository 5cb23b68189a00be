{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit CDeck;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TCDeck = class(TVBObject, ICDeck)
  private
    mCard: TForm;
    procedure Class_Initialize;
    procedure mCard_Told(Text: string);
    procedure WithEvents_mCard(_Value: TForm);
  public
    constructor Create;
    destructor Destroy; override;
    /// Dim x As New CDeck: makes the object on first use.
    class procedure Auto(var Ref: ICDeck); static;
    function VBInvoke(const Name: string; CallType: Integer;
      const Args: array of Variant): Variant; override;
    procedure Let_Target(Value: TLabel);
    procedure Deal(Title: string; Value: string);
    function Get_Card: TForm;
  end;


implementation

uses
  frmCard, modCards;

procedure TCDeck.WithEvents_mCard(_Value: TForm);
begin
  if mCard <> nil then
  begin
    TfrmCard(mCard).Unadvise_Told(mCard_Told);
  end;
  mCard := _Value;
  if mCard <> nil then
  begin
    TfrmCard(mCard).Advise_Told(mCard_Told);
  end;
end;

function TCDeck.VBInvoke(const Name: string; CallType: Integer;
  const Args: array of Variant): Variant;
var
  _Name: string;
  _t1: TLabel;
  _t2: string;
  _t3: string;
begin
  Result := Unassigned;
  _Name := UpperCase(Name);
  if _Name = 'TARGET' then
  begin
    if (CallType and vbCallLet) <> 0 then
    begin
    _t1 := (VBVariantComponent(VBArgOf(Args, High(Args))) as TLabel);
    Let_Target(_t1);
    end
    else
      VBRaiseError(438);
    Exit;
  end;
  if _Name = 'DEAL' then
  begin
    _t2 := VBCStr(VBArgOf(Args, 0));
    _t3 := VBCStr(VBArgOf(Args, 1));
    Deal(_t2, _t3);
    Exit;
  end;
  if _Name = 'CARD' then
  begin
    Result := VBComponentVariant(Get_Card);
    Exit;
  end;
  Result := inherited VBInvoke(Name, CallType, Args);
end;

constructor TCDeck.Create;
begin
  inherited Create;
  Class_Initialize;
end;

destructor TCDeck.Destroy;
begin
  WithEvents_mCard(nil);
  inherited Destroy;
end;

class procedure TCDeck.Auto(var Ref: ICDeck);
begin
  if Ref = nil then
    Ref := TCDeck.Create;
end;

// A class holding a form of its own WithEvents: it hears what its card
// raises, not what the other cards raise.
// A Let of an object parameter: VB passes the control itself, not its
// default property (mDeck.Target = lblValue, no Set).
procedure TCDeck.Let_Target(Value: TLabel);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Value.Caption := 'held';
end;

procedure TCDeck.Class_Initialize;
begin
  WithEvents_mCard(VBNewForm(TfrmCard));
end;

procedure TCDeck.Deal(Title: string; Value: string);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  frmCard.Asked := VBCInt(frmCard.Asked + 1);
  frmCard.Me__Fill(TfrmCard(mCard), Title, Value);
  VBShowForm(TfrmCard(mCard));
end;

procedure TCDeck.mCard_Told(Text: string);
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  LogLine('Deck heard ' + Text);
end;

function TCDeck.Get_Card: TForm;
var
  _Self: IInterface;
begin
  _Self := VBHoldSelf;
  Result := mCard;
end;

end.
