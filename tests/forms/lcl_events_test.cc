#include "forms/lcl_events.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/form_model.h"

namespace quorlan::forms {
namespace {

Control Make(const char* library, const char* vb_class, bool multi_line) {
  Control c;
  c.library = library;
  c.class_name = vb_class;
  c.name = "X";
  if (multi_line)
    c.properties.push_back({"MultiLine",
                            {.kind = PropertyValue::Kind::kNumber,
                             .text = "-1",
                             .number = -1,
                             .integer = -1},
                            1});
  return c;
}

TEST(LclEventsTest, MapsVbEventsToEventProperties) {
  struct Case {
    const char* vb_class;
    const char* vb_event;
    const char* pascal_event;  // "" when there is none
    HandlerKind kind = HandlerKind::kNotify;
    const char* library = "VB";
    bool multi_line = false;
  };
  const Case cases[] = {
      {.vb_class = "Form", .vb_event = "Load", .pascal_event = "OnCreate"},
      {.vb_class = "Form",
       .vb_event = "unload",
       .pascal_event = "OnClose",
       .kind = HandlerKind::kClose},
      {.vb_class = "Form",
       .vb_event = "QueryUnload",
       .pascal_event = "OnCloseQuery",
       .kind = HandlerKind::kCloseQuery},
      {.vb_class = "Form",
       .vb_event = "KeyPress",
       .pascal_event = "OnKeyPress",
       .kind = HandlerKind::kKeyPress},
      {.vb_class = "Form", .vb_event = "Initialize", .pascal_event = ""},
      {.vb_class = "CommandButton",
       .vb_event = "Click",
       .pascal_event = "OnClick"},
      {.vb_class = "CommandButton",
       .vb_event = "GotFocus",
       .pascal_event = "OnEnter"},
      {.vb_class = "CommandButton",
       .vb_event = "LostFocus",
       .pascal_event = "OnExit"},
      {.vb_class = "CommandButton", .vb_event = "Change", .pascal_event = ""},
      {.vb_class = "TextBox", .vb_event = "Change", .pascal_event = "OnChange"},
      {.vb_class = "TextBox",
       .vb_event = "KeyDown",
       .pascal_event = "OnKeyDown",
       .kind = HandlerKind::kKey,
       .multi_line = true},
      {.vb_class = "TextBox",
       .vb_event = "MouseMove",
       .pascal_event = "OnMouseMove",
       .kind = HandlerKind::kMouseMove},
      {.vb_class = "Label",
       .vb_event = "MouseDown",
       .pascal_event = "OnMouseDown",
       .kind = HandlerKind::kMouse},
      {.vb_class = "Label", .vb_event = "GotFocus", .pascal_event = ""},
      // A ComboBox's Click means an item was chosen.
      {.vb_class = "ComboBox", .vb_event = "Click", .pascal_event = "OnSelect"},
      {.vb_class = "ComboBox",
       .vb_event = "DropDown",
       .pascal_event = "OnDropDown"},
      {.vb_class = "HScrollBar",
       .vb_event = "Change",
       .pascal_event = "OnChange"},
      {.vb_class = "VScrollBar",
       .vb_event = "Scroll",
       .pascal_event = "OnScroll",
       .kind = HandlerKind::kScroll},
      {.vb_class = "Timer", .vb_event = "Timer", .pascal_event = "OnTimer"},
      {.vb_class = "Timer", .vb_event = "Click", .pascal_event = ""},
      {.vb_class = "Menu", .vb_event = "Click", .pascal_event = "OnClick"},
      {.vb_class = "Shape", .vb_event = "Click", .pascal_event = ""},
      {.vb_class = "PictureBox",
       .vb_event = "Click",
       .pascal_event = "OnClick"},
      {.vb_class = "MSComm",
       .vb_event = "OnComm",
       .pascal_event = "",
       .library = "MSCommLib"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vb_class) + "_" + c.vb_event);
    std::optional<EventMapping> m =
        MapVbEvent(Make(c.library, c.vb_class, c.multi_line), c.vb_event);
    if (*c.pascal_event == '\0') {
      EXPECT_FALSE(m.has_value());
      continue;
    }
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->pascal_event, c.pascal_event);
    EXPECT_EQ(m->kind, c.kind);
  }
}

TEST(LclEventsTest, NamesAndDeclaresHandlers) {
  EXPECT_EQ(HandlerMethodName("Command1", "OnClick"), "Command1Click");
  EXPECT_EQ(HandlerMethodName("Form", "OnCloseQuery"), "FormCloseQuery");
  EXPECT_EQ(HandlerMethodName("txt_2", "OnKeyPress"), "txt_2KeyPress");
  // The LCL passes KeyPress's key as an AnsiChar even in a unit compiled
  // with Unicode strings; Delphi 2009 and later as a (wide) Char.
  EXPECT_EQ(HandlerParameters(HandlerKind::kKeyPress),
            "(Sender: TObject; var Key: {$IFDEF FPC}AnsiChar{$ELSE}Char"
            "{$ENDIF})");
  EXPECT_EQ(HandlerParameters(HandlerKind::kClose),
            "(Sender: TObject; var CloseAction: TCloseAction)");
}

}  // namespace
}  // namespace quorlan::forms
