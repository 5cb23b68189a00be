// What a project references, on projects held in memory: type and control
// libraries with no counterpart, other VB projects (Reference=*\A), project
// groups, ActiveX projects written as Lazarus packages, and where a deep
// project's compiled units go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/project_convert.h"
#include "driver/project_group.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

class ProjectReferencesTest : public ::testing::Test {
 protected:
  ProjectReferencesTest() { fs_.AddFile("/opt/proc.txt", ""); }

  bool Convert(const std::string& project = "/w/P.vbp") {
    ConvertOptions options;
    options.proc_table_path = "/opt/proc.txt";
    options.structured = true;
    ProjectConvert conversion(feedback_, fs_, options);
    conversion.VBPConvert(project);
    return conversion.had_errors();
  }
  const std::string& File(const std::string& path) {
    static const std::string kNone;
    auto it = fs_.files().find(path);
    return it == fs_.files().end() ? kNone : it->second;
  }
  bool Has(const std::string& path, const std::string& text) {
    return File(path).find(text) != std::string::npos;
  }
  // The messages that hold `text`.
  std::vector<std::string> Messages(const std::string& text) {
    std::vector<std::string> found;
    for (const RecordedMessage& m : feedback_.messages)
      if (m.text.find(text) != std::string::npos) found.push_back(m.text);
    return found;
  }

  MemoryFileSystem fs_;
  RecordingFeedback feedback_;
};

TEST_F(ProjectReferencesTest, LibrariesWithNoCounterpartAreNamedOnce) {
  // ADO is used in two modules and listed twice; OLE Automation is what
  // the runtime stands for.
  fs_.AddFile(
      "/w/P.vbp",
      "Type=Exe\r\n"
      "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#"
      "..\\..\\Windows\\system32\\stdole2.tlb#OLE Automation\r\n"
      "Reference=*\\G{2A75196C-D9EB-4129-B803-931327F72D5C}#2.8#0#"
      "C:\\Program Files\\Common Files\\System\\ado\\msado15.dll#"
      "Microsoft ActiveX Data Objects 2.8 Library\r\n"
      "Reference=*\\G{2A75196C-D9EB-4129-B803-931327F72D5C}#2.8#0#"
      "C:\\Program Files\\Common Files\\System\\ado\\msado15.dll#"
      "Microsoft ActiveX Data Objects 2.8 Library\r\n"
      "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n"
      "Module=A; A.bas\r\nModule=B; B.bas\r\nStartup=\"Sub Main\"\r\n");
  for (const std::string name : {"A", "B"}) {
    fs_.AddFile("/w/" + name + ".bas",
                "Attribute VB_Name = \"" + name + "\"\r\nSub Go" + name +
                    "()\r\n  Dim cn As ADODB.Connection\r\n"
                    "  Set cn = New ADODB.Connection\r\n  cn.Open \"x\"\r\n"
                    "End Sub\r\n");
  }
  EXPECT_FALSE(Convert());
  std::vector<std::string> ado = Messages("msado15.dll");
  ASSERT_EQ(ado.size(), 1u);
  EXPECT_EQ(ado[0],
            "/w/P.vbp:3:1: type library \"Microsoft ActiveX Data "
            "Objects 2.8 Library\" (msado15.dll) has no counterpart here: its "
            "objects are late-bound: a Connection and a Recordset are made "
            "with no data provider (Open fails as without the driver), and "
            "making another raises error 429");
  EXPECT_EQ(Messages("MSCOMCTL.OCX").size(), 1u);
  EXPECT_TRUE(Messages("stdole2").empty());
  // Not named again where the objects are used.
  EXPECT_TRUE(Messages("ADODB").empty());
  for (const std::string unit : {"/w/P-pascal/A.pas", "/w/P-pascal/B.pas"}) {
    EXPECT_TRUE(Has(unit, "cn := VBCreateObject('ADODB.Connection');"))
        << File(unit);
    EXPECT_TRUE(Has(unit, "VBLate(cn, 'Open', vbCallMethod, ['x']);"))
        << File(unit);
  }
}

