#include "driver/project_convert.h"

#include <gtest/gtest.h>

#include "testing/memory_file_system.h"
#include "tests/conversion_test_base.h"

namespace quorlan {
namespace {

// A form that converts without messages.
std::string TinyForm(std::string_view name) {
  return "VERSION 5.00\r\nBegin VB.Form " + std::string(name) +
         "\r\nEnd\r\nAttribute VB_Name = \"" + std::string(name) + "\"\r\n";
}

class ProjectConvertTest : public ConversionTestBase {
 protected:
  ProjectConvertTest() : ConversionTestBase("msgbox;showmessage\r\n") {}
};

TEST_F(ProjectConvertTest, ConvertsTheProjectAndWritesTheProgramFile) {
  fs_.AddFile("/work/Project1.vbp",
              "Type=Exe\r\n"
              "Form=Form1.frm\r\n"
              "Form=frmAbout.frm\r\n"
              "Module=Module1; Module1.bas\r\n"
              "Module=modUtil; modUtil.bas\r\n"
              "Class=Class1; Class1.cls\r\n"
              "Startup=\"Form1\"\r\n");
  fs_.AddFile("/work/Form1.frm", TinyForm("Form1"));
  fs_.AddFile("/work/frmAbout.frm", TinyForm("frmAbout"));
  fs_.AddFile("/work/Module1.bas", "Attribute VB_Name = \"Module1\"\r\n");
  fs_.AddFile("/work/modUtil.bas", "Attribute VB_Name = \"modUtil\"");

  EXPECT_FALSE(Convert("/work/Project1.vbp"));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
  EXPECT_EQ(feedback_.show_log_calls, 1);
  ASSERT_GE(feedback_.log.size(), 4u);
  EXPECT_EQ(
      std::vector<std::string>(feedback_.log.begin(),
                               feedback_.log.begin() + 4),
      (std::vector<std::string>{"/work/Project1.vbp", "-------------------",
                                "2 forms.", "2 modules."}));
  // The modules are converted after the forms, in project order; the class
  // is not converted and says so.
  ASSERT_GE(feedback_.log.size(), 7u);
  EXPECT_EQ(feedback_.log[feedback_.log.size() - 3],
            "Module1.bas: 1 lines converted.");
  EXPECT_EQ(feedback_.log[feedback_.log.size() - 2],
            "modUtil.bas: 0 lines converted.");
  EXPECT_EQ(feedback_.log.back(),
            "Class1.cls: not converted (class module; the structured "
            "translator translates classes)");
  EXPECT_EQ(feedback_.status, "Done!");
  EXPECT_EQ(File("/work/Project1prj.dpr"),
            "program Projprj;\r\n"
            "uses\r\n"
            "Forms,\r\n"
            "Form1 in 'Form1.pas' {Form1},\r\n"
            "frmAbout in 'frmAbout.pas' {Form1};\r\n"
            "Module1 in 'Module1.pas',\r\n"
            "modUtil in 'modUtil.pas';\r\n"
            "{$R *.RES}\r\n"
            "begin\r\n"
            "Application.Initialize;\r\n"
            "Application.CreateForm(TForm1,Form1);\r\n"
            "Application.CreateForm(TForm2,Form2);\r\n"
            "Application.Run;\r\n"
            "end.\r\n");
  EXPECT_EQ(File("/work/Module1.pas"),
            "unit Module1;\r\n"
            "interface\r\n"
            "uses  Windows, Messages, SysUtils, Variants, Classes, Graphics, "
            "Controls, Forms,  Dialogs, StdCtrls;\r\n"
            "type\r\n"
            "\r\n"
            "\r\n"
            "end.\r\n"
            "\r\n");
}

TEST_F(ProjectConvertTest, ProgramFileShapes) {
  // The program name is the first four characters of the project file name
  // with its dots removed, so a short name takes letters of "vbp".
  struct Case {
    const char* project;
    const char* vbp;
    const char* dpr_path;
    const char* dpr;
  } cases[] = {
      {"one form, no modules", "Form=Main.frm\r\n", "/p/Oneprj.dpr",
       "program Onevprj;\r\nuses\r\nForms,\r\nMain in 'Main.pas' {Form1};\r\n"
       "{$R *.RES}\r\nbegin\r\nApplication.Initialize;\r\n"
       "Application.CreateForm(TForm1,Form1);\r\nApplication.Run;\r\nend.\r\n"},
      {"modules only", "Module=A; A.bas\r\nModule=B; B.bas\r\n",
       "/p/Modsprj.dpr",
       "program Modsprj;\r\nuses\r\nForms,\r\nA in 'A.pas',\r\nB in "
       "'B.pas';\r\n"
       "{$R *.RES}\r\nbegin\r\nApplication.Initialize;\r\nApplication.Run;\r\n"
       "end.\r\n"},
      {"exactly one module", "Module=A; A.bas\r\n", "/p/Oprj.dpr",
       "program Ovbpprj;\r\nuses\r\nForms,\r\nA in 'A.pas';\r\n"
       "{$R *.RES}\r\nbegin\r\nApplication.Initialize;\r\nApplication.Run;\r\n"
       "end.\r\n"},
      {"several dots", "", "/p/my.projectprj.dpr",
       "program myprprj;\r\nuses\r\nForms,\r\n{$R *.RES}\r\nbegin\r\n"
       "Application.Initialize;\r\nApplication.Run;\r\nend.\r\n"},
      {"entries in subfolders keep their backslashes",
       "Form=forms\\Main.frm\r\nModule=x; lib\\A.bas\r\n", "/p/Subprj.dpr",
       "program Subvprj;\r\nuses\r\nForms,\r\n"
       "forms\\Main in 'forms\\Main.pas' {Form1};\r\n"
       "lib\\A in 'lib\\A.pas';\r\n{$R *.RES}\r\nbegin\r\n"
       "Application.Initialize;\r\nApplication.CreateForm(TForm1,Form1);\r\n"
       "Application.Run;\r\nend.\r\n"},
  };
  const char* names[] = {"/p/One.vbp", "/p/Mods.vbp", "/p/O.vbp",
                         "/p/my.project.vbp", "/p/Sub.vbp"};
  fs_.AddFile("/p/Main.frm", TinyForm("Main"));
  fs_.AddFile("/p/forms/Main.frm", TinyForm("Main"));
  fs_.AddFile("/p/A.bas", "");
  fs_.AddFile("/p/B.bas", "");
  fs_.AddFile("/p/lib/A.bas", "");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].project);
    fs_.AddFile(names[i], cases[i].vbp);
    feedback_.messages.clear();
    EXPECT_FALSE(Convert(names[i]));
    EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
    EXPECT_EQ(File(cases[i].dpr_path), cases[i].dpr);
  }
}

