


type point = record// shapes and totals
x : longint;
y : longint;
tags: array[1..5] of string;
end;
names: array of string;
count : integer;// how many
// left unchanged ==> private const max = 10;

function total(a : integer;b : longint):longint;
begin
i : integer;
items: array[1 .. 10] of currency;
total := 0;// counter
for i:=1 to 10 do
begin
items[i] := i * 2;// loop
total := total + items(i);
end;//Current For/Next
if  total > 100  then
begin
showmessage 'big: ' + total
else 
writeln 'small'
end; //Main if block
end;

function twice(x : double):variant;
begin
twice := x * 2;// doubled
end;

procedure command1Click(Sender:TObject);
begin
// try-except block should come here!!! => on error goto failed 
case count of 

0 :             Count = 1

1 .. 5, 7 : ;
else :             Count = 0

end;// chosen
// left unchanged ==> exit;
failed:
writeln  'failed'
end;

end.
