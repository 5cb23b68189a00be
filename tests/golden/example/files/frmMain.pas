unit frmMain;
interface
uses  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,  Dialogs, StdCtrls;
type
TForm1 = Class(TForm)
fraItem : TGroupbox;
txtName : TMemo;
lblName : TLabel;
cmdAction : TButton;
cmdAction : TButton;
picLogo : TImage;
private
{ Private declarations }
public
{ Public declarations }
end;
var
Form1:TForm1;
implementation
{$R *.dfm}







procedure form_load();
begin
txtname.text := '';
me.caption := 'Inventory ' + app.major + '.' + app.minor;
end;

procedure cmdaction_click(index : integer);
begin
case index of 

0 :             AddItem txtName.Text, 1

1 :             RemoveItem txtName.Text

end;
end;

procedure piclogoClick(Sender:TObject);
begin
frmabout.show vbmodal
end;

end.

