unit modStock;
interface
uses  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,  Dialogs, StdCtrls;
type




type stockitem = record// stock keeping for the inventory forms.
name : string;
count : longint;
price : real;
end;

mitems: array of stockitem;
mcount : longint;
lasterror : string;

procedure additem(name : string;count : longint);
begin
i : integer;found : boolean;
found := false;
for i:=1 to mcount do
begin
if  mitems(i).name = name  then
begin
mitems[i].count := mitems(i).count + count;
found := true;
end; //Main if block
end;//Current For/Next
if  not found  then
begin
mcount := mcount + 1;
redim preserve mitems(1 to mcount)
mitems[mcount].name := name;
mitems[mcount].count := count;
end; //Main if block
end;

function removeitem(name : string):boolean;
begin
i : integer;
removeitem := false;
for i:=mcount downto 1 do
begin
if  mitems(i).name = name  then mitems(i).count = 0: removeitem = true;
end;//Current For/Next
if  not removeitem  then
begin
lasterror := 'Article "' + name + '" not found';
showmessage lasterror, vbexclamation, 'Inventory'
end; //Main if block
end;

end.

