#include "driver/form_convert.h"

#include <gtest/gtest.h>

#include "driver/project_convert.h"
#include "runtime/string_functions.h"
#include "testing/memory_file_system.h"
#include "tests/conversion_test_base.h"

namespace quorlan {
namespace {

constexpr char kUses[] =
    "uses  Windows, Messages, SysUtils, Variants, Classes, Graphics, "
    "Controls, Forms,  Dialogs, StdCtrls;\r\n";

// The worked example: a form with one button, indented as VB writes it.
constexpr char kExampleForm[] =
    "VERSION 5.00\r\n"
    "Begin VB.Form Form1\r\n"
    "   Caption = \"Form1\"\r\n"
    "   ClientHeight = 3195\r\n"
    "   ClientLeft = 60\r\n"
    "   ClientTop = 345\r\n"
    "   ClientWidth = 4680\r\n"
    "   LinkTopic = \"Form1\"\r\n"
    "   StartUpPosition = 3 'Windows Default\r\n"
    "   Begin VB.CommandButton Command1\r\n"
    "      Caption = \"Command1\"\r\n"
    "      BeginProperty Font\r\n"
    "         Name = \"Verdana\"\r\n"
    "         Size = 8.25\r\n"
    "         Charset = 162\r\n"
    "         Weight = 400\r\n"
    "      EndProperty\r\n"
    "      Height = 495\r\n"
    "      Left = 1680\r\n"
    "      TabIndex = 0\r\n"
    "      Top = 1320\r\n"
    "      Width = 1215\r\n"
    "   End\r\n"
    "End\r\n"
    "Attribute VB_Name = \"Form1\"\r\n";

constexpr char kExampleDfm[] =
    "\r\n"
    "object Form1: TForm1\r\n"
    "AutoScroll = False\r\n"
    "Caption = 'Form1'\r\n"
    "Height = 238\r\n"
    "Left = 4\r\n"
    "Top = 23\r\n"
    "Width = 337\r\n"
    "\r\n"
    "object Command1: TButton\r\n"
    "Caption = 'Command1'\r\n"
    "Font.Name = 'Verdana'\r\n"
    "Font.Size = 8\r\n"
    "Font.Charset =DEFAULT_CHARSET\r\n"
    "Height = 33\r\n"
    "Left = 112\r\n"
    "Top = 88\r\n"
    "Width = 81\r\n"
    "end\r\n"
    "\r\n"
    "end\r\n"
    "\r\n"
    "\r\n";

// A form that converts without messages.
std::string TinyForm() {
  return "Begin VB.Form F\r\nEnd\r\nAttribute VB_Name = \"F\"\r\n";
}

// The class tail of the form at `index`, "implementation" included.
std::string ClassTail(int index) {
  std::string n = std::to_string(index);
  return "private\r\n{ Private declarations }\r\npublic\r\n"
         "{ Public declarations }\r\nend;\r\nvar\r\nForm" +
         n + ":TForm" + n + ";\r\nimplementation\r\n";
}

std::string Declarations() {
  std::string text;
  for (std::string_view line : StringFunctionDeclarations()) {
    text.append(line).append("\r\n");
  }
  return text;
}

class FormConvertTest : public ConversionTestBase {};

TEST_F(FormConvertTest, WorkedExample) {
  fs_.AddFile("/w/P.vbp", "Form=Form1.frm\r\n");
  fs_.AddFile("/w/Form1.frm", kExampleForm);
  EXPECT_FALSE(Convert("/w/P.vbp"));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
  EXPECT_EQ(File("/w/Form1.dfm"), kExampleDfm);
  EXPECT_EQ(File("/w/Form1.pas"), std::string("unit Form1;\r\ninterface\r\n") +
                                      kUses +
                                      "type\r\nTForm1 = Class(TForm)\r\n"
                                      "Command1 : TButton;\r\n" +
                                      ClassTail(1) +
                                      "{$R *.dfm}\r\n"
                                      "\r\n"
                                      "\r\n"
                                      "end.\r\n"
                                      "\r\n");
  EXPECT_EQ(feedback_.log[4], "Form1.frm: 1 lines converted.");

  // The same form with LF line ends converts to the same bytes.
  std::string lf_form = kExampleForm;
  std::erase(lf_form, '\r');
  fs_.AddFile("/lf/P.vbp", "Form=Form1.frm\n");
  fs_.AddFile("/lf/Form1.frm", lf_form);
  EXPECT_FALSE(Convert("/lf/P.vbp"));
  EXPECT_EQ(File("/lf/Form1.dfm"), File("/w/Form1.dfm"));
  EXPECT_EQ(File("/lf/Form1.pas"), File("/w/Form1.pas"));
}

TEST_F(FormConvertTest, StringFunctionsOptionAndFormIndex) {
  fs_.AddFile("/w/P.vbp", "Form=A.frm\r\nForm=B.frm\r\n");
  fs_.AddFile("/w/A.frm", TinyForm());
  fs_.AddFile("/w/B.frm", TinyForm());
  const std::string code = "\r\n\r\nend.\r\n\r\n";

  EXPECT_FALSE(Convert("/w/P.vbp"));
  // Every form unit declares TForm1; the variable follows the position.
  EXPECT_EQ(File("/w/B.pas"), std::string("unit B;\r\ninterface\r\n") + kUses +
                                  "type\r\nTForm1 = Class(TForm)\r\n" +
                                  ClassTail(2) + "{$R *.dfm}\r\n" + code);

  feedback_.string_functions = true;
  EXPECT_FALSE(Convert("/w/P.vbp"));
  EXPECT_EQ(File("/w/B.pas"),
            std::string("unit B;\r\ninterface\r\n") + kUses + Declarations() +
                "type\r\nTForm1 = Class(TForm)\r\n" + ClassTail(2) +
                std::string(StringFunctionsText()) + "\r\n{$R *.dfm}\r\n" +
                code);

  // The option is read for the head and again after the walk.
  feedback_.string_functions = false;
  feedback_.on_pump = [this] { feedback_.string_functions = true; };
  EXPECT_FALSE(Convert("/w/P.vbp"));
  EXPECT_EQ(File("/w/A.pas"), std::string("unit A;\r\ninterface\r\n") + kUses +
                                  "type\r\nTForm1 = Class(TForm)\r\n" +
                                  ClassTail(1) +
                                  std::string(StringFunctionsText()) +
                                  "\r\n{$R *.dfm}\r\n" + code);
  // Module units never receive them.
  fs_.AddFile("/m/P.vbp", "Module=M; M.bas\r\n");
  fs_.AddFile("/m/M.bas", "");
  EXPECT_FALSE(Convert("/m/P.vbp"));
  EXPECT_EQ(File("/m/M.pas"), std::string("unit M;\r\ninterface\r\n") + kUses +
                                  "type\r\nend.\r\n\r\n");
}

TEST_F(FormConvertTest, FormWithoutAttributeWritesNothing) {
  fs_.AddFile("/w/P.vbp", "Form=NoCode.frm\r\nForm=Next.frm\r\n");
  fs_.AddFile("/w/NoCode.frm", "Begin VB.Form F\r\nEnd\r\nattribute x\r\n");
  fs_.AddFile("/w/Next.frm", TinyForm());
  EXPECT_TRUE(Convert("/w/P.vbp"));
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{{"Error in Form!", Icon::kError}}));
  EXPECT_EQ(File("/w/NoCode.dfm"), "<missing>");
  EXPECT_EQ(File("/w/NoCode.pas"), "<missing>");
  EXPECT_NE(File("/w/Next.pas"), "<missing>");
}

