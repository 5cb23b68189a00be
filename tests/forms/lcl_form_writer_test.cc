#include "forms/lcl_form_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_model.h"

namespace quorlan::forms {
namespace {

FormModel Read(const std::string& text) {
  FormReadResult r = ReadFormDescription(text);
  EXPECT_TRUE(r.ok) << (r.diagnostics.empty() ? "" : r.diagnostics[0].text);
  return r.model;
}

// A form holding `controls` (lines of the description).
std::string FormWith(const std::string& controls) {
  return "VERSION 5.00\nBegin VB.Form F\n   ClientWidth = 3000\n" + controls +
         "End\n";
}

std::string Write(const std::string& description,
                  FormDialect dialect = FormDialect::kLazarus,
                  std::vector<EventBinding> events = {}) {
  FormWriterOptions options;
  options.dialect = dialect;
  options.events = std::move(events);
  return WriteFormFile(Read(description), options).text;
}

TEST(LclFormWriterTest, WritesAWholeLazarusForm) {
  std::string lfm = Write(
      "VERSION 5.00\n"
      "Begin VB.Form frmHello \n"
      "   Caption         =   \"Hello\"\n"
      "   ClientHeight    =   1800\n"
      "   ClientLeft      =   1500\n"
      "   ClientTop       =   1500\n"
      "   ClientWidth     =   3600\n"
      "   StartUpPosition =   0  'Manual\n"
      "   Begin VB.CommandButton cmdSay \n"
      "      Caption         =   \"&Say\"\n"
      "      Height          =   375\n"
      "      Left            =   120\n"
      "      TabIndex        =   0\n"
      "      Top             =   120\n"
      "      Width           =   1215\n"
      "   End\n"
      "   Begin VB.Label lblOut \n"
      "      Caption         =   \"Label1\"\n"
      "      Height          =   255\n"
      "      Left            =   120\n"
      "      TabIndex        =   1\n"
      "      Top             =   720\n"
      "      Width           =   2000\n"
      "   End\n"
      "End\n",
      FormDialect::kLazarus,
      {{.control = "cmdSay", .event = "OnClick", .method = "cmdSayClick"},
       {.control = "Form", .event = "OnCreate", .method = "FormCreate"}});
  EXPECT_EQ(lfm,
            "object frmHello: TfrmHello\n"
            "  Left = 100\n"
            "  Top = 100\n"
            "  Width = 240\n"
            "  Height = 120\n"
            "  ClientWidth = 240\n"
            "  ClientHeight = 120\n"
            "  Caption = 'Hello'\n"
            "  Position = poDesigned\n"
            "  DesignTimePPI = 96\n"
            "  OnCreate = FormCreate\n"
            "  object cmdSay: TButton\n"
            "    Left = 8\n"
            "    Top = 8\n"
            "    Width = 81\n"
            "    Height = 25\n"
            "    TabOrder = 0\n"
            "    Caption = '&Say'\n"
            "    OnClick = cmdSayClick\n"
            "  end\n"
            "  object lblOut: TLabel\n"
            "    Left = 8\n"
            "    Top = 48\n"
            "    Width = 133\n"
            "    Height = 17\n"
            "    Caption = 'Label1'\n"
            "    AutoSize = False\n"
            "  end\n"
            "end\n");
}

bool Has(const std::string& text, const std::string& line) {
  return text.find(line + "\n") != std::string::npos;
}

TEST(LclFormWriterTest, EachDialectGetsItsOwnNames) {
  const std::string form = FormWith(
      "   Caption = \"Gr\xfc\xdf"
      "e 'x' \x80\"\n"  // Windows-1252 bytes
      "   ClientHeight = 1500\n"
      "   Begin VB.CheckBox C\n   End\n");
  struct Case {
    FormDialect dialect;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {.dialect = FormDialect::kLazarus,
       .present = {"  Caption = 'Grüße ''x'' €'", "  DesignTimePPI = 96",
                   "  Width = 200", "  ClientWidth = 200",
                   "    AutoSize = False"},  // TCheckBox fits its text
       .absent = {"  PixelsPerInch = 96"}},
      {.dialect = FormDialect::kDelphi,
       .present = {"  Caption = 'Gr'#252#223'e ''x'' '#8364",
                   "  PixelsPerInch = 96", "  ClientWidth = 200"},
       .absent = {"  DesignTimePPI = 96", "  Width = 200",
                  "    AutoSize = False"}},  // not published by the VCL
  };
  for (const Case& c : cases) {
    std::string text = Write(form, c.dialect);
    for (const std::string& line : c.present) {
      EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    }
    for (const std::string& line : c.absent) {
      EXPECT_FALSE(Has(text, line)) << line << "\n" << text;
    }
  }
}

TEST(LclFormWriterTest, MapsVbColours) {
  struct Case {
    int64_t vb;
    const char* pascal;
  };
  const Case cases[] = {
      {.vb = -2147483633, .pascal = "clBtnFace"},  // &H8000000F&
      {.vb = -2147483643, .pascal = "clWindow"},
      {.vb = -2147483640, .pascal = "clWindowText"},
      {.vb = -2147483624, .pascal = "clInfoBk"},
      {.vb = -2147483617, .pascal = ""},  // past the last system colour
      {.vb = 0, .pascal = "$00000000"},
      {.vb = 0xFF, .pascal = "$000000FF"},  // red: VB's &HBBGGRR order too
      {.vb = 0xC00000, .pascal = "$00C00000"},
      {.vb = 0x1000000, .pascal = ""},
      {.vb = -5, .pascal = ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PascalColor(c.vb), c.pascal) << c.vb;
  }
}

TEST(LclFormWriterTest, MapsControlClasses) {
  struct Case {
    const char* description;
    const char* pascal;
  };
  const Case cases[] = {
      {"Begin VB.CommandButton X\nEnd\n", "TButton"},
      {"Begin VB.Label X\nEnd\n", "TLabel"},
      {"Begin VB.TextBox X\nEnd\n", "TEdit"},
      {"Begin VB.TextBox X\nMultiLine = -1 'True\nEnd\n", "TMemo"},
      {"Begin VB.CheckBox X\nEnd\n", "TCheckBox"},
      {"Begin VB.OptionButton X\nEnd\n", "TRadioButton"},
      {"Begin VB.Frame X\nEnd\n", "TGroupBox"},
      {"Begin VB.ListBox X\nEnd\n", "TListBox"},
      {"Begin VB.ComboBox X\nEnd\n", "TComboBox"},
      {"Begin VB.Timer X\nEnd\n", "TTimer"},
      {"Begin VB.Image X\nEnd\n", "TImage"},
      // VBForms' canvas, a container too
      {"Begin VB.PictureBox X\nEnd\n", "TVBPictureBox"},
      {"Begin VB.PictureBox X\nBegin VB.Label Y\nEnd\nEnd\n", "TVBPictureBox"},
      {"Begin VB.HScrollBar X\nEnd\n", "TScrollBar"},
      {"Begin VB.VScrollBar X\nEnd\n", "TScrollBar"},
      {"Begin VB.Shape X\nEnd\n", "TVBShape"},
      {"Begin VB.Line X\nX1 = 0\nX2 = 900\nY1 = 60\nY2 = 60\nEnd\n", "TVBLine"},
      {"Begin VB.Line X\nX1 = 0\nX2 = 900\nY1 = 0\nY2 = 60\nEnd\n", "TVBLine"},
      {"Begin VB.Menu X\nEnd\n", "TMenuItem"},
      {"Begin VB.DriveListBox X\nEnd\n", "TVBDriveListBox"},
      {"Begin MSComctlLib.TreeView X\nEnd\n", "TTreeView"},
      {"Begin MSCommLib.MSComm X\nEnd\n", "TPanel"},
  };
  for (const Case& c : cases) {
    FormModel m = Read(FormWith(c.description));
    ASSERT_EQ(m.form.children.size(), 1u) << c.description;
    EXPECT_EQ(PascalControlClass(m.form.children[0], FormDialect::kLazarus),
              c.pascal)
        << c.description;
  }
}

TEST(LclFormWriterTest, CarriesPropertiesOver) {
  struct Case {
    const char* name;
    const char* controls;
    std::vector<std::string> lines;  // each must appear, indented
  };
  const Case cases[] = {
      {.name = "checked and grayed check boxes",
       .controls = "Begin VB.CheckBox A\nValue = 1\nEnd\n"
                   "Begin VB.CheckBox B\nValue = 2\nEnd\n",
       .lines = {"    Checked = True", "    State = cbGrayed"}},
      {.name = "option button",
       .controls = "Begin VB.OptionButton A\nValue = -1 'True\nEnd\n",
       .lines = {"    Checked = True"}},
      {.name = "a timer's Interval defaults to 0 in VB",
       .controls = "Begin VB.Timer T\nEnabled = 0 'False\nEnd\n",
       .lines = {"    Interval = 0", "    Enabled = False"}},
      {.name = "a scroll bar's Max defaults to 32767 in VB",
       .controls = "Begin VB.VScrollBar S\nValue = 5\nEnd\n",
       .lines = {"    Kind = sbVertical", "    Max = 32767",
                 "    Position = 5"}},
      {.name = "text boxes",
       .controls = "Begin VB.TextBox A\nText = \"x\"\nLocked = -1\n"
                   "PasswordChar = \"*\"\nEnd\n"
                   "Begin VB.TextBox B\nMultiLine = -1\nScrollBars = 2\n"
                   "Text = \"y\"\nEnd\n",
       .lines = {"    Text = 'x'", "    ReadOnly = True",
                 "    PasswordChar = '*'", "    Lines.Strings = (",
                 "      'y')", "    ScrollBars = ssVertical"}},
      {.name = "combo box style and hidden control",
       .controls = "Begin VB.ComboBox C\nStyle = 2\nVisible = 0\nEnd\n",
       .lines = {"    Style = csDropDownList", "    Visible = False"}},
      {.name = "font and colours",
       .controls = "Begin VB.Label L\nBackColor = &H0000FF00&\n"
                   "ForeColor = &H000000FF&\nBeginProperty Font\n"
                   "Name = \"Arial\"\nSize = 12\nWeight = 700\nItalic = -1\n"
                   "EndProperty\nEnd\n",
       .lines = {"    Color = $0000FF00", "    Font.Color = $000000FF",
                 "    Font.Height = -16", "    Font.Name = 'Arial'",
                 "    Font.Style = [fsBold, fsItalic]",
                 "    ParentFont = False"}},
      // A form file holds every position in twips, whatever the ScaleMode
      // of the form or container: code sees that scale only at run time.
      {.name = "inside a pixel-scaled PictureBox, positions are twips",
       .controls = "Begin VB.PictureBox P\nScaleMode = 3\nScaleWidth = 98\n"
                   "Left = 150\nWidth = 1500\nBegin VB.CommandButton B\n"
                   "Left = 150\nTop = 300\nWidth = 450\nEnd\nEnd\n",
       .lines = {"    Left = 10", "      Left = 10", "      Top = 20",
                 "      Width = 30"}},
      {.name = "inside a Frame, positions are twips",
       .controls = "Begin VB.Frame Fr\nBegin VB.CommandButton B\n"
                   "Left = 150\nEnd\nEnd\n",
       .lines = {"      Left = 10"}},
      {.name = "a form in points holds its controls in twips",
       .controls = "ScaleMode = 2\nBegin VB.Label L\nLeft = 600\nEnd\n",
       .lines = {"    Left = 40"}},
      {.name = "a user scale too: a frame as wide as the form stays so",
       .controls = "ScaleMode = 0\nScaleWidth = 10\nScaleHeight = 10\n"
                   "ScaleLeft = -5\nBegin VB.Frame Fr\nLeft = 0\n"
                   "Width = 3000\nEnd\n",
       .lines = {"    Left = 0", "    Width = 200"}},
      {.name = "a Line's ends on a pixel form are twips",
       .controls = "ScaleMode = 3\nBegin VB.Line Ln\nX1 = 150\nX2 = 1650\n"
                   "Y1 = 300\nY2 = 300\nEnd\n",
       .lines = {"    X1 = 10", "    Y1 = 20", "    X2 = 110", "    Y2 = 20"}},
      // The drawing properties VBForms' classes publish, where they are
      // not VB's defaults.
      {.name = "a canvas: AutoRedraw, a user scale, the pen and the fill",
       .controls = "Begin VB.PictureBox P\nAutoRedraw = -1\nScaleMode = 0\n"
                   "ScaleLeft = -5\nScaleTop = 10\nScaleWidth = 10\n"
                   "ScaleHeight = -2.5\nDrawWidth = 3\nFillStyle = 0\n"
                   "FillColor = &H000000FF&\nFontTransparent = 0\nEnd\n",
       .lines = {"    AutoRedraw = True", "    ScaleMode = 0",
                 "    ScaleLeft = -5", "    ScaleTop = 10",
                 "    ScaleWidth = 10", "    ScaleHeight = -2.5",
                 "    DrawWidth = 3", "    FillStyle = 0",
                 "    FillColor = $000000FF", "    FontTransparent = False"}},
      {.name = "a form's canvas",
       .controls = "AutoRedraw = -1\nDrawStyle = 2\nDrawMode = 7\n",
       .lines = {"  AutoRedraw = True", "  DrawStyle = 2", "  DrawMode = 7"}},
      {.name = "a Shape as VB numbers it",
       .controls = "Begin VB.Shape S\nShape = 3\nFillStyle = 6\n"
                   "BackStyle = 1\nBorderWidth = 2\nBorderColor = &H00FF0000&\n"
                   "End\n",
       .lines = {"    VBShape = 3", "    FillStyle = 6", "    BackStyle = 1",
                 "    BorderWidth = 2", "    BorderColor = $00FF0000"}},
      {.name = "a diagonal Line with its pen",
       .controls = "Begin VB.Line Ln\nX1 = 0\nX2 = 150\nY1 = 300\nY2 = 0\n"
                   "BorderWidth = 4\nBorderStyle = 3\nEnd\n",
       .lines = {"  object Ln: TVBLine", "    X2 = 10", "    Y1 = 20",
                 "    BorderWidth = 4", "    BorderStyle = 3"}},
      {.name = "a dialog without its buttons",
       .controls = "BorderStyle = 3\nMaxButton = 0\nMinButton = 0\n"
                   "StartUpPosition = 2\n",
       .lines = {"  BorderStyle = bsDialog", "  BorderIcons = [biSystemMenu]",
                 "  Position = poScreenCenter"}},
      {.name = "Windows Default position",
       .controls = "StartUpPosition = 3\n",
       .lines = {"  Position = poDefaultPosOnly"}},
      {.name = "MinButton defaults to True on a fixed form too",
       .controls = "BorderStyle = 1\nMaxButton = 0\n",
       .lines = {"  BorderStyle = bsSingle",
                 "  BorderIcons = [biSystemMenu, biMinimize]"}},
      {.name = "menus",
       .controls = "Begin VB.Menu mnuFile\nCaption = \"&File\"\n"
                   "Begin VB.Menu mnuSave\nCaption = \"&Save\"\n"
                   "Shortcut = ^S\nEnd\nBegin VB.Menu mnuSep\n"
                   "Caption = \"-\"\nEnd\nEnd\n",
       .lines = {"  Menu = MainMenu1", "  object MainMenu1: TMainMenu",
                 "    object mnuFile: TMenuItem",
                 "      object mnuSave: TMenuItem", "        ShortCut = 16467",
                 "        Caption = '-'"}},
  };
  for (const Case& c : cases) {
    std::string text = Write(FormWith(c.controls));
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(Has(text, line)) << c.name << ": " << line << "\n" << text;
    }
  }
}

TEST(LclFormWriterTest, ButtonColourWithoutParentColor) {
  // The LCL's TButton publishes Color but not ParentColor: a form file
  // naming it does not load (error 380 at start).
  std::string text =
      Write(FormWith("Begin VB.CommandButton B\nBackColor = &H000000FF&\nEnd\n"
                     "Begin VB.CheckBox C\nBackColor = &H000000FF&\nEnd\n"));
  EXPECT_TRUE(Has(text, "    Color = $000000FF")) << text;
  size_t button = text.find("object B: TButton");
  size_t check = text.find("object C: TCheckBox");
  ASSERT_NE(button, std::string::npos);
  ASSERT_NE(check, std::string::npos);
  std::string button_part = text.substr(button, check - button);
  EXPECT_EQ(button_part.find("ParentColor"), std::string::npos) << text;
  EXPECT_NE(text.find("ParentColor = False", check), std::string::npos) << text;
}

TEST(LclFormWriterTest, ControlArraysShareTheirHandler) {
  std::string text = Write(
      FormWith("Begin VB.CommandButton cmd\nIndex = 0\nEnd\n"
               "Begin VB.CommandButton cmd\nIndex = 1\nEnd\n"
               "Begin VB.CommandButton other\nEnd\n"),
      FormDialect::kLazarus,
      {{.control = "cmd", .event = "OnClick", .method = "cmdClick"},
       {.control = "cmd_1", .event = "OnEnter", .method = "cmdGotFocus"}});
  EXPECT_EQ(text,
            "object F: TF\n"
            "  Left = 0\n"
            "  Top = 0\n"
            "  Width = 200\n"
            "  Height = 240\n"
            "  ClientWidth = 200\n"
            "  ClientHeight = 240\n"
            "  Position = poDesigned\n"
            "  DesignTimePPI = 96\n"
            "  object cmd_0: TButton\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 0\n"
            "    Height = 0\n"
            "    Tag = 0\n"
            "    OnClick = cmdClick\n"
            "  end\n"
            "  object cmd_1: TButton\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 0\n"
            "    Height = 0\n"
            "    Tag = 1\n"
            "    OnClick = cmdClick\n"
            "    OnEnter = cmdGotFocus\n"
            "  end\n"
            "  object other: TButton\n"
            "    Left = 0\n"
            "    Top = 0\n"
            "    Width = 0\n"
            "    Height = 0\n"
            "  end\n"
            "end\n");
}

TEST(LclFormWriterTest, TabOrderCountsWithinEachParent) {
  // VB numbers TabIndex over the whole form, labels included; TabOrder
  // counts the windowed controls of one parent.
  std::string text =
      Write(FormWith("Begin VB.TextBox A\nTabIndex = 7\nEnd\n"
                     "Begin VB.Label L\nTabIndex = 0\nEnd\n"
                     "Begin VB.Frame Fr\nTabIndex = 2\n"
                     "Begin VB.CommandButton B\nTabIndex = 3\nEnd\nEnd\n"));
  // The lines of one object up to its first child or its end.
  auto own_lines = [&](const std::string& name) {
    size_t begin = text.find("object " + name + ":");
    size_t next = text.find("object ", begin + 1);
    size_t end = text.find("end\n", begin);
    return text.substr(begin, std::min(next, end) - begin);
  };
  EXPECT_NE(own_lines("A").find("TabOrder = 1"), std::string::npos) << text;
  EXPECT_NE(own_lines("Fr").find("TabOrder = 0"), std::string::npos) << text;
  EXPECT_NE(own_lines("B").find("TabOrder = 0"), std::string::npos) << text;
  EXPECT_EQ(own_lines("L").find("TabOrder"), std::string::npos) << text;
}

TEST(LclFormWriterTest, ListItemsComeFromTheFrx) {
  FormModel m = Read(FormWith(
      "Begin VB.ListBox L\nList = \"F.frx\":0002\nItemData = \"F.frx\":0000\n"
      "End\n"));
  // ItemData with no items, then 2 items: "ab" and "\xe9" (Windows-1252),
  // after VB's word for the width of its buffer.
  const std::string frx("\0\0\2\0\3\0\2\0ab\1\0\xe9", 13);
  FormWriterOptions options;
  options.frx = frx;
  FormFile file = WriteFormFile(m, options);
  EXPECT_TRUE(Has(file.text, "    Items.Strings = (")) << file.text;
  EXPECT_TRUE(Has(file.text, "      'ab'")) << file.text;
  EXPECT_TRUE(Has(file.text, "      '\xc3\xa9')")) << file.text;
  EXPECT_TRUE(file.diagnostics.empty());

  options.frx = std::string_view(frx).substr(0, 11);  // cut inside an item
  file = WriteFormFile(m, options);
  EXPECT_EQ(file.text.find("Items.Strings"), std::string::npos);
  ASSERT_EQ(file.diagnostics.size(), 1u);
  EXPECT_NE(file.diagnostics[0].text.find(
                "L.List: F.frx at 0x2: item 2 of 2 at 0xA runs past the end of the file (11 bytes)"),
            std::string::npos)
      << file.diagnostics[0].text;
}

TEST(LclFormWriterTest, WarnsAboutWhatIsNotCarriedOver) {
  FormModel m = Read(
      "Begin VB.Form F\n"                                   // 1
      "  Icon = \"F.frx\":0000\n"                           // 2
      "  Begin VB.Image I\n"                                // 3
      "    Picture = \"F.frx\":0010\n"                      // 4
      "  End\n"                                             // 5
      "  Begin VB.Line Ln\n"                                // 6
      "    X1 = 0\n    X2 = 10\n    Y1 = 0\n    Y2 = 10\n"  // 7-10
      "  End\n"                                             // 11
      "  Begin Threed.SSPanel P\n"                          // 12
      "  End\n"                                             // 13
      "  Begin VB.ListBox Lb\n"                             // 14
      "    List = \"F.frx\":0020\n"                         // 15
      "  End\n"                                             // 16
      "End\n");
  FormWriterOptions options;
  options.events = {{.control = "Nothing", .event = "OnClick", .method = "X"}};
  FormFile file = WriteFormFile(m, options);
  struct Expected {
    int line;
    const char* words;
  };
  const Expected expected[] = {
      {.line = 2, .words = "F.Icon: data in F.frx not carried over"},
      {.line = 4, .words = "I.Picture: data in F.frx not carried over"},
      {.line = 12, .words = "Threed.SSPanel has no counterpart"},
      {.line = 15, .words = "Lb.List: data in F.frx not carried over"},
      {.line = 0, .words = "event OnClick of 'Nothing' not bound"},
  };
  ASSERT_EQ(file.diagnostics.size(), std::size(expected)) << file.text;
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(file.diagnostics[i].severity, Severity::kWarning);
    EXPECT_EQ(file.diagnostics[i].line, expected[i].line);
    EXPECT_NE(file.diagnostics[i].text.find(expected[i].words),
              std::string::npos)
        << file.diagnostics[i].text;
  }
  EXPECT_NE(file.text.find("object Ln: TVBLine"), std::string::npos);
}

