// The driver's structured path on projects held in memory: what is written,
// what is shown and what the report holds when modules are missing or do
// not parse, and what a project with forms gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/charset.h"
#include "core/report.h"
#include "driver/project_convert.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

class StructuredDriverTest : public ::testing::Test {
 protected:
  StructuredDriverTest() { fs_.AddFile("/opt/proc.txt", ""); }

  bool Convert() {
    ConvertOptions options;
    options.proc_table_path = "/opt/proc.txt";
    options.structured = true;
    ProjectConvert conversion(feedback_, fs_, options);
    conversion.VBPConvert("/w/P.vbp");
    report_ = conversion.report();
    return conversion.had_errors();
  }

  bool Has(const std::string& path) { return fs_.files().contains(path); }

  MemoryFileSystem fs_;
  RecordingFeedback feedback_;
  ProjectReport report_;
};

TEST_F(StructuredDriverTest, AMissingModuleIsReportedAndTheOthersConverted) {
  fs_.AddFile("/w/P.vbp",
              "Type=Exe\r\nModule=Gone; Gone.bas\r\nModule=A; A.bas\r\n"
              "Startup=\"Sub Main\"\r\n");
  fs_.AddFile("/w/A.bas",
              "Attribute VB_Name = \"A\"\r\nSub Main()\r\n  Debug.Print 1\r\n"
              "End Sub\r\n");
  EXPECT_TRUE(Convert());
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {"A general conversion error occured!!\r\n/w/Gone.bas: No "
                 "such file or directory",
                 Icon::kError}}));
  EXPECT_TRUE(Has("/w/P-pascal/A.pas"));
  EXPECT_FALSE(Has("/w/P-pascal/Gone.pas"));
  ASSERT_TRUE(Has("/w/P-pascal/Pprj.dpr"));
  const std::string& program = fs_.files().at("/w/P-pascal/Pprj.dpr");
  EXPECT_NE(program.find("A in 'A.pas'"), std::string::npos) << program;
  EXPECT_EQ(program.find("Gone"), std::string::npos) << program;
  EXPECT_TRUE(Has("/w/P-pascal/VBRuntime.pas"));
  EXPECT_EQ(feedback_.status, "Done with errors.");

  ASSERT_EQ(report_.entries.size(), 2u);
  EXPECT_EQ(report_.entries[0].status, EntryStatus::kFailed);
  EXPECT_EQ(report_.entries[1].status, EntryStatus::kConverted);
  EXPECT_EQ(report_.entries[1].outputs,
            std::vector<std::string>{"/w/P-pascal/A.pas"});
  EXPECT_GT(report_.entries[1].statements, 0u);
}

TEST_F(StructuredDriverTest, ClassesAreTranslatedWithTheModules) {
  // The class comes after the module that uses it, in a subfolder; the
  // user control is a class too, with its own form files.
  fs_.AddFile("/w/P.vbp",
              "Type=Exe\r\nClass=Acc; cls\\Acc.cls\r\nModule=A; A.bas\r\n"
              "UserControl=UC.ctl\r\nStartup=\"Sub Main\"\r\n");
  fs_.AddFile("/w/A.bas",
              "Attribute VB_Name = \"A\"\r\nSub Main()\r\n  Dim x As Acc\r\n"
              "  Set x = New Acc\r\n  x.N = 2\r\nEnd Sub\r\n");
  fs_.AddFile("/w/cls/Acc.cls",
              "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
              "Attribute VB_Name = \"Acc\"\r\nPublic N As Long\r\n");
  fs_.AddFile("/w/UC.ctl", "VERSION 5.00\r\n");
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(Has("/w/P-pascal/cls/Acc.pas"));
  EXPECT_NE(
      fs_.files().at("/w/P-pascal/cls/Acc.pas").find("TAcc = class(TVBObject"),
      std::string::npos);
  ASSERT_TRUE(Has("/w/P-pascal/A.pas"));
  EXPECT_NE(fs_.files().at("/w/P-pascal/A.pas").find("x.N := 2;"),
            std::string::npos)
      << fs_.files().at("/w/P-pascal/A.pas");
  ASSERT_TRUE(Has("/w/P-pascal/ProjectClasses.pas"));
  ASSERT_TRUE(Has("/w/P-pascal/Pprj.dpr"));
  const std::string& program = fs_.files().at("/w/P-pascal/Pprj.dpr");
  size_t classes = program.find("ProjectClasses in 'ProjectClasses.pas'");
  EXPECT_NE(classes, std::string::npos) << program;
  EXPECT_LT(classes, program.find("A in 'A.pas'")) << program;
  EXPECT_NE(program.find("Acc in 'cls/Acc.pas'"), std::string::npos) << program;

  ASSERT_EQ(report_.entries.size(), 3u);
  EXPECT_EQ(report_.entries[1].kind, "class");
  EXPECT_EQ(report_.entries[1].status, EntryStatus::kConverted);
  EXPECT_EQ(report_.entries[2].kind, "usercontrol");
  EXPECT_EQ(report_.entries[2].status, EntryStatus::kConverted);
  ASSERT_TRUE(Has("/w/P-pascal/UC.pas"));
  EXPECT_NE(fs_.files().at("/w/P-pascal/UC.pas").find("class(TVBUserControl"),
            std::string::npos);
  EXPECT_TRUE(Has("/w/P-pascal/UC.lfm"));
}

