{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit modMain;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, VBRuntime, VBForms;

// Sub Main starts the program: no form is loaded until it shows one.
var
  Greeting: string;
procedure Main;

implementation

uses
  frmGreet, frmSplash;

procedure Main;
begin
  // An error nothing traps ends the program with VB's message box.
  if VBCommand = 'fail' then
    Err.RaiseError(5, '', '');
  // A splash form first: the first form made, which the library takes
  // for its main form. Unloading it neither ends the program nor lets
  // it show again when the message loop starts.
  VBShowForm(frmSplash.frmSplash__Form);
  VBUnloadForm(frmSplash.frmSplash__Form);
  Greeting := 'Hello from Sub Main';
  // Using frmGreet loads it (its Form_Load runs here), Show shows it;
  // the program goes on while a form is loaded, after Sub Main ends.
  VBShowForm(frmGreet.frmGreet__Form);
  frmGreet.frmGreet__Form.lblGreeting.Caption := Greeting + ' (' + frmGreet.frmGreet__Form.Caption + ')';
end;

end.
