{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmGreet;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmGreet = class(TVBForm)
    cmdDivide: TButton;
    cmdDone: TButton;
    lblGreeting: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure cmdDoneClick(Sender: TObject);
    procedure cmdDivideClick(Sender: TObject);
  end;

var
  frmGreet: TfrmGreet;

/// The form, made on first use.
function frmGreet__Form: TfrmGreet;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure Form_Load; forward;
procedure cmdDone_Click; forward;
procedure cmdDivide_Click; forward;
procedure WriteGreeting; forward;

procedure Form_Load;
begin
  frmGreet.Caption := 'Greeter ' + VBCStr(VBAppMajor) + '.' + VBCStr(VBAppMinor);
end;

// The last form unloaded: the program ends.
procedure cmdDone_Click;
begin
  WriteGreeting();
  VBUnloadForm(frmGreet);
end;

// 10 \ 0: error 11, which no On Error traps.
procedure cmdDivide_Click;
var
  n: SmallInt;
begin
  n := 0;
  frmGreet.lblGreeting.Caption := VBCStr(10 div n);
end;

procedure WriteGreeting;
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '/greeting.txt', vbModeOutput);
  VBPrintFile(f, [frmGreet.lblGreeting.Caption], '');
  // VersionCompanyName of the project file, in its code page.
  VBPrintFile(f, [VBAppCompanyName], '');
  VBClose([f]);
end;


procedure TfrmGreet.FormCreate(Sender: TObject);
begin
  frmGreet := Self;
  Form_Load;
end;

procedure TfrmGreet.cmdDoneClick(Sender: TObject);
begin
  cmdDone_Click;
end;

procedure TfrmGreet.cmdDivideClick(Sender: TObject);
begin
  cmdDivide_Click;
end;

function frmGreet__Form: TfrmGreet;
begin
  if frmGreet = nil then
    Application.CreateForm(TfrmGreet, frmGreet);
  Result := frmGreet;
end;

end.