TEST_F(ProjectReferencesTest, AReferencedProjectIsTranslatedWithTheProject) {
  // The library, in a folder of its own, has a class, a module with its
  // own Sub Main, and a project it references in turn; the program's
  // module lists the shared module itself too.
  fs_.AddFile("/w/P.vbp",
              "Type=Exe\r\nReference=*\\Alib\\L.vbp\r\nModule=A; A.bas\r\n"
              "Module=Shared; lib\\Shared.bas\r\nStartup=\"Sub Main\"\r\n");
  fs_.AddFile("/w/A.bas",
              "Attribute VB_Name = \"A\"\r\nSub Main()\r\n  Dim x As Acc\r\n"
              "  Set x = New Acc\r\n  x.N = Twice(2)\r\nEnd Sub\r\n");
  fs_.AddFile("/w/lib/L.vbp",
              "Type=OleDll\r\nReference=*\\Abase\\B.vbp\r\n"
              "Class=Acc; Acc.cls\r\nModule=LibMain; LibMain.bas\r\n"
              "Module=Shared; Shared.bas\r\nStartup=\"Sub Main\"\r\n");
  fs_.AddFile("/w/lib/Acc.cls",
              "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
              "Attribute VB_Name = \"Acc\"\r\nPublic N As Long\r\n");
  fs_.AddFile("/w/lib/LibMain.bas",
              "Attribute VB_Name = \"LibMain\"\r\nSub Main()\r\nEnd Sub\r\n");
  fs_.AddFile("/w/lib/Shared.bas", "Attribute VB_Name = \"Shared\"\r\n");
  fs_.AddFile("/w/lib/base/B.vbp", "Type=OleDll\r\nModule=Calc; Calc.bas\r\n");
  fs_.AddFile("/w/lib/base/Calc.bas",
              "Attribute VB_Name = \"Calc\"\r\n"
              "Public Function Twice(ByVal v As Long) As Long\r\n"
              "  Twice = 2 * v\r\nEnd Function\r\n");
  EXPECT_FALSE(Convert()) << feedback_.messages.front().text;
  EXPECT_TRUE(Has("/w/P-pascal/lib/Acc.pas", "TAcc = class(TVBObject"));
  EXPECT_TRUE(Has("/w/P-pascal/lib/base/Calc.pas", "function Twice("));
  // Typed, not late-bound: the class is the project's now.
  EXPECT_TRUE(Has("/w/P-pascal/A.pas", "x.N := Twice(2);"))
      << File("/w/P-pascal/A.pas");
  const std::string& program = File("/w/P-pascal/Pprj.dpr");
  EXPECT_NE(program.find("VBRunMain(A.Main);"), std::string::npos) << program;
  EXPECT_EQ(program.find("VBRunMain(LibMain"), std::string::npos) << program;
  EXPECT_EQ(program.find("Shared in"), program.rfind("Shared in")) << program;
  // The shared module is counted with the program's own.
  EXPECT_EQ(Messages("/w/P.vbp:2:1: project lib/L.vbp: its 2 forms").size(),
            1u);
  EXPECT_EQ(Messages("project lib/base/B.vbp: its 1 forms").size(), 1u);
}

