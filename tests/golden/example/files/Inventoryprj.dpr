program Inveprj;
uses
Forms,
frmMain in 'frmMain.pas' {Form1},
frmAbout in 'frmAbout.pas' {Form1};
modStock in 'modStock.pas',
Util\modUtil in 'Util\modUtil.pas';
{$R *.RES}
begin
Application.Initialize;
Application.CreateForm(TForm1,Form1);
Application.CreateForm(TForm2,Form2);
Application.Run;
end.
