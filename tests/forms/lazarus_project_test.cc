#include "forms/lazarus_project.h"

#include <gtest/gtest.h>

#include <string>

namespace quorlan::forms {
namespace {

GuiProgram TwoForms() {
  GuiProgram p;
  p.program_name = "Shop";
  p.units = {
      {.unit_name = "VBRuntime", .file = "VBRuntime.pas", .form_name = ""},
      {.unit_name = "frmMain", .file = "frmMain.pas", .form_name = "frmMain"},
      {.unit_name = "AboutBox",
       .file = "forms/AboutBox.pas",
       .form_name = "frmAbout"},
  };
  return p;
}

TEST(LazarusProjectTest, ProgramCreatesTheFormsForBothCompilers) {
  EXPECT_EQ(WriteGuiProgram(TwoForms()),
            "program Shop;\n"
            "\n"
            "{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n"
            "\n"
            "uses\n"
            "  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF} "
            "Interfaces,{$ENDIF}\n"
            "  Forms,\n"
            "  VBRuntime in 'VBRuntime.pas',\n"
            "  frmMain in 'frmMain.pas' {frmMain},\n"
            "  AboutBox in 'forms/AboutBox.pas' {frmAbout};\n"
            "\n"
            "{$IFNDEF FPC}{$R *.res}{$ENDIF}\n"
            "\n"
            "begin\n"
            "  Application.Initialize;\n"
            // A unit named like its form hides the form variable: qualified.
            "  Application.CreateForm(TfrmMain, frmMain.frmMain);\n"
            "  Application.CreateForm(TfrmAbout, frmAbout);\n"
            "  Application.Run;\n"
            "end.\n");

  // The startup form given: it is created first (it becomes the main form).
  GuiProgram p = TwoForms();
  p.created_forms = {"frmAbout", "frmMain"};
  std::string text = WriteGuiProgram(p);
  EXPECT_LT(text.find("CreateForm(TfrmAbout"),
            text.find("CreateForm(TfrmMain"));
}

TEST(LazarusProjectTest, RuntimeUnitBeforeTheWidgetSet) {
  // Its initialization runs before the LCL's widget set opens anything:
  // it sees there whether stdout and stderr are open.
  GuiProgram p = TwoForms();
  p.units[0].before_widget_set = true;
  std::string text = WriteGuiProgram(p);
  EXPECT_NE(text.find("uses\n"
                      "  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}"
                      "{$ENDIF}\n"
                      "  VBRuntime in 'VBRuntime.pas',\n"
                      "  {$IFDEF FPC}Interfaces,{$ENDIF}\n"
                      "  Forms,\n"
                      "  frmMain in 'frmMain.pas' {frmMain},\n"),
            std::string::npos)
      << text;
}

TEST(LazarusProjectTest, SubMainRunsInPlaceOfCreatingTheForms) {
  GuiProgram p = TwoForms();
  p.created_forms = {"frmMain"};
  p.start_statements = {"VBProjectName := 'Shop'"};
  p.main_procedure = "Module1.Main";
  std::string text = WriteGuiProgram(p);
  EXPECT_EQ(text.find("CreateForm"), std::string::npos) << text;
  size_t begin = text.find("\nbegin\n  Application.Initialize;\n");
  ASSERT_NE(begin, std::string::npos) << text;
  // The project name is set before Sub Main runs; what Sub Main lets out
  // is reported as an event handler's exception is; the message loop runs
  // only when Sub Main left a form showing, and shows no form itself.
  EXPECT_EQ(text.substr(begin),
            "\nbegin\n"
            "  Application.Initialize;\n"
            "  VBProjectName := 'Shop';\n"
            "  try\n"
            "    Module1.Main;\n"
            "  except\n"
            "    Application.HandleException(nil);\n"
            "  end;\n"
            "  Application.ShowMainForm := False;\n"
            "  if AnyFormVisible then\n"
            "    Application.Run;\n"
            "end.\n");
  EXPECT_NE(text.find("function AnyFormVisible: Boolean;"), std::string::npos);
}

TEST(LazarusProjectTest, ProjectFileListsUnitsAndRequiresTheLcl) {
  GuiProgram p = TwoForms();
  p.program_name = "A&B";
  std::string lpi = WriteLazarusProject(p);
  const char* expected[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIG>\n",
      "<Title Value=\"A&amp;B\"/>",
      "<PackageName Value=\"LCL\"/>",
      "<Units Count=\"4\">",
      "<Unit0>\n        <Filename Value=\"A&amp;B.dpr\"/>\n"
      "        <IsPartOfProject Value=\"True\"/>\n      </Unit0>",
      "<Unit1>\n        <Filename Value=\"VBRuntime.pas\"/>\n"
      "        <IsPartOfProject Value=\"True\"/>\n"
      "        <UnitName Value=\"VBRuntime\"/>\n      </Unit1>",
      "<Unit3>\n        <Filename Value=\"forms/AboutBox.pas\"/>\n"
      "        <IsPartOfProject Value=\"True\"/>\n"
      "        <ComponentName Value=\"frmAbout\"/>\n"
      "        <HasResources Value=\"True\"/>\n"
      "        <ResourceBaseClass Value=\"Form\"/>\n"
      "        <UnitName Value=\"AboutBox\"/>\n      </Unit3>",
      "<Target>\n      <Filename Value=\"A&amp;B\"/>\n    </Target>",
      "<SyntaxMode Value=\"Delphi\"/>",
      "</CONFIG>\n",
  };
  for (const char* part : expected) {
    EXPECT_NE(lpi.find(part), std::string::npos) << part << "\n" << lpi;
  }
  EXPECT_EQ(lpi.find("<Unit4>"), std::string::npos);
}

}  // namespace
}  // namespace quorlan::forms
