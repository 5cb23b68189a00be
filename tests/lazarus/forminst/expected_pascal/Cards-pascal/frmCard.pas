{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmCard;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TfrmCardToldEvent = procedure(Text: string) of object;
  TfrmCardToldEventList = array of TfrmCardToldEvent;
  TfrmCard = class(TVBForm)
    cmdTell: TButton;
    lblValue: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure cmdTellClick(Sender: TObject);
  private
    FEvent_Told: TfrmCardToldEventList;
  public
    procedure Raise_Told(Text: string);
    procedure Advise_Told(const Handler: TfrmCardToldEvent);
    procedure Unadvise_Told(const Handler: TfrmCardToldEvent);
  end;

var
  frmCard: TfrmCard;

/// The form, made on first use.
function frmCard__Form: TfrmCard;

/// Its Public procedures on an instance made with New.
procedure Me__Fill(_Form: TfrmCard; const Title: string; const Value: string);
function Me__Describe(_Form: TfrmCard): string;

// How many cards a deck asks for (all instances share the module's
// variables here).
var
  Asked: SmallInt;
procedure Fill(const Title: string; const Value: string);
function Describe: string;

implementation

uses
  modCards;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

// Raised on the instance clicked: only code holding that instance
// WithEvents hears it.

procedure Form_Load; forward;
procedure cmdTell_Click; forward;

// Me is the instance the code runs on: each New card loads apart.
procedure Form_Load;
begin
  LogLine('Load ' + frmCard.Caption);
end;

// Called on an instance: Me is that card, placed apart from the others.
procedure Fill(const Title: string; const Value: string);
begin
  frmCard.Caption := Title;
  VBSetTop(frmCard, 2000 * VBVal(Value));
  frmCard.lblValue.Caption := Value;
end;

function Describe: string;
begin
  Result := frmCard.Caption + '=' + frmCard.lblValue.Caption;
end;

// Clicked on one card: its own caption and label.
procedure cmdTell_Click;
begin
  LogLine('Tell ' + Describe());
  frmCard.Raise_Told(Describe());
end;


procedure TfrmCard.FormCreate(Sender: TObject);
var
  _Me: TfrmCard;
begin
  _Me := frmCard;
  frmCard := Self;
  try
    Form_Load;
  finally
    if VBMadeByNew(Self) then
      frmCard := _Me;
  end;
end;

procedure TfrmCard.cmdTellClick(Sender: TObject);
var
  _Me: TfrmCard;
begin
  _Me := frmCard;
  frmCard := Self;
  try
    cmdTell_Click;
  finally
    frmCard := _Me;
  end;
end;

procedure Me__Fill(_Form: TfrmCard; const Title: string; const Value: string);
var
  _Me: TfrmCard;
begin
  _Me := frmCard;
  frmCard := _Form;
  try
    Fill(Title, Value);
  finally
    frmCard := _Me;
  end;
end;

function Me__Describe(_Form: TfrmCard): string;
var
  _Me: TfrmCard;
begin
  _Me := frmCard;
  frmCard := _Form;
  try
    Result := Describe;
  finally
    frmCard := _Me;
  end;
end;

procedure TfrmCard.Raise_Told(Text: string);
var
  _Handlers: TfrmCardToldEventList;
  _I: Integer;
begin
  // A handler may remove itself: the list is copied first.
  _Handlers := System.Copy(FEvent_Told);
  for _I := 0 to High(_Handlers) do
    _Handlers[_I](Text);
end;

procedure TfrmCard.Advise_Told(const Handler: TfrmCardToldEvent);
begin
  SetLength(FEvent_Told, Length(FEvent_Told) + 1);
  FEvent_Told[High(FEvent_Told)] := Handler;
end;

procedure TfrmCard.Unadvise_Told(const Handler: TfrmCardToldEvent);
var
  _I, _K: Integer;
begin
  for _I := 0 to High(FEvent_Told) do
    if VBSameMethod(TMethod(FEvent_Told[_I]), TMethod(Handler)) then
    begin
      for _K := _I to High(FEvent_Told) - 1 do
        FEvent_Told[_K] := FEvent_Told[_K + 1];
      SetLength(FEvent_Told, Length(FEvent_Told) - 1);
      Exit;
    end;
end;

function frmCard__Form: TfrmCard;
begin
  if frmCard = nil then
    Application.CreateForm(TfrmCard, frmCard);
  Result := frmCard;
end;

end.
