#include "forms/form_model.h"

#include <gtest/gtest.h>

#include <string>

namespace quorlan::forms {
namespace {

using Kind = PropertyValue::Kind;

struct ValueCase {
  const char* text;
  Kind kind;
  const char* value_text;
  double number = 0;
  std::optional<int64_t> integer = std::nullopt;
  uint32_t frx_offset = 0;
};

TEST(PropertyValueTest, ClassifiesTheValuesVbWrites) {
  const ValueCase cases[] = {
      {.text = "\"Hello\"", .kind = Kind::kString, .value_text = "Hello"},
      {.text = "\"say \"\"hi\"\"\"",
       .kind = Kind::kString,
       .value_text = "say \"hi\""},
      // An apostrophe inside a string is not a comment.
      {.text = "\"Orders - don't close\"  'x",
       .kind = Kind::kString,
       .value_text = "Orders - don't close"},
      {.text = "\"\"", .kind = Kind::kString, .value_text = ""},
      {.text = "3195",
       .kind = Kind::kNumber,
       .value_text = "3195",
       .number = 3195,
       .integer = 3195},
      {.text = "-1  'True",
       .kind = Kind::kNumber,
       .value_text = "-1",
       .number = -1,
       .integer = -1},
      {.text = "8.25",
       .kind = Kind::kNumber,
       .value_text = "8.25",
       .number = 8.25},
      {.text = "1E+3",
       .kind = Kind::kNumber,
       .value_text = "1E+3",
       .number = 1000},
      // &H...& is a Long: the top bit makes it negative, as VB holds it,
      // so it equals the same colour written in decimal.
      {.text = "&H8000000F&",
       .kind = Kind::kNumber,
       .value_text = "&H8000000F&",
       .number = -2147483633,
       .integer = -2147483633},
      {.text = "-2147483633",
       .kind = Kind::kNumber,
       .value_text = "-2147483633",
       .number = -2147483633,
       .integer = -2147483633},
      {.text = "&H00FF8000&",
       .kind = Kind::kNumber,
       .value_text = "&H00FF8000&",
       .number = 0xFF8000,
       .integer = 0xFF8000},
      // Without the &, a 16-bit literal is an Integer.
      {.text = "&HFFFF",
       .kind = Kind::kNumber,
       .value_text = "&HFFFF",
       .number = -1,
       .integer = -1},
      {.text = "&O17",
       .kind = Kind::kNumber,
       .value_text = "&O17",
       .number = 15,
       .integer = 15},
      {.text = "\"frmMain.frx\":0000",
       .kind = Kind::kFrxReference,
       .value_text = "frmMain.frx"},
      {.text = "\"Form1.frx\":01A4",
       .kind = Kind::kFrxReference,
       .value_text = "Form1.frx",
       .frx_offset = 0x1A4},
      {.text = "^S", .kind = Kind::kOther, .value_text = "^S"},
      {.text = "&HGG", .kind = Kind::kOther, .value_text = "&HGG"},
      {.text = "&H123456789&",
       .kind = Kind::kOther,
       .value_text = "&H123456789&"},
      {.text = "1e999", .kind = Kind::kOther, .value_text = "1e999"},
      {.text = "-", .kind = Kind::kOther, .value_text = "-"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<PropertyValue> v = ParsePropertyValue(c.text);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->kind, c.kind);
    EXPECT_EQ(v->text, c.value_text);
    EXPECT_EQ(v->number, c.number);
    EXPECT_EQ(v->integer, c.integer);
    EXPECT_EQ(v->frx_offset, c.frx_offset);
  }
  EXPECT_FALSE(ParsePropertyValue("\"not closed").has_value());
  EXPECT_FALSE(ParsePropertyValue("\"ends in a doubled quote\"\"").has_value());
}

constexpr char kForm[] =
    "VERSION 5.00\r\n"
    "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; "
    "\"MSCOMCTL.OCX\"\r\n"
    "Begin VB.Form frmMain \r\n"
    "   Caption         =   \"Main\"\r\n"
    "   ClientHeight    =   3195\r\n"
    "   BeginProperty Font \r\n"
    "      Name            =   \"MS Sans Serif\"\r\n"
    "      Size            =   8.25\r\n"
    "   EndProperty\r\n"
    "   Begin VB.Frame Frame1 \r\n"
    "      Caption         =   \"Options\"\r\n"
    "      Begin VB.OptionButton Option1 \r\n"
    "         Caption         =   \"B\"\r\n"
    "         Index           =   1\r\n"
    "      End\r\n"
    "      Begin VB.OptionButton Option1 \r\n"
    "         Index           =   0\r\n"
    "      End\r\n"
    "   End\r\n"
    "   Begin MSComctlLib.ListView lvw \r\n"
    "      BeginProperty ColumnHeader(1) "
    "{BDD1F052-858B-11D1-B16A-00C0F0283628} \r\n"
    "         Text            =   \"Item\"\r\n"
    "      EndProperty\r\n"
    "   End\r\n"
    "   Begin VB.Menu mnuFile \r\n"
    "      Caption         =   \"&File\"\r\n"
    "      Begin VB.Menu mnuExit \r\n"
    "         Caption         =   \"E&xit\"\r\n"
    "      End\r\n"
    "   End\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmMain\"\r\n"
    "Private Sub Form_Load()\r\n"
    "End Sub\r\n";

TEST(ReadFormDescriptionTest, ReadsTheTreeOfAForm) {
  FormReadResult r = ReadFormDescription(kForm);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.diagnostics.empty());
  const FormModel& m = r.model;
  EXPECT_EQ(m.version, "5.00");
  ASSERT_EQ(m.objects.size(), 1u);
  EXPECT_EQ(m.objects[0],
            "\"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; "
            "\"MSCOMCTL.OCX\"");
  EXPECT_EQ(m.form.library, "VB");
  EXPECT_EQ(m.form.class_name, "Form");
  EXPECT_EQ(m.form.name, "frmMain");
  EXPECT_EQ(m.form.line, 3);
  EXPECT_EQ(m.code_line, 32);  // the Attribute line
  EXPECT_EQ(m.form.Integer("clientheight", 0), 3195);
  ASSERT_NE(m.form.Find("Font.Name"), nullptr);
  EXPECT_EQ(m.form.Find("Font.Name")->value.text, "MS Sans Serif");
  EXPECT_EQ(m.form.Number("Font.Size", 0), 8.25);
  EXPECT_EQ(m.form.Find("Name"), nullptr);  // only inside the Font group