TEST_F(StructuredDriverTest, AStatementThatDoesNotParseIsAnErrorAtItsPlace) {
  fs_.AddFile("/w/P.vbp", "Type=Exe\r\nModule=A; A.bas\r\n");
  fs_.AddFile("/w/A.bas",
              "Attribute VB_Name = \"A\"\r\nSub Main()\r\n  x = (1 +\r\n"
              "  Debug.Print 2\r\nEnd Sub\r\n");
  EXPECT_TRUE(Convert());
  ASSERT_FALSE(feedback_.messages.empty());
  const RecordedMessage& first = feedback_.messages.front();
  EXPECT_TRUE(first.text.starts_with("/w/A.bas:3:")) << first.text;
  EXPECT_EQ(first.icon, Icon::kError);
  // The rest of the module is still translated and written.
  ASSERT_TRUE(Has("/w/P-pascal/A.pas"));
  EXPECT_NE(fs_.files().at("/w/P-pascal/A.pas").find("VBDebugPrint"),
            std::string::npos);
  ASSERT_EQ(report_.entries.size(), 1u);
  ASSERT_FALSE(report_.entries[0].messages.empty());
  EXPECT_EQ(report_.entries[0].messages[0].line, 3u);
  EXPECT_EQ(report_.entries[0].messages[0].severity, Severity::kError);
}

// A form with one button whose click handler calls into module M.
std::string FormText(const std::string& name) {
  return "VERSION 5.00\r\n"
         "Begin VB.Form " +
         name +
         " \r\n"
         "   Caption         =   \"" +
         name +
         "\"\r\n"
         "   ClientHeight    =   1500\r\n"
         "   ClientLeft      =   60\r\n"
         "   ClientTop       =   60\r\n"
         "   ClientWidth     =   3000\r\n"
         "   Begin VB.CommandButton cmdGo \r\n"
         "      Caption         =   \"Go\"\r\n"
         "      Height          =   375\r\n"
         "      Left            =   120\r\n"
         "      Top             =   120\r\n"
         "      Width           =   1000\r\n"
         "   End\r\n"
         "End\r\n"
         "Attribute VB_Name = \"" +
         name +
         "\"\r\n"
         "Option Explicit\r\n"
         "Private Sub cmdGo_Click()\r\n"
         "    Bump\r\n"
         "End Sub\r\n";
}

constexpr char kModule[] =
    "Attribute VB_Name = \"M\"\r\nPublic Count As Long\r\n"
    "Public Sub Bump()\r\n  Count = Count + 1\r\nEnd Sub\r\n"
    "Sub Main()\r\n  frmA.Show\r\nEnd Sub\r\n";

class StructuredFormsTest : public StructuredDriverTest {
 protected:
  // A project of frmA.frm, sub\frmB.frm and M.bas, with `startup` as its
  // Startup= line (line 5).
  void AddProject(const std::string& startup) {
    fs_.AddFile("/w/P.vbp",
                "Type=Exe\r\nForm=frmA.frm\r\nForm=sub\\frmB.frm\r\n"
                "Module=M; M.bas\r\n" +
                    startup + "\r\n");
    fs_.AddFile("/w/frmA.frm", FormText("frmA"));
    fs_.AddFile("/w/sub/frmB.frm", FormText("frmB"));
    fs_.AddFile("/w/M.bas", kModule);
  }
  const std::string& File(const std::string& path) {
    static const std::string kNone;
    auto it = fs_.files().find(path);
    return it == fs_.files().end() ? kNone : it->second;
  }
  size_t Find(const std::string& path, const std::string& text) {
    return File(path).find(text);
  }
};

