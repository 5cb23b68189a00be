{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}
{$B+}
{$R+}{$Q+}
{$A4}
unit Main;

interface

uses
  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, VBRuntime, ProjectClasses;

procedure Main;

implementation

uses
  Counter, Watcher;

procedure Main;
var
  c: ICounter;
  w1: IWatcher;
  w2: IWatcher;
  w3: IWatcher;
begin
  c := TCounter.Create;
  w1 := TWatcher.Create;
  w1.&Label := 'first';
  w1.Watch(c);
  c.Add(3);
  w1.StopWatching();
  c.Add(1);
  w2 := TWatcher.Create;
  w2.&Label := 'second';
  w2.Watch(c);
  c.Add(3);
  c.Add(5);
  VBDebugPrint([c.Value], '');
  // The watcher goes although the counter lives on: an event source
  // does not keep its handlers' objects.
  w2 := nil;
  c.Add(1);
  VBDebugPrint([c.Value], '');
  w1 := nil;
  w3 := TWatcher.Create;
  w3.&Label := 'third';
  w3.Source := c;
  c.Add(2);
  w3 := nil;
  c.Add(1);
  VBDebugPrint(['done'], '');
end;

end.
