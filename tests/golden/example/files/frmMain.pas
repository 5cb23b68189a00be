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
article : citem;
 article = new citem
article.name := txtname.text;
article.count := 1;
if  not article.isvalid  then exit;
case index of 

0 :             AddItem Article.Name, Article.Count

1 :             RemoveItem Article.Name

end;
end;

procedure piclogoClick(Sender:TObject);
begin
frmabout.show vbmodal
end;

end.

