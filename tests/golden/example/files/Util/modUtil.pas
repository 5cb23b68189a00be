unit modUtil;
interface
uses  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,  Dialogs, StdCtrls;
type



// left unchanged ==> public const max_name = 40 ;// longest article name

function padname(s : string;n : integer):string;
begin
total : longint;
total := len(s);
if  total > n  then
begin
padname := left$(s, n);
else 
padname := s + space$(n - total);
end; //Main if block
end;

function describe(count : longint):string;
begin
msg : string;
msg := 'Count: ' + count + #13#10 + 'Status: ' + iif(count > 0, 'in stock', 'sold out');
describe := msg;
end;

end.