TEST(LclFormWriterTest, ListsComponentsAndTheirUnits) {
  FormModel m = Read(FormWith(
      "Begin VB.Frame Fr\nBegin VB.OptionButton O\nIndex = 3\nEnd\nEnd\n"
      "Begin VB.Timer MainMenu1\nEnd\n"
      "Begin VB.Menu mnuA\nBegin VB.Menu mnuB\nEnd\nEnd\n"));
  std::vector<std::string> got;
  for (const FormComponent& c : FormComponents(m, FormDialect::kLazarus)) {
    got.push_back(c.name + ": " + c.pascal_class);
  }
  // MainMenu1 is taken by the timer, so the menu bar is MainMenu2.
  EXPECT_EQ(got,
            (std::vector<std::string>{
                "Fr: TGroupBox", "O_3: TRadioButton", "MainMenu1: TTimer",
                "MainMenu2: TMainMenu", "mnuA: TMenuItem", "mnuB: TMenuItem"}));
  EXPECT_EQ(FormControlUnits(m, FormDialect::kLazarus),
            (std::vector<std::string>{"StdCtrls", "ExtCtrls", "Menus"}));
  EXPECT_NE(Write(FormWith("Begin VB.Timer MainMenu1\nEnd\n"
                           "Begin VB.Menu mnuA\nEnd\n"))
                .find("  Menu = MainMenu2\n"),
            std::string::npos);
}

}  // namespace
}  // namespace quorlan::forms