TEST_F(StructuredFormsTest, EachFormGetsItsUnitAndFormFilesBesideIt) {
  AddProject("Startup=\"frmA\"");
  EXPECT_FALSE(Convert()) << (feedback_.messages.empty()
                                  ? ""
                                  : feedback_.messages.front().text);
  for (const std::string base : {"/w/P-pascal/frmA", "/w/P-pascal/sub/frmB"}) {
    for (const std::string ending : {".pas", ".lfm", ".dfm"}) {
      const std::string& text = File(base + ending);
      ASSERT_FALSE(text.empty()) << base + ending;
      // Every line ends with CR LF, as every output file does.
      size_t bare = 0;
      for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++bare;
      }
      EXPECT_EQ(bare, 0u) << base + ending;
    }
  }
  // The structured form unit, not the line rules' TForm1.
  EXPECT_NE(Find("/w/P-pascal/frmA.pas", "TfrmA = class(TVBForm)"),
            std::string::npos)
      << File("/w/P-pascal/frmA.pas");
  EXPECT_EQ(Find("/w/P-pascal/frmA.pas", "TForm1"), std::string::npos);
  EXPECT_NE(Find("/w/P-pascal/frmA.lfm", "OnClick = cmdGoClick"),
            std::string::npos)
      << File("/w/P-pascal/frmA.lfm");

  // Forms first, then modules, as the log has always listed them.
  std::vector<std::string> kinds;
  for (const ReportEntry& e : report_.entries) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"form", "form", "module"}));
  EXPECT_EQ(
      report_.entries[0].outputs,
      (std::vector<std::string>{"/w/P-pascal/frmA.pas", "/w/P-pascal/frmA.lfm",
                                "/w/P-pascal/frmA.dfm"}));
  auto logged = [&](const std::string& line) {
    return std::find(feedback_.log.begin(), feedback_.log.end(), line) -
           feedback_.log.begin();
  };
  EXPECT_LT(logged("frmA.frm: 20 lines converted."),
            logged("M.bas: 8 lines converted."));
  EXPECT_LT(logged("M.bas: 8 lines converted."),
            static_cast<long>(feedback_.log.size()));
}

// A form's diagnostics name the .frm and count its lines from the top of
// the file, description included, as an editor shows them.
TEST_F(StructuredFormsTest, AFormsWarningsNameItsLineInTheFrm) {
  AddProject("Startup=\"frmA\"");
  std::string form = FormText("frmA");
  form.replace(form.find("    Bump\r\n"), 10, "    NoSuchThing 1\r\n");
  fs_.AddFile("/w/frmA.frm", form);
  EXPECT_FALSE(Convert());
  // Line 19: the 15 lines of the description, the attribute, Option
  // Explicit, the Sub line.
  ASSERT_FALSE(feedback_.messages.empty());
  EXPECT_TRUE(feedback_.messages[0].text.starts_with("/w/frmA.frm:19:5: "))
      << feedback_.messages[0].text;
  EXPECT_EQ(feedback_.messages[0].icon, Icon::kWarning);
  ASSERT_FALSE(report_.entries[0].messages.empty());
  EXPECT_EQ(report_.entries[0].messages[0].line, 19u);
  EXPECT_GT(report_.entries[0].untranslated, 0u);
}

// The list items of a ListBox live in the form's .frx, found without
// regard to letter case as the sources are.
TEST_F(StructuredFormsTest, TheFrxBesideTheFormIsReadForItsLists) {
  AddProject("Startup=\"frmA\"");
  std::string form = FormText("frmA");
  form.insert(form.find("End\r\nAttribute"),
              "   Begin VB.ListBox lstA \r\n"
              "      Height          =   900\r\n"
              "      ItemData        =   \"frmA.frx\":0000\r\n"
              "      Left            =   120\r\n"
              "      List            =   \"frmA.frx\":0004\r\n"
              "      Top             =   600\r\n"
              "      Width           =   1500\r\n"
              "   End\r\n");
  fs_.AddFile("/w/frmA.frm", form);
  // ItemData: none; List: 2 items, "Tea" and "Milk", after VB's word
  // for the width of its buffer.
  fs_.AddFile("/w/FRMA.FRX",
              std::string("\0\0\0\0\x02\0\x05\0\x03\0Tea\x04\0Milk", 19));
  EXPECT_FALSE(Convert());
  EXPECT_NE(Find("/w/P-pascal/frmA.lfm", "'Tea'"), std::string::npos)
      << File("/w/P-pascal/frmA.lfm");
  EXPECT_NE(Find("/w/P-pascal/frmA.lfm", "'Milk'"), std::string::npos);
}

