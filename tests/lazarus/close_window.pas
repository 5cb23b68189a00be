{ Asks a window to close as a window manager's close button does: sends
  it WM_DELETE_WINDOW (Xvfb has no window manager, and xdotool only
  destroys windows). Usage: close_window WINDOW_ID (decimal). }
program close_window;

uses
  SysUtils, x, xlib;

var
  Display: PDisplay;
  Event: TXEvent;
  Window: TWindow;
begin
  Window := StrToQWord(ParamStr(1));
  Display := XOpenDisplay(nil);
  if Display = nil then
  begin
    WriteLn(StdErr, 'close_window: no display');
    Halt(1);
  end;
  FillChar(Event, SizeOf(Event), 0);
  Event.xclient._type := ClientMessage;
  Event.xclient.window := Window;
  Event.xclient.message_type := XInternAtom(Display, 'WM_PROTOCOLS', False);
  Event.xclient.format := 32;
  Event.xclient.data.l[0] := XInternAtom(Display, 'WM_DELETE_WINDOW', False);
  Event.xclient.data.l[1] := CurrentTime;
  XSendEvent(Display, Window, False, NoEventMask, @Event);
  XCloseDisplay(Display);
end.