TEST_F(ProjectReferencesTest, ACompiledLibraryStandsForTheProjectBuildingIt) {
  // The repository's root /r holds .git: the search for the projects that
  // build the referenced files climbs no higher.
  fs_.AddFolder("/r/.git");
  fs_.AddFile(
      "/r/src/app/P.vbp",
      "Type=Exe\r\n"
      "Reference=*\\G{1}#1.0#0#..\\..\\bin\\Lib.dll#Lib\r\n"
      "Object={2}#1.0#0; Ctls.ocx\r\n"
      "Reference=*\\G{3}#1.0#0#C:\\Libs\\GRP.DLL#Grouped\r\n"
      "Reference=*\\G{4}#1.0#0#Tool.dll#Tool\r\n"
      "Reference=*\\G{5}#1.0#0#Outside.dll#Outside\r\n"
      "Reference=*\\G{6}#1.0#0#Same.dll#Same\r\n"
      "Module=A; A.bas\r\nStartup=\"Sub Main\"\r\n");
  fs_.AddFile("/r/src/app/A.bas",
              "Attribute VB_Name = \"A\"\r\nSub Main()\r\n  Dim x As Acc\r\n"
              "  Set x = New Acc\r\n  x.N = 2\r\nEnd Sub\r\n");
  // ExeName32 in Path32, from the library's own folder.
  fs_.AddFile("/r/src/app/Lib.vbp",
              "Type=OleDll\r\nClass=Acc; lib\\Acc.cls\r\n"
              "ExeName32=\"Lib.dll\"\r\nPath32=\"..\\..\\bin\"\r\n");
  fs_.AddFile("/r/src/app/lib/Acc.cls",
              "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
              "Attribute VB_Name = \"Acc\"\r\nPublic N As Long\r\n");
  // No ExeName32: the Name, with the extension of the project's type.
  fs_.AddFile("/r/Ctl.vbp", "Type=Control\r\nName=\"Ctls\"\r\n");
  // Found through the group beside the program; matched by file name.
  fs_.AddFile("/r/src/app/All.vbg",
              "VBGROUP 5.0\r\nStartupProject=P.vbp\r\n"
              "Project=..\\..\\grp\\Grp.vbp\r\n");
  fs_.AddFile("/r/grp/Grp.vbp",
              "Type=OleDll\r\nExeName32=\"Grp.dll\"\r\n");
  // A program is no library; a project above the repository is not
  // looked at.
  fs_.AddFile("/r/src/Tool.vbp", "Type=Exe\r\nName=\"Tool\"\r\n");
  fs_.AddFile("/Outside.vbp", "Type=OleDll\r\nName=\"Outside\"\r\n");
  // A library with a module named as the program's keeps its modules to
  // itself, as VB's compiled library does.
  fs_.AddFile("/r/src/Same.vbp",
              "Type=OleDll\r\nModule=A; Other.bas\r\nName=\"Same\"\r\n");
  fs_.AddFile("/r/src/Other.bas", "Attribute VB_Name = \"A\"\r\n");
  EXPECT_FALSE(Convert("/r/src/app/P.vbp"));
  struct Case {
    std::string file, project;
  };
  for (const Case& c : std::vector<Case>{{"Lib.dll", "Lib.vbp"},
                                         {"Ctls.ocx", "../../Ctl.vbp"},
                                         {"GRP.DLL", "../../grp/Grp.vbp"}}) {
    EXPECT_EQ(Messages(c.file + " is built by project " + c.project +
                       ", which stands for it")
                  .size(),
              1u)
        << c.file;
    EXPECT_TRUE(Messages(c.file + " has no counterpart").empty()) << c.file;
  }
  EXPECT_EQ(Messages("which stands for it").size(), 3u);
  EXPECT_EQ(Messages("(tool.dll) has no counterpart").size(), 1u);
  EXPECT_EQ(Messages("(outside.dll) has no counterpart").size(), 1u);
  EXPECT_EQ(Messages("Same.dll is built by project ../Same.vbp, whose a has "
                     "the name of a module or class of this project")
                .size(),
            1u);
  EXPECT_EQ(Messages("(same.dll) has no counterpart").size(), 1u);
  // Typed, not late-bound: the library's class is the program's now.
  EXPECT_TRUE(Has("/r/src/app/P-pascal/A.pas", "x.N := 2;"))
      << File("/r/src/app/P-pascal/A.pas");
}

TEST_F(ProjectReferencesTest,
       AMissingReferencedProjectIsAnErrorAndTheRestBuilt) {
  fs_.AddFile("/w/P.vbp",
              "Type=Exe\r\nReference=*\\A..\\Gone\\G.vbp\r\n"
              "Module=A; A.bas\r\nStartup=\"Sub Main\"\r\n");
  fs_.AddFile("/w/A.bas",
              "Attribute VB_Name = \"A\"\r\nSub Main()\r\nEnd Sub\r\n");
  EXPECT_TRUE(Convert());
  EXPECT_EQ(Messages("the referenced project").size(), 1u);
  EXPECT_TRUE(Has("/w/P-pascal/Pprj.dpr", "VBRunMain(A.Main);"));
}