TEST_F(StructuredFormsTest, TheProgramCreatesTheStartupForm) {
  AddProject("Startup=\"FRMB\"");  // VB names match without regard to case
  EXPECT_FALSE(Convert());
  const std::string program = File("/w/P-pascal/Pprj.dpr");
  EXPECT_TRUE(program.starts_with("\xEF\xBB\xBFprogram Pprj;\r\n")) << program;
  EXPECT_NE(program.find("Interfaces"), std::string::npos) << program;
  EXPECT_EQ(program.find("{$APPTYPE CONSOLE}"), std::string::npos);
  for (const char* unit :
       {"VBRuntime in 'VBRuntime.pas'", "VBForms in 'VBForms.pas'",
        "frmA in 'frmA.pas' {frmA}", "frmB in 'sub/frmB.pas' {frmB}",
        "M in 'M.pas'"}) {
    EXPECT_NE(program.find(unit), std::string::npos) << unit << "\n" << program;
  }
  // Only the startup form: the others are made when first used, as VB
  // loads them.
  EXPECT_NE(program.find("Application.CreateForm(TfrmB, frmB.frmB);"),
            std::string::npos)
      << program;
  EXPECT_EQ(program.find("CreateForm(TfrmA"), std::string::npos);
  EXPECT_NE(program.find("VBProjectName := 'P';"), std::string::npos);
  // lazbuild builds the .lpi beside it as it is.
  EXPECT_NE(Find("/w/P-pascal/Pprj.lpi", "<Filename Value=\"Pprj.dpr\"/>"),
            std::string::npos)
      << File("/w/P-pascal/Pprj.lpi");
  EXPECT_NE(Find("/w/P-pascal/Pprj.lpi", "<Filename Value=\"sub/frmB.pas\"/>"),
            std::string::npos);
  EXPECT_TRUE(Has("/w/P-pascal/VBRuntime.pas"));
  EXPECT_TRUE(Has("/w/P-pascal/VBForms.pas"));
  // Delphi's {$R *.res}: the empty first entry, then the version and the
  // manifest (tests/delphi reads such files entry by entry).
  std::string res = File("/w/P-pascal/Pprj.res");
  EXPECT_EQ(res.substr(0, 32),
            std::string("\0\0\0\0\x20\0\0\0\xff\xff\0\0\xff\xff\0\0", 16) +
                std::string(16, '\0'));
  EXPECT_NE(res.find(std::string("V\0S\0_\0V\0E\0R\0", 10)), std::string::npos);
  EXPECT_NE(res.find("<assembly "), std::string::npos);
  // dcc32 reads the unit scopes that SysUtils and Forms need from the .cfg.
  EXPECT_EQ(Find("/w/P-pascal/Pprj.cfg", "-NSSystem;"), 0u)
      << File("/w/P-pascal/Pprj.cfg");
}

TEST_F(StructuredFormsTest, SubMainRunsAndCreatesNoForm) {
  AddProject("Startup=\"Sub Main\"");
  EXPECT_FALSE(Convert());
  const std::string program = File("/w/P-pascal/Pprj.dpr");
  EXPECT_NE(program.find("    M.Main;\r\n  except\r\n"), std::string::npos)
      << program;
  EXPECT_EQ(program.find("CreateForm"), std::string::npos) << program;
}

// VBProjectName (Err.Source's default, App.Title) is the project file's
// Name=, in the project's code page, or the file's base name without one;
// in the console program and in the GUI program alike.
TEST_F(StructuredFormsTest, TheProjectNameIsNameOrTheFileName) {
  struct Case {
    std::string name_line;
    bool forms;
    std::string expected;
  };
  const Case cases[] = {
      {.name_line = "Name=\"Caf\xe9\"\r\n",
       .forms = false,
       .expected = "VBProjectName := 'Caf\xc3\xa9';"},
      {.name_line = "", .forms = false, .expected = "VBProjectName := 'P';"},
      {.name_line = "Name=\"Caf\xe9\"\r\n",
       .forms = true,
       .expected = "VBProjectName := 'Caf\xc3\xa9';"},
      {.name_line = "", .forms = true, .expected = "VBProjectName := 'P';"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name_line + (c.forms ? " (forms)" : ""));
    fs_ = MemoryFileSystem();
    fs_.AddFile("/opt/proc.txt", "");
    feedback_ = RecordingFeedback();
    fs_.AddFile("/w/P.vbp", std::string("Type=Exe\r\n") +
                                (c.forms ? "Form=frmA.frm\r\n" : "") +
                                "Module=M; M.bas\r\nStartup=\"Sub Main\"\r\n" +
                                c.name_line);
    fs_.AddFile("/w/frmA.frm", FormText("frmA"));
    fs_.AddFile("/w/M.bas", c.forms ? kModule
                                    : "Attribute VB_Name = \"M\"\r\n"
                                      "Sub Main()\r\nEnd Sub\r\n");
    EXPECT_FALSE(Convert());
    const std::string program = File("/w/P-pascal/Pprj.dpr");
    EXPECT_EQ(program.find("Interfaces") != std::string::npos, c.forms)
        << program;
    EXPECT_NE(program.find(c.expected), std::string::npos) << program;
  }
}

