unit frmAbout;
interface
uses  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,  Dialogs, StdCtrls;
type
TForm1 = Class(TForm)
cmdOK : TButton;
lblInfo : TLabel;
private
{ Private declarations }
public
{ Public declarations }
end;
var
Form2:TForm2;
implementation
{$R *.dfm}







procedure cmdokClick(Sender:TObject);
begin
unload me
end;

end.