  ASSERT_EQ(m.form.children.size(), 3u);
  const Control& frame = m.form.children[0];
  EXPECT_EQ(frame.class_name, "Frame");
  ASSERT_EQ(frame.children.size(), 2u);
  EXPECT_EQ(frame.children[0].name, "Option1");
  EXPECT_EQ(frame.children[0].index, 1);
  EXPECT_EQ(ComponentName(frame.children[0]), "Option1_1");
  EXPECT_EQ(frame.children[1].index, 0);
  EXPECT_EQ(frame.children[1].line, 16);
  EXPECT_EQ(ComponentName(frame), "Frame1");

  const Control& list_view = m.form.children[1];
  EXPECT_EQ(list_view.library, "MSComctlLib");
  EXPECT_EQ(list_view.class_name, "ListView");
  ASSERT_NE(list_view.Find("ColumnHeader(1).Text"), nullptr);

  const Control& menu = m.form.children[2];
  EXPECT_EQ(menu.class_name, "Menu");
  ASSERT_EQ(menu.children.size(), 1u);
  EXPECT_EQ(menu.children[0].Find("Caption")->value.text, "E&xit");
}

struct ErrorCase {
  const char* name;
  std::string text;
  int line;           // of the first error
  const char* words;  // in its text
};

TEST(ReadFormDescriptionTest, ReportsFaultsWithTheirLines) {
  const ErrorCase cases[] = {
      {.name = "empty", .text = "", .line = 0, .words = "no form block"},
      {.name = "code only",
       .text = "Attribute VB_Name = \"Module1\"\nSub Main()\n",
       .line = 0,
       .words = "no form block"},
      {.name = "unclosed form",
       .text = "VERSION 5.00\nBegin VB.Form F\n  Begin VB.Label L\n",
       .line = 3,
       .words = "'End' missing"},
      {.name = "unclosed group",
       .text = "Begin VB.Form F\n BeginProperty Font\n",
       .line = 2,
       .words = "'EndProperty' missing"},
      {.name = "no equals sign",
       .text = "Begin VB.Form F\n Caption \"x\"\nEnd\n",
       .line = 2,
       .words = "expected 'Name = value'"},
      {.name = "unclosed string",
       .text = "Begin VB.Form F\n Caption = \"x\nEnd\n",
       .line = 2,
       .words = "string not closed"},
      {.name = "bad name",
       .text = "Begin VB.Form F\n Cap tion = 1\nEnd\n",
       .line = 2,
       .words = "not a property name"},
      {.name = "begin without name",
       .text = "Begin VB.Form F\n Begin VB.Label\n End\nEnd\n",
       .line = 2,
       .words = "needs a class and a name"},
      {.name = "EndProperty closing a Begin",
       .text = "Begin VB.Form F\n Begin VB.Label L\n EndProperty\nEnd\n",
       .line = 3,
       .words = "closes the block opened at line 2"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    FormReadResult r = ReadFormDescription(c.text);
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.diagnostics.empty());
    EXPECT_EQ(r.diagnostics[0].severity, Severity::kError);
    EXPECT_EQ(r.diagnostics[0].line, c.line);
    EXPECT_NE(r.diagnostics[0].text.find(c.words), std::string::npos)
        << r.diagnostics[0].text;
  }
}

TEST(ReadFormDescriptionTest, RecoversAtTheNextLine) {
  FormReadResult r = ReadFormDescription(
      "Begin VB.Form F\n"
      "  garbage here\n"
      "  Begin VB.CommandButton C\n"
      "    Caption = \"broken\n"
      "    Left = 120\n"
      "  End\n"
      "End\n");
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.diagnostics.size(), 2u);
  EXPECT_EQ(r.diagnostics[1].line, 4);
  ASSERT_EQ(r.model.form.children.size(), 1u);
  EXPECT_EQ(r.model.form.children[0].Integer("Left", 0), 120);
  EXPECT_EQ(r.model.code_line, 8);
}

TEST(ReadFormDescriptionTest, BoundsNestingAndSurvivesHostileText) {
  std::string deep = "Begin VB.Form F\n";
  for (int i = 0; i < 100000; ++i) deep += "Begin VB.Frame X\n";
  FormReadResult r = ReadFormDescription(deep, {.max_depth = 16});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.diagnostics[0].text.find("nested deeper"), std::string::npos)
      << r.diagnostics[0].text;
  int depth = 0;
  for (const Control* c = &r.model.form; !c->children.empty();
       c = &c->children[0]) {
    ++depth;
  }
  EXPECT_LT(depth, 16);

  const std::string hostile[] = {
      std::string("Begin VB.Form F\n\0\0=\"\n", 22),
      "Begin\nEnd\nEnd\nEndProperty\n",
      "Begin VB.Form F\nEndProperty\nEnd\nBegin VB.Form G\n",
      "Begin VB.Form F\r\rCaption = \"x\"\r\rEnd",
      std::string(5000, '"'),
      "Begin VB.Form F\n" + std::string(100000, '=') + "\nEnd\n",
  };
  for (const std::string& text : hostile) {
    ReadFormDescription(text);  // must return, whatever it reports
  }
}

}  // namespace
}  // namespace quorlan::forms