TEST_F(ProjectReferencesTest, AnActiveXProjectBecomesALazarusPackage) {
  for (const std::string type : {"OleDll", "OleExe", "Control"}) {
    fs_ = MemoryFileSystem();
    fs_.AddFile("/opt/proc.txt", "");
    fs_.AddFile("/w/P.vbp", "Type=" + type +
                                "\r\nClass=Acc; cls\\Acc.cls\r\n"
                                "Module=A; A.bas\r\n");
    fs_.AddFile("/w/cls/Acc.cls",
                "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
                "Attribute VB_Name = \"Acc\"\r\nPublic N As Long\r\n");
    fs_.AddFile("/w/A.bas", "Attribute VB_Name = \"A\"\r\n");
    EXPECT_FALSE(Convert()) << type;
    const std::string lpk = "/w/P-pascal/Pprj.lpk";
    EXPECT_TRUE(Has(lpk, "<Name Value=\"Pprj\"/>")) << type;
    for (const std::string file :
         {"VBRuntime.pas", "ProjectClasses.pas", "cls/Acc.pas", "A.pas"}) {
      EXPECT_TRUE(Has(lpk, "<Filename Value=\"" + file + "\"/>"))
          << type << " " << file << "\n"
          << File(lpk);
    }
    EXPECT_TRUE(Has(lpk, "<OtherUnitFiles Value=\"cls\"/>")) << File(lpk);
    // No form: the LCL is not needed.
    EXPECT_FALSE(Has(lpk, "LCL")) << File(lpk);
    EXPECT_TRUE(File("/w/P-pascal/Pprj.dpr").empty()) << type;
  }
}

TEST_F(ProjectReferencesTest, ADeepProjectsCompiledUnitsGoToAShortFolder) {
  // fpc cuts the paths of compiled files at 255 characters.
  const std::string form =
      "VERSION 5.00\r\nBegin VB.Form F\r\n   ClientHeight = 100\r\n"
      "   ClientWidth = 100\r\nEnd\r\nAttribute VB_Name = \"F\"\r\n";
  for (size_t depth : {150, 230}) {
    const std::string folder = "/w/" + std::string(depth, 'd');
    fs_.AddFile(folder + "/P.vbp", "Type=Exe\r\nForm=F.frm\r\n");
    fs_.AddFile(folder + "/F.frm", form);
    EXPECT_FALSE(Convert(folder + "/P.vbp"));
    const std::string& lpi = File(folder + "/P-pascal/Pprj.lpi");
    ASSERT_FALSE(lpi.empty()) << depth;
    EXPECT_EQ(lpi.find("<UnitOutputDirectory Value=\"/tmp/quorlan-units/") !=
                  std::string::npos,
              depth > 200)
        << lpi;
  }
}

TEST(ProjectGroupTest, AGroupListsEachOfItsProjectsOnce) {
  MemoryFileSystem fs;
  fs.AddFile("/g/G.vbg",
             "VBGROUP 5.0\r\nStartupProject=Tests\\T.vbp\r\n"
             "Project=Lib\\L.vbp\r\nProject=tests\\t.vbp\r\n");
  fs.AddFile("/g/Tests/T.vbp", "Type=Exe\r\n");
  fs.AddFile("/g/Lib/L.vbp", "Type=OleDll\r\n");
  fs.AddFile("/g/Empty.vbg", "VBGROUP 5.0\r\n");
  std::vector<std::string> projects;
  std::string error;
  ASSERT_TRUE(ReadProjectGroup(fs, "/g/G.vbg", &projects, &error)) << error;
  EXPECT_EQ(projects,
            (std::vector<std::string>{"/g/Tests/T.vbp", "/g/Lib/L.vbp"}));
  EXPECT_FALSE(ReadProjectGroup(fs, "/g/Empty.vbg", &projects, &error));
  EXPECT_EQ(error, "/g/Empty.vbg: the group names no project");
  EXPECT_FALSE(ReadProjectGroup(fs, "/g/Gone.vbg", &projects, &error));
  EXPECT_TRUE(IsProjectGroup("a/B.VBG"));
  EXPECT_FALSE(IsProjectGroup("a/B.vbp"));
}

}  // namespace
}  // namespace quorlan
