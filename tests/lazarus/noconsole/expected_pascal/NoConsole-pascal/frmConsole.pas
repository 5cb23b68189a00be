{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit frmConsole;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

type
  TfrmConsole = class(TVBForm)
    cmdFail: TButton;
    cmdGo: TButton;
    procedure FormCreate(Sender: TObject);
    procedure cmdGoClick(Sender: TObject);
    procedure cmdFailClick(Sender: TObject);
    procedure FormDestroy(Sender: TObject);
  end;

var
  frmConsole: TfrmConsole;

/// The form, made on first use.
function frmConsole__Form: TfrmConsole;


implementation

{$IFDEF FPC}{$R *.lfm}{$ELSE}{$R *.dfm}{$ENDIF}

procedure WriteText(const FileName: string; const Text: string); forward;
procedure Form_Load; forward;
procedure cmdGo_Click; forward;
procedure cmdFail_Click; forward;
procedure Form_Terminate; forward;

procedure WriteText(const FileName: string; const Text: string);
var
  f: SmallInt;
begin
  f := VBFreeFile;
  VBOpen(f, VBAppPath + '\' + FileName, vbModeOutput);
  VBPrintFile(f, [Text], '');
  VBClose([f]);
end;

procedure Form_Load;
begin
  VBDebugPrint(['Form_Load'], '');
end;

// Debug.Print does nothing in a compiled VB program: with no console to
// write to, the code after it still runs. Load Me of a loaded form does
// nothing either.
procedure cmdGo_Click;
begin
  frmConsole__Form;
  VBDebugPrint(['clicked', SmallInt(1), SmallInt(2)], ';;');
  VBDebugPrint([], '');
  WriteText('after.txt', 'went on after Debug.Print');
  VBEnd;
end;

// An untrapped error: VB's message box, then the end, stderr or none.
procedure cmdFail_Click;
var
  n: SmallInt;
begin
  n := 32767;
  VBDebugPrint(['failing'], '');
  n := VBCInt(n + 1);
end;

// End stops the program at once: no Form_Terminate.
procedure Form_Terminate;
begin
  WriteText('terminate.txt', 'Form_Terminate ran');
end;


procedure TfrmConsole.FormCreate(Sender: TObject);
begin
  frmConsole := Self;
  Form_Load;
end;

procedure TfrmConsole.cmdGoClick(Sender: TObject);
begin
  cmdGo_Click;
end;

procedure TfrmConsole.cmdFailClick(Sender: TObject);
begin
  cmdFail_Click;
end;

procedure TfrmConsole.FormDestroy(Sender: TObject);
begin
  Form_Terminate;
end;

function frmConsole__Form: TfrmConsole;
begin
  if frmConsole = nil then
    Application.CreateForm(TfrmConsole, frmConsole);
  Result := frmConsole;
end;

end.