TEST_F(ProjectConvertTest, ReadsOnlyFormAndModuleLinesInTheirExactCase) {
  fs_.AddFile("/p/P.vbp",
              "form=a.frm\r\nMODULE=b; b.bas\r\nClass=C; C.cls\r\n"
              "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0\r\n"
              "Modulx=m;  spaced.bas  \r\n"
              "Module=NoSemicolon.bas\r\n");
  Convert("/p/P.vbp");
  EXPECT_EQ(forms_, std::vector<std::string>{});
  // Any line beginning "Modul" is a module line; without ";" the key stays
  // in front of the entry, and that module is then not found.
  EXPECT_EQ(modules_,
            (std::vector<std::string>{"spaced.b", "Module=NoSemicolon"}));
}

TEST_F(ProjectConvertTest, MissingModuleIsReportedAndTheNextOneConverted) {
  fs_.AddFile("/p/P.vbp", "Module=A; Gone.bas\r\nModule=B; B.bas\r\n");
  fs_.AddFile("/p/B.bas", "");
  EXPECT_TRUE(Convert("/p/P.vbp"));
  EXPECT_EQ(
      feedback_.messages,
      (std::vector<RecordedMessage>{{"A general conversion error occured!!\r\n"
                                     "/p/Gone.bas: No such file or directory",
                                     Icon::kError}}));
  EXPECT_EQ(File("/p/Gone.pas"), "<missing>");
  EXPECT_NE(File("/p/B.pas"), "<missing>");
  EXPECT_NE(File("/p/Pprj.dpr"), "<missing>");
  EXPECT_EQ(feedback_.status, "Done with errors.");
}

TEST_F(ProjectConvertTest, ShortFormLineIsReportedAndSkipped) {
  fs_.AddFile("/p/P.vbp", "Form=a.f\r\nForm=b.frm\r\n");
  fs_.AddFile("/p/b.frm", TinyForm("b"));
  EXPECT_TRUE(Convert("/p/P.vbp"));
  EXPECT_EQ(forms_, std::vector<std::string>{"b"});
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {"A general conversion error occured!!\r\n"
                 "/p/P.vbp, line 1: the form entry is too short: Form=a.f",
                 Icon::kError}}));
}

