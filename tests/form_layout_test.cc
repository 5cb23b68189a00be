#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/control_classes.h"
#include "forms/form_description.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

struct WalkCase {
  const char* description;
  const char* form_text;
  const char* unit_text;
};

// Each row is walked on its own, so a property line needs no enclosing
// object: the walk keeps no state from one line to the next.
const WalkCase kWalkCases[] = {
    // Sizes: rounded half to even, then divided by 15 toward zero.
    {"Height = 495", "Height = 33\r\n", ""},
    {"Height = 22.5", "Height = 1\r\n", ""},
    {"Height = 37.5", "Height = 2\r\n", ""},
    {"Height = -20", "Height = -1\r\n", ""},
    {"Width = 29", "Width = 1\r\n", ""},
    {"Left = 44.5", "Left = 2\r\n", ""},
    {"Left = 45.5", "Left = 3\r\n", ""},
    {"Top = -22.5", "Top = -1\r\n", ""},
    {"Top = 0", "Top = 0\r\n", ""},
    // The form's client size gains 25; its position does not.
    {"ClientHeight = 3195", "Height = 238\r\n", ""},
    {"ClientWidth = 0", "Width = 25\r\n", ""},
    {"ClientLeft = 60", "Left = 4\r\n", ""},
    {"ClientTop = 345", "Top = 23\r\n", ""},
    // Colours: the 32-bit pattern as a signed number.
    {"BackColor = &H8000000F&", "Color = -2147483633\r\n", ""},
    {"BackColor = &H00FFFFFF&", "Color = 16777215\r\n", ""},
    {"BackColor = &H00404040&", "Color = 4210752\r\n", ""},
    {"ForeColor = &H000000FF&", "Font.Color = 255\r\n", ""},
    {"ForeColor = &HFFFFFFFF&", "Font.Color = -1\r\n", ""},
    // The numeric value as VB's Val reads it.
    {"BackColor = &hff", "Color = 255\r\n", ""},
    {"BackColor = &O17", "Color = 15\r\n", ""},
    {"BackColor = &O19", "Color = 1\r\n", ""},
    {"BackColor = 1.5E2x", "Color = 150\r\n", ""},
    {"BackColor = 2.5", "Color = 2.5\r\n", ""},
    {"BackColor = +7", "Color = 7\r\n", ""},
    {"BackColor = 12 34", "Color = 1234\r\n", ""},
    {"BackColor = abc", "Color = 0\r\n", ""},
    {"BackColor =", "Color = 0\r\n", ""},
    {"Left = \t1500 'twips", "Left = 100\r\n", ""},
    {"BackColor = 3e", "Color = 3\r\n", ""},
    {"BackColor = 1D2", "Color = 100\r\n", ""},
    // Fonts.
    {"Size = 9.75", "Font.Size = 9\r\n", ""},
    {"Size = 8.25", "Font.Size = 8\r\n", ""},
    {"Size = -1.5", "Font.Size = -2\r\n", ""},
    {"Size = \"12\"", "Font.Size = 0\r\n", ""},
    {"Charset = 162", "Font.Charset =DEFAULT_CHARSET\r\n", ""},
    {"Charset = 0", "Font.Charset =DEFAULT_CHARSET\r\n", ""},
    {"Name = \"MS Sans Serif\"", "Font.Name = 'MS Sans Serif'\r\n", ""},
    {"Name = \"O'Brien\"", "Font.Name = 'O''Brien'\r\n", ""},
    {"Name = Arial", "Font.Name = Arial\r\n", ""},
    // Captions keep their spacing; literals become sound Delphi literals.
    {"Caption = \"Form1\"", "Caption = 'Form1'\r\n", ""},
    {"Caption         =   \"A = B\"", "Caption         =   'A = B'\r\n", ""},
    {"Caption = \"Don't\"", "Caption = 'Don''t'\r\n", ""},
    {"Caption = \"Say \"\"Hi\"\"\"", "Caption = 'Say \"Hi\"'\r\n", ""},
    {"Caption = \"&Open\"", "Caption = '&Open'\r\n", ""},
    // Dropped lines: unknown properties, other letter cases, tab indents.
    {"VERSION 5.00", "", ""},
    {"BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}", "", ""},
    {"EndProperty", "", ""},
    {"TabIndex = 0", "", ""},
    {"Weight = 400", "", ""},
    {"LinkTopic = \"Form1\"", "", ""},
    {"StartUpPosition = 3  'Windows Default", "", ""},
    {"Picture = \"Form1.frx\":0000", "", ""},
    {"Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; "
     "\"MSCOMCTL.OCX\"",
     "", ""},
    {"CAPTION = \"x\"", "", ""},
    {"height = 100", "", ""},
    {"begin VB.Label Label1", "", ""},
    {"end", "", ""},
    {"\tHeight = 150", "", ""},
    {"", "", ""},
    // Objects and their fields.
    {"End", "end\r\n\r\n", ""},
    {"Begin VB.Form Form1",
     "\r\nobject Form1: TForm1\r\nAutoScroll = False\r\n", ""},
    {"Begin VB.CommandButton Command1", "\r\nobject Command1: TButton\r\n",
     "Command1 : TButton;\r\n"},
    {"Begin VB.Frame Frame1", "\r\nobject Frame1: TGroupbox\r\n",
     "Frame1 : TGroupbox;\r\n"},
    {"   Begin VB.Label Label1   ", "\r\nobject Label1: TLabel\r\n",
     "Label1 : TLabel;\r\n"},
    {"Begin VB.Label Label1 Extra", "\r\nobject Label1: TLabel\r\n",
     "Label1 : TLabel;\r\n"},
    {"Begin VB.Line Line1", "\r\nobject Line1: \r\n", "Line1 : ;\r\n"},
    {"Begin vb.label Label1", "\r\nobject Label1: \r\n", "Label1 : ;\r\n"},
    {"Begin  VB.Label Label1", "\r\nobject VB.Label: \r\n", "VB.Label : ;\r\n"},
    {"Begin MSComctlLib.ListView lvwItems",
     "\r\nobject lvwItems: TListView\r\n", "lvwItems : TListView;\r\n"},
    // A control array gives one field per Begin line.
    {"Begin VB.OptionButton optSize\r\nEnd\r\n"
     "Begin VB.OptionButton optSize\r\nEnd\r\n",
     "\r\nobject optSize: TRadioButton\r\nend\r\n\r\n"
     "\r\nobject optSize: TRadioButton\r\nend\r\n\r\n",
     "optSize : TRadioButton;\r\noptSize : TRadioButton;\r\n"},
    // LF line ends split like CR LF; a lone CR stays inside the line.
    {"Height = 150\nWidth = 300\n", "Height = 10\r\nWidth = 20\r\n", ""},
    {"Height = 150\rWidth = 300", "Height = 10\r\n", ""},
};