// A Startup= the project cannot follow: a warning on its line, and the
// first form is started.
TEST_F(StructuredFormsTest, AStartupThatCannotBeFollowedIsAWarningOnItsLine) {
  struct Case {
    const char* startup;
    bool module_has_main;
    const char* warning;
  };
  const Case cases[] = {
      {.startup = "Startup=\"frmGone\"",
       .module_has_main = true,
       .warning = "/w/P.vbp:5:1: Startup names \"frmGone\", which is no "
                  "form of the project: frmA is started"},
      {.startup = "Startup=\"Sub Main\"",
       .module_has_main = false,
       .warning = "/w/P.vbp:5:1: Startup is Sub Main, but no module has a "
                  "Sub Main: frmA is started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startup);
    fs_ = MemoryFileSystem();
    fs_.AddFile("/opt/proc.txt", "");
    feedback_ = RecordingFeedback();
    AddProject(c.startup);
    if (!c.module_has_main) {
      fs_.AddFile("/w/M.bas",
                  "Attribute VB_Name = \"M\"\r\nPublic Sub Bump()\r\n"
                  "End Sub\r\n");
    }
    EXPECT_FALSE(Convert());
    EXPECT_NE(std::find(feedback_.messages.begin(), feedback_.messages.end(),
                        RecordedMessage{c.warning, Icon::kWarning}),
              feedback_.messages.end());
    const std::string program = File("/w/P-pascal/Pprj.dpr");
    EXPECT_NE(program.find("CreateForm(TfrmA"), std::string::npos) << program;
    EXPECT_EQ(program.find("CreateForm(TfrmB"), std::string::npos) << program;
    EXPECT_EQ(program.find(".Main;"), std::string::npos) << program;
  }
}

TEST_F(StructuredDriverTest, TheReportListsTheApiFunctionsVb6Compiles) {
  fs_.AddFile("/w/P.vbp",
              "Type=Exe\r\nModule=A; A.bas\r\nStartup=\"Sub Main\"\r\n");
  fs_.AddFile("/w/A.bas",
              "Attribute VB_Name = \"A\"\r\n"
              "#If Win32 Then\r\n"
              "Declare Function GetTickCount Lib \"kernel32\" () As Long\r\n"
              "#Else\r\n"
              "Declare Function GetTickCount Lib \"user\" () As Integer\r\n"
              "#End If\r\n"
              "Private Declare Function GetDir Lib \"kernel32.dll\" Alias "
              "\"GetWindowsDirectoryA\" (ByVal s As String, ByVal n As Long) "
              "As Long\r\n"
              "Sub Main()\r\nEnd Sub\r\n");
  EXPECT_FALSE(Convert());
  ASSERT_EQ(report_.entries.size(), 1u);
  const std::vector<ReportApiFunction>& apis = report_.entries[0].api_functions;
  // The Declare of the branch VB6 does not compile is not used.
  ASSERT_EQ(apis.size(), 2u);
  EXPECT_EQ(apis[0].library, "kernel32.dll");
  EXPECT_EQ(apis[0].name, "GetTickCount");
  EXPECT_EQ(apis[1].library, "kernel32.dll");
  EXPECT_EQ(apis[1].name, "GetWindowsDirectoryA");
  // GetTickCount has a body on Linux; GetWindowsDirectory raises 453 there.
  EXPECT_EQ(apis[0].routine, "VBApiGetTickCount");
  EXPECT_EQ(apis[1].routine, "");

  ConversionReport report;
  report.projects.push_back(report_);
  std::string json = ReportJson(report);
  EXPECT_NE(json.find("\"api_functions\": [{\"library\": \"kernel32.dll\", "
                      "\"name\": \"GetTickCount\", \"linux\": "
                      "\"VBApiGetTickCount\"}, {\"library\": "
                      "\"kernel32.dll\", \"name\": "
                      "\"GetWindowsDirectoryA\"}]"),
            std::string::npos)
      << json;
  EXPECT_NE(ReportHtml(report).find("API functions: GetTickCount "
                                    "(kernel32.dll, VBApiGetTickCount on "
                                    "Linux), GetWindowsDirectoryA "
                                    "(kernel32.dll)"),
            std::string::npos);
}

// `utf8` in GBK.
std::string Gbk(const std::string& utf8) {
  std::string bytes;
  EXPECT_TRUE(ConvertFromUtf8(utf8, "CP936", &bytes));
  return bytes;
}

// A project saved on a Chinese Windows: its names are ASCII, its captions,
// font, strings and Name= are GBK. The page comes from the text, unless
// one is given; a module re-saved as UTF-8 (with the mark an editor puts
// first) reads as the characters it shows whatever the page.
TEST_F(StructuredFormsTest, AChineseProjectWithAsciiNamesIsReadInGbk) {
  const std::string form = Gbk(
      "VERSION 5.00\r\nBegin VB.Form frmMain\r\n"
      "   Caption         =   \"文件管理 - 主窗口\"\r\n"
      "   ClientHeight    =   3000\r\n   ClientWidth     =   4000\r\n"
      "   BeginProperty Font\r\n      Name            =   \"宋体\"\r\n"
      "      Size            =   9\r\n      Charset         =   134\r\n"
      "   EndProperty\r\n"
      "   Begin VB.CommandButton cmdSave\r\n"
      "      Caption         =   \"保存\"\r\n      Height          =   375\r\n"
      "      Left            =   120\r\n      Top             =   120\r\n"
      "      Width           =   1000\r\n   End\r\nEnd\r\n"
      "Attribute VB_Name = \"frmMain\"\r\nOption Explicit\r\n"
      "' 保存用户的设置\r\nPrivate Sub cmdSave_Click()\r\n"
      "    MsgBox \"保存成功！\", vbInformation, App.Title\r\nEnd Sub\r\n");
  const std::string resaved =
      "\xEF\xBB\xBF"
      "Attribute VB_Name = \"Tools\"\r\n"
      "Public Function Greeting() As String\r\n"
      "    Greeting = \"欢迎使用\"\r\nEnd Function\r\n";
  struct Case {
    int given;  // --codepage, 0 for none
    bool chinese;
  } cases[] = {{0, true}, {1252, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    fs_ = MemoryFileSystem();
    fs_.AddFile("/opt/proc.txt", "");
    feedback_ = RecordingFeedback();
    fs_.AddFile(
        "/w/P.vbp",
        Gbk("Type=Exe\r\nForm=frmMain.frm\r\nModule=Tools; Tools.bas\r\n"
            "Startup=\"frmMain\"\r\nName=\"工程1\"\r\n"));
    fs_.AddFile("/w/frmMain.frm", form);
    fs_.AddFile("/w/Tools.bas", resaved);
    ConvertOptions options;
    options.proc_table_path = "/opt/proc.txt";
    options.structured = true;
    options.code_page = c.given;
    ProjectConvert conversion(feedback_, fs_, options);
    conversion.VBPConvert("/w/P.vbp");
    EXPECT_FALSE(conversion.had_errors());

    const bool judged =
        std::find(feedback_.log.begin(), feedback_.log.end(),
                  "Code page 936 (GBK), from the files' text.") !=
        feedback_.log.end();
    EXPECT_EQ(judged, c.chinese);
    EXPECT_EQ(conversion.report().code_page, c.chinese ? 936 : 1252);
    const size_t npos = std::string::npos;
    EXPECT_EQ(Find("/w/P-pascal/frmMain.pas", "VBMsgBox('保存成功！'") != npos,
              c.chinese)
        << File("/w/P-pascal/frmMain.pas");
    EXPECT_EQ(Find("/w/P-pascal/frmMain.pas", "// 保存用户的设置") != npos,
              c.chinese);
    EXPECT_EQ(Find("/w/P-pascal/frmMain.lfm", "Font.Name = '宋体'") != npos,
              c.chinese)
        << File("/w/P-pascal/frmMain.lfm");
    EXPECT_EQ(Find("/w/P-pascal/frmMain.lfm",
                   "Caption = '文件管理 - 主窗口'") != npos,
              c.chinese);
    // Delphi's form file spells each character by its number.
    EXPECT_EQ(
        Find("/w/P-pascal/frmMain.dfm", "Font.Name = #23435#20307") != npos,
        c.chinese)
        << File("/w/P-pascal/frmMain.dfm");
    EXPECT_EQ(Find("/w/P-pascal/Pprj.dpr", "VBProjectName := '工程1';") != npos,
              c.chinese)
        << File("/w/P-pascal/Pprj.dpr");
    // Taken back to the page it was decoded from: 1252 has no Chinese, so
    // VB's `?` stands for each character there.
    EXPECT_NE(Find("/w/P-pascal/Tools.pas",
                   c.chinese ? "Result := '欢迎使用';"
                             : "Result := '\x3f\x3f\x3f\x3f';"),
              npos)
        << File("/w/P-pascal/Tools.pas");
  }
}

// Where a project's outputs go: a folder of its own beside the .vbp, the
// units named after their modules and laid out as the sources lie.
class StructuredLayoutTest : public StructuredFormsTest {
 protected:
  void ConvertProject(const std::string& vbp) {
    ConvertOptions options;
    options.proc_table_path = "/opt/proc.txt";
    options.structured = true;
    ProjectConvert conversion(feedback_, fs_, options);
    conversion.VBPConvert(vbp);
  }
  // The files the conversion added or changed.
  std::vector<std::string> Written(
      const std::map<std::string, std::string>& before) {
    std::vector<std::string> out;
    for (const auto& [path, content] : fs_.files()) {
      if (!before.contains(path) || before.at(path) != content)
        out.push_back(path);
    }
    return out;
  }
};

TEST_F(StructuredLayoutTest, UnitsAreNamedAfterTheirModulesInTheirFolders) {
  fs_.AddFile(
      "/src/app/P.vbp",
      "Type=Exe\r\nForm=Forms\\Life.frm\r\nForm=Forms\\Prn.frm\r\n"
      "Module=M; Code\\Bumps.bas\r\n"
      "Module=Files; ..\\Shared\\Files.bas\r\n"
      "Startup=\"Form1\"\r\nExeName32=\"Life.exe\"\r\nPath32=\"bin\"\r\n");
  fs_.AddFile("/src/app/Forms/Life.frm", FormText("Form1"));
  // Printers is a unit of the library too.
  fs_.AddFile("/src/app/Forms/Prn.frm", FormText("Printers"));
  fs_.AddFile("/src/app/Code/Bumps.bas",
              "Attribute VB_Name = \"M\"\r\nPublic Sub Bump()\r\n"
              "  Printers.Show\r\n  Files.Save\r\nEnd Sub\r\n");
  // The memory file system takes ".." as a name.
  fs_.AddFile(
      "/src/app/../Shared/Files.bas",
      "Attribute VB_Name = \"Files\"\r\nPublic Sub Save()\r\nEnd Sub\r\n");
  const auto before = fs_.files();
  ConvertProject("/src/app/P.vbp");

  const std::string out = "/src/app/P-pascal/";
  std::vector<std::string> expected;
  for (const char* unit : {"Forms/Form1", "Forms/PrintersUnit"}) {
    for (const char* ending : {".dfm", ".lfm", ".pas"})
      expected.push_back(out + unit + ending);
  }
  for (const char* file :
       {"Code/M.pas", "Pprj.cfg", "Pprj.dpr", "Pprj.lpi", "Pprj.res",
        "VBForms.pas", "VBRuntime.pas", "_parent/Shared/Files.pas"}) {
    expected.push_back(out + file);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Written(before), expected);

  EXPECT_NE(std::find(feedback_.log.begin(), feedback_.log.end(),
                      "Writing to /src/app/P-pascal"),
            feedback_.log.end());
  EXPECT_TRUE(std::any_of(feedback_.messages.begin(), feedback_.messages.end(),
                          [](const RecordedMessage& m) {
                            return m.text.find(
                                       "unit Printers -> PrintersUnit") !=
                                   std::string::npos;
                          }));
  EXPECT_TRUE(File(out + "Forms/PrintersUnit.pas").find("unit PrintersUnit;") !=
              std::string::npos);
  EXPECT_TRUE(File(out + "Forms/PrintersUnit.pas").find("{$R *.lfm}") !=
              std::string::npos);
  // The module reaches the renamed form through its unit.
  EXPECT_NE(Find(out + "Code/M.pas", "PrintersUnit.Printers__Form"),
            std::string::npos)
      << File(out + "Code/M.pas");
  const std::string& program = File(out + "Pprj.dpr");
  EXPECT_NE(program.find("PrintersUnit in 'Forms/PrintersUnit.pas' {Printers}"),
            std::string::npos)
      << program;
  EXPECT_NE(program.find("Files in '_parent/Shared/Files.pas'"),
            std::string::npos);
  EXPECT_NE(program.find("Application.CreateForm(TForm1, Form1.Form1)"),
            std::string::npos)
      << program;
  // The executable where VB put Life.exe: Path32 under the .vbp's folder.
  EXPECT_NE(Find(out + "Pprj.lpi", "<Filename Value=\"../bin/Life\"/>"),
            std::string::npos)
      << File(out + "Pprj.lpi");
}

// Several projects in one folder, each with its Form1, and a module they
// share: each project's outputs stay its own.
TEST_F(StructuredLayoutTest, ProjectsSharingAFolderKeepTheirOwnOutputs) {
  for (const std::string name : {"Life", "Clock"}) {
    fs_.AddFile(
        "/w/" + name + ".vbp",
        "Type=Exe\r\nForm=" + name + ".frm\r\nModule=Shared; Shared.bas\r\n");
    std::string form = FormText("Form1");
    form.replace(form.find("\"Go\""), 4, "\"" + name + "Go\"");
    fs_.AddFile("/w/" + name + ".frm", form);
  }
  fs_.AddFile(
      "/w/Shared.bas",
      "Attribute VB_Name = \"Shared\"\r\nPublic Sub Bump()\r\nEnd Sub\r\n");
  ConvertProject("/w/Life.vbp");
  const auto after_life = fs_.files();
  ConvertProject("/w/Clock.vbp");
  for (const auto& [path, content] : after_life) {
    if (path.starts_with("/w/Life-pascal/")) {
      EXPECT_EQ(File(path), content) << path;
    }
  }
  EXPECT_NE(Find("/w/Life-pascal/Form1.lfm", "LifeGo"), std::string::npos);
  EXPECT_NE(Find("/w/Clock-pascal/Form1.lfm", "ClockGo"), std::string::npos);
  EXPECT_NE(Find("/w/Clock-pascal/Shared.pas", "unit Shared;"),
            std::string::npos);
  EXPECT_FALSE(Has("/w/Form1.pas"));
  EXPECT_FALSE(Has("/w/Shared.pas"));
}

// The second pass writes units on several threads from one symbol table:
// what a unit says must not depend on which units were written before it.
// An untyped Const takes its value's type, which the units of the modules
// before and after its own see alike.
TEST(StructuredThreadsTest, OneThreadAndFourWriteTheSameFiles) {
  auto convert = [](size_t threads) {
    MemoryFileSystem fs;
    fs.AddFile("/opt/proc.txt", "");
    std::string vbp = "Type=Exe\r\nStartup=\"Sub Main\"\r\n";
    for (int i = 0; i < 12; ++i) {
      std::string name = "M" + std::to_string(i);
      vbp += "Module=" + name + "; " + name + ".bas\r\n";
      // Every module uses the constants of the middle one, M6.
      std::string text = "Attribute VB_Name = \"" + name + "\"\r\n";
      if (i == 6) {
        text +=
            "Public Const Title = \"Ledger\"\r\nPublic Const Rate = 1.5\r\n"
            "Public Const Both = Title & \" book\"\r\n";
      }
      text += "Public Function F" + std::to_string(i) + "() As String\r\n  F" +
              std::to_string(i) +
              " = Both & Len(Title) & (Rate * 2)\r\nEnd Function\r\n";
      if (i == 0) text += "Sub Main()\r\n  Debug.Print F0()\r\nEnd Sub\r\n";
      fs.AddFile("/w/" + name + ".bas", text);
    }
    fs.AddFile("/w/P.vbp", vbp);
    RecordingFeedback feedback;
    ConvertOptions options;
    options.proc_table_path = "/opt/proc.txt";
    options.structured = true;
    options.threads = threads;
    ProjectConvert conversion(feedback, fs, options);
    conversion.VBPConvert("/w/P.vbp");
    EXPECT_FALSE(conversion.had_errors());
    return fs.files();
  };
  auto one = convert(1);
  auto four = convert(4);
  EXPECT_EQ(one, four);
  // A module before M6 and one after it see the constants' types alike.
  auto body = [&](int i) {
    const std::string& unit =
        one.at("/w/P-pascal/M" + std::to_string(i) + ".pas");
    size_t at = unit.rfind("Result := ");
    return at == std::string::npos ? unit
                                   : unit.substr(at, unit.find('\n', at) - at);
  };
  EXPECT_EQ(body(0), body(11));
}

}  // namespace
}  // namespace quorlan