TEST_F(ProjectConvertTest,
       UnreadableProjectFileIsReportedOnceAndNothingWritten) {
  size_t files_before = fs_.files().size();
  EXPECT_TRUE(Convert("/p/Missing.vbp"));
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {"A general conversion error occured!!\r\n"
                 "/p/Missing.vbp: No such file or directory",
                 Icon::kError}}));
  EXPECT_EQ(fs_.files().size(), files_before);
  EXPECT_EQ(feedback_.status, "Done with errors.");
}

TEST_F(ProjectConvertTest, CancelledOpenDoesNothing) {
  Convert("");
  EXPECT_EQ(feedback_.show_log_calls, 0);
  EXPECT_TRUE(feedback_.log.empty());
  EXPECT_EQ(feedback_.status_calls, 0);
  EXPECT_EQ(fs_.files().size(), 1u);
}

TEST_F(ProjectConvertTest, ModuleEntriesMapToSourcesUnitsAndOutputs) {
  struct Case {
    const char* entry;
    const char* source;
    const char* unit;
    const char* log;
    const char* output;
  } cases[] = {
      {"Module1", "/w/Module1.bas", "unit Module1;", "Module1.bas",
       "/w/Module1.pas"},
      {"lib\\modA", "/w/lib/modA.bas", "unit modA;", "modA.bas",
       "/w/lib/modA.pas"},
      {"..\\shared\\modUtil", "/w/../shared/modUtil.bas", "unit modUtil;",
       "modUtil.bas", "/w/modUtil.pas"},
      {"my.util", "/w/my.util.bas", "unit my.util;", "my.util.bas",
       "/w/my.util.pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ModulePaths paths = ModulePathsFor(std::string(c.entry) + ".bas", "/w");
    EXPECT_EQ(paths.source, c.source);
    EXPECT_EQ("unit " + paths.unit_name + ";", c.unit);
    EXPECT_EQ(paths.output, c.output);

    fs_.AddFile("/w/W.vbp", std::string("Module=M; ") + c.entry + ".bas\r\n");
    fs_.AddFile(c.source, "");
    feedback_.log.clear();
    EXPECT_FALSE(Convert("/w/W.vbp"));
    EXPECT_EQ(feedback_.log.back(),
              std::string(c.log) + ": -1 lines converted.");
    ASSERT_NE(File(c.output), "<missing>");
    EXPECT_TRUE(File(c.output).starts_with(std::string(c.unit) + "\r\n"));
  }
}

TEST_F(ProjectConvertTest, NamesAreMatchedWithoutRegardToLetterCase) {
  fs_.AddFile("/p/P.vbp", "Module=A; Lib\\ModA.bas\r\n");
  fs_.AddFile("/p/lib/MODA.BAS", "");
  fs_.AddFile("/p/lib/MODA.PAS", "old");
  EXPECT_FALSE(Convert("/p/P.vbp"));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
  // The unit replaces the file that Windows would have replaced.
  EXPECT_TRUE(File("/p/lib/MODA.PAS").starts_with("unit ModA;\r\n"));
  EXPECT_EQ(File("/p/Lib/ModA.pas"), "<missing>");
}

TEST_F(ProjectConvertTest, LfLineEndsConvertLikeCrLf) {
  const std::string module =
      "Attribute VB_Name = \"M\"\r\nOption Explicit\r\n' note\r\n"
      "Private Sub Main()\r\n  x = 1 ' one\r\nEnd Sub\r\n";
  std::string lf_module = module;
  std::erase(lf_module, '\r');
  fs_.AddFile("/crlf/P.vbp", "Module=M; M.bas\r\n");
  fs_.AddFile("/crlf/M.bas", module);
  fs_.AddFile("/lf/P.vbp", "Module=M; M.bas\n");
  fs_.AddFile("/lf/M.bas", lf_module);
  Convert("/crlf/P.vbp");
  Convert("/lf/P.vbp");
  EXPECT_EQ(File("/lf/M.pas"), File("/crlf/M.pas"));
  EXPECT_EQ(File("/lf/Pprj.dpr"), File("/crlf/Pprj.dpr"));
  EXPECT_NE(File("/lf/M.pas").find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quorlan