TEST(FormLayoutTest, DescriptionLines) {
  for (const WalkCase& c : kWalkCases) {
    SCOPED_TRACE(c.description);
    RecordingFeedback feedback;
    OutputBuffers buffers;
    std::string error;
    EXPECT_TRUE(
        TranslateFormDescription(c.description, feedback, buffers, &error));
    EXPECT_EQ(buffers.FormText, c.form_text);
    EXPECT_EQ(buffers.UnitText, c.unit_text);
  }
}

TEST(FormLayoutTest, EachLineIsShownBeforeTrimming) {
  RecordingFeedback feedback;
  std::vector<std::string> shown;
  feedback.on_pump = [&] { shown.push_back(feedback.status); };
  OutputBuffers buffers;
  std::string error;
  EXPECT_TRUE(TranslateFormDescription("Begin VB.Form F\r\n   Top = 15  \r\n",
                                       feedback, buffers, &error));
  // The status of a line is set right after its PumpEvents.
  shown.push_back(feedback.status);
  EXPECT_EQ(shown, (std::vector<std::string>{"", "Analyzing..Begin VB.Form F",
                                             "Analyzing..   Top = 15  ",
                                             "Analyzing.."}));
}

TEST(FormLayoutTest, BeginLineWithoutNameFails) {
  for (const char* line : {"Begin VB.Form", "Begin VB.Form ", "Begin"}) {
    SCOPED_TRACE(line);
    RecordingFeedback feedback;
    OutputBuffers buffers;
    std::string error;
    EXPECT_FALSE(TranslateFormDescription(
        std::string("Height = 15\r\n") + line + "\r\nWidth = 15\r\n", feedback,
        buffers, &error));
    EXPECT_EQ(error, "Subscript out of range");
    EXPECT_EQ(buffers.FormText, "Height = 1\r\n");
  }
}

TEST(FormLayoutTest, ControlClassTable) {
  // Every row is found by its own key, and a repeated key would make its
  // later row dead.
  std::set<std::string_view> keys;
  for (const ControlClass& row : ControlClassTable()) {
    EXPECT_TRUE(keys.insert(row.vb_class).second) << row.vb_class;
    EXPECT_EQ(DelphiControlClass(row.vb_class), row.delphi_class);
    EXPECT_FALSE(row.delphi_class.empty()) << row.vb_class;
  }
  // VB 6 names the common-control libraries MSComctlLib and MSComCtl2, VB 5
  // ComctlLib and ComCtl2: a control in both maps to the same class. Only
  // DTPicker is VB 6's alone.
  for (const ControlClass& row : ControlClassTable()) {
    std::string_view name = row.vb_class;
    if (!name.starts_with("MSComctlLib.") && !name.starts_with("MSComCtl2."))
      continue;
    if (name == "MSComCtl2.DTPicker") continue;
    std::string vb5(name.substr(2));
    EXPECT_EQ(DelphiControlClass(vb5), row.delphi_class) << vb5;
  }
  for (const ControlClass& row : ControlClassTable()) {
    if (row.vb_class.starts_with("ComctlLib.") ||
        row.vb_class.starts_with("ComCtl2.")) {
      EXPECT_TRUE(keys.contains("MS" + std::string(row.vb_class)))
          << row.vb_class;
    }
  }
  // A few rows as a form names them; keys match letter for letter.
  struct Row {
    std::string_view vb;
    std::string_view delphi;
  } rows[] = {
      {.vb = "VB.Form", .delphi = "TForm1"},
      {.vb = "VB.TextBox", .delphi = "TMemo"},
      {.vb = "VB.Frame", .delphi = "TGroupbox"},
      {.vb = "VB.PictureBox", .delphi = "TImage"},
      {.vb = "MSComCtl2.DTPicker", .delphi = "TDateTimePicker"},
      {.vb = "VB.Line", .delphi = ""},
      {.vb = "MSWinsockLib.Winsock", .delphi = ""},
      {.vb = "vb.form", .delphi = ""},
      {.vb = "VB.Form ", .delphi = ""},
      {.vb = "", .delphi = ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DelphiControlClass(row.vb), row.delphi) << row.vb;
  }
}

}  // namespace
}  // namespace quorlan
