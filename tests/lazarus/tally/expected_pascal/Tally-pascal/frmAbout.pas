{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmAbout;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms, ProjectClasses;

type
  TfrmAbout = class(TVBForm)
    cmdClose: TButton;
    lblInfo: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure cmdCloseClick(Sender: TObject);
  end;

var
  frmAbout: TfrmAbout;

/// The form, made on first use.
function frmAbout__Form: TfrmAbout;


implementation

uses
  modTally;

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Load; forward;
procedure cmdClose_Click; forward;

// VB loads a form when it is first used: Form_Load runs when frmMain shows
// the box, so it sees the tally as it is then, not as it was at start.
procedure Form_Load;
begin
  frmAbout.lblInfo.Caption := Describe();
end;

procedure cmdClose_Click;
begin
  WriteText('about.txt', frmAbout.lblInfo.Caption + ' / ' + frmAbout.Caption);
  VBUnloadForm(frmAbout);
end;


procedure TfrmAbout.FormCreate(Sender: TObject);
begin
  frmAbout := Self;
  Form_Load;
end;

procedure TfrmAbout.cmdCloseClick(Sender: TObject);
begin
  cmdClose_Click;
end;

function frmAbout__Form: TfrmAbout;
begin
  if frmAbout = nil then
    Application.CreateForm(TfrmAbout, frmAbout);
  Result := frmAbout;
end;

end.