TEST_F(FormConvertTest, FailuresEndTheFormAndTheNextOneIsConverted) {
  struct Case {
    const char* name;
    const char* frm;  // null: no source file
    const char* folder_in_the_way;
    const char* message;
    const char* dfm;
  } cases[] = {
      {"missing source", nullptr, nullptr,
       "An error occured during Form sub/Bad.frm's conversion.\r\n"
       "/w/sub/Bad.frm: No such file or directory",
       "<missing>"},
      {"Begin line with too few words",
       "Begin VB.Form Bad\r\nHeight = 15\r\nBegin VB.Label\r\nEnd\r\nEnd\r\n"
       "Attribute VB_Name = \"Bad\"\r\n",
       nullptr,
       "An error occured during Form sub/Bad.frm's conversion.\r\n"
       "Subscript out of range",
       "<missing>"},
      {"form file cannot be saved", "Begin VB.Form Bad\r\nEnd\r\nAttribute\r\n",
       "/w/sub/Bad.dfm",
       "An error occured during Form sub/Bad.frm's conversion.\r\n"
       "/w/sub/Bad.dfm: Is a directory",
       "<missing>"},
      {"unit cannot be saved", "Begin VB.Form Bad\r\nEnd\r\nAttribute\r\n",
       "/w/sub/Bad.pas",
       "An error occured during Form sub/Bad.frm's conversion.\r\n"
       "/w/sub/Bad.pas: Is a directory",
       "\r\nobject Bad: TForm1\r\nAutoScroll = False\r\nend\r\n\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs_ = MemoryFileSystem();
    fs_.AddFile(kProcTable, "");
    fs_.AddFile("/w/P.vbp", "Form=sub\\Bad.frm\r\nForm=Good.frm\r\n");
    fs_.AddFile("/w/Good.frm", TinyForm());
    fs_.AddFolder("/w/sub");
    if (c.frm != nullptr) fs_.AddFile("/w/sub/Bad.frm", c.frm);
    if (c.folder_in_the_way != nullptr) fs_.AddFolder(c.folder_in_the_way);
    feedback_ = RecordingFeedback();

    EXPECT_TRUE(Convert("/w/P.vbp"));
    EXPECT_EQ(feedback_.messages,
              (std::vector<RecordedMessage>{{c.message, Icon::kError}}));
    // The form file is saved after the walk, the unit after the code.
    EXPECT_EQ(File("/w/sub/Bad.dfm"), c.dfm);
    EXPECT_EQ(File("/w/sub/Bad.pas"), "<missing>");
    for (const auto& [path, content] : fs_.files()) {
      EXPECT_FALSE(path.ends_with(".tmp")) << path;
    }
    EXPECT_NE(File("/w/Good.dfm"), "<missing>");
    EXPECT_NE(File("/w/Good.pas"), "<missing>");
    EXPECT_EQ(feedback_.status, "Done with errors.");
  }
}

TEST_F(FormConvertTest, EntriesWithFolders) {
  struct Case {
    const char* entry;
    const char* source;
    const char* unit_name;
    const char* dfm;
    const char* pas;
  } cases[] = {
      {"Form1.frm", "/w/Form1.frm", "Form1", "/w/Form1.dfm", "/w/Form1.pas"},
      {"forms\\Main.frm", "/w/forms/Main.frm", "forms\\Main",
       "/w/forms/Main.dfm", "/w/forms/Main.pas"},
      {"..\\common\\About.frm", "/w/../common/About.frm", "..\\common\\About",
       "/w/../common/About.dfm", "/w/../common/About.pas"},
      {".\\Here.frm", "/w/./Here.frm", ".\\Here", "/w/./Here.dfm",
       "/w/./Here.pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    FormPaths paths = FormPathsFor(c.entry, "/w");
    EXPECT_EQ(paths.source, c.source);
    EXPECT_EQ(paths.cfilename, c.source);
    EXPECT_EQ(paths.unit_name, c.unit_name);
    EXPECT_EQ(paths.dfm, c.dfm);
    EXPECT_EQ(paths.pas, c.pas);
  }

  // Converted beside their sources; names are matched without regard to
  // letter case, and the unit keeps the entry's backslashes.
  fs_.AddFile("/w/P.vbp",
              "Form=Forms\\main.frm\r\nForm=..\\common\\About.frm\r\n");
  fs_.AddFile("/w/forms/Main.frm", TinyForm());
  fs_.AddFile("/w/../common/About.frm", TinyForm());
  EXPECT_FALSE(Convert("/w/P.vbp"));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
  EXPECT_TRUE(File("/w/forms/main.pas").starts_with("unit Forms\\main;\r\n"));
  EXPECT_NE(File("/w/forms/main.dfm"), "<missing>");
  EXPECT_TRUE(File("/w/../common/About.pas")
                  .starts_with("unit ..\\common\\About;\r\n"));
  EXPECT_NE(File("/w/../common/About.dfm"), "<missing>");
  EXPECT_EQ(feedback_.log[4], "main.frm: 1 lines converted.");
  EXPECT_EQ(feedback_.log[5], "About.frm: 1 lines converted.");
}

}  // namespace
}  // namespace quorlan
