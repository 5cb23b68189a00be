// The command-line program as a user runs it: options, exit status and the
// whole texts it prints.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/version.h"
#include "testing/files.h"

namespace quorlan {
namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: quorlan [-s|--string-functions]"
    " [--structured [-o|--output DIR] [--build]]\n"
    "               [--proc-table FILE] [-q|--quiet] [--codepage N]\n"
    "               [--report FILE.json|FILE.html] [--] PROJECT.vbp|GROUP.vbg...\n"
    "       quorlan --help | --version\n";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    std::string temporary =
        (fs::temp_directory_path() / "quorlan-cli-XXXXXX").string();
    EXPECT_NE(::mkdtemp(temporary.data()), nullptr);
    dir_ = temporary;
  }
  ~CliTest() override { fs::remove_all(dir_); }

  /// Runs build/quorlan with `arguments` (shell words) in the scratch
  /// folder.
  Outcome Quorlan(const std::string& arguments) {
    std::string command = "cd '" + dir_.string() + "' && '" +
                          QUORLAN_BINARY_DIR "/quorlan' " + arguments +
                          " >out.txt 2>err.txt";
    int status = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(dir_ / "out.txt");
    run.err = ReadAll(dir_ / "err.txt");
    return run;
  }

  fs::path dir_;
};

TEST_F(CliTest, UsageErrorsExitWithTwoAndTheUsage) {
  struct Case {
    const char* arguments;
    const char* message;  // the line before the usage
  } cases[] = {
      {.arguments = "", .message = ""},
      {.arguments = "--proc-table", .message = ""},
      {.arguments = "-x", .message = "quorlan: unknown option '-x'\n"},
      {.arguments = "--bogus P.vbp",
       .message = "quorlan: unknown option '--bogus'\n"},
      {.arguments = "P.vbp --codepage 437",
       .message = "quorlan: unknown code page '437' (1250 to 1258, 874, 932, "
                  "936, 949, 950)\n"},
      {.arguments = "--report r.txt P.vbp",
       .message = "quorlan: the report file must end in .json or .html: "
                  "'r.txt'\n"},
      {.arguments = "--structured -o", .message = ""},
      {.arguments = "-o out P.vbp",
       .message = "quorlan: -o is for --structured; the line rules write "
                  "beside the sources\n"},
      {.arguments = "--structured -o out a/P.vbp b/p.vbp",
       .message = "quorlan: two projects named 'p' cannot share -o's "
                  "folder\n"},
      {.arguments = "--build P.vbp",
       .message = "quorlan: --build needs --structured\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    Outcome run = Quorlan(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(c.message) + kUsage);
  }
}

TEST_F(CliTest, SeveralProjectsConvertInTurnAndTheWorstStatusWins) {
  WriteAll(dir_ / "A.vbp", "Module=Gone; Gone.bas\r\n");
  WriteAll(dir_ / "B.vbp", "Module=M; M.bas\r\n");
  WriteAll(dir_ / "M.bas", "x = 1\r\n");
  WriteAll(dir_ / "proc.txt", "");
  // "--" ends the options: "-q" after it would be a project.
  Outcome run = Quorlan("-q --proc-table proc.txt -- A.vbp B.vbp");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, (dir_ / "A.vbp").string() +
                         "\n-------------------\n0 forms.\n1 modules.\n" +
                         (dir_ / "B.vbp").string() +
                         "\n-------------------\n0 forms.\n1 modules.\n"
                         "M.bas: 1 lines converted.\n");
  EXPECT_TRUE(run.err.ends_with("Done with errors.\nDone!\n")) << run.err;
  EXPECT_NE(ReadAll(dir_ / "M.pas"), "");
  EXPECT_EQ(Quorlan("-q --proc-table proc.txt -- -q").status, 1);
}

// The JSON report of a project with a converted, a failed and a skipped
// entry, read back by Python's json module.
TEST_F(CliTest, JsonReportAccountsForEveryEntry) {
  WriteAll(dir_ / "P.vbp",
           "Module=M; M.bas\r\nModule=Gone; Gone.bas\r\n"
           "Class=C; C.cls\r\nUserControl=U.ctl\r\n");
  WriteAll(dir_ / "M.bas",
           "Attribute VB_Name = \"M\"\r\n"
           "Sub A(ByVal x As Long, _\r\n    ByVal y As Long)\r\n"
           "' only a comment\r\n"
           "Exit Sub\r\ndim\r\nEnd Sub\r\n");
  WriteAll(dir_ / "C.cls", "a\r\nb\r\nc\r\n");
  WriteAll(dir_ / "proc.txt", "");
  Outcome run = Quorlan("-q --proc-table proc.txt --report r.json P.vbp");
  EXPECT_EQ(run.status, 1);
  WriteAll(dir_ / "check.py", R"(import json, sys
r = json.load(open('r.json'))
e = {x['source']: x for x in r['entries']}
assert r['engine'] == 'rules' and r['project'].endswith('/P.vbp'), r
assert list(e) == ['M.bas', 'Gone.bas', 'C.cls', 'U.ctl'], list(e)
m = e['M.bas']
assert (m['kind'], m['status'], m['lines'], m['statements'],
        m['untranslated']) == ('module', 'converted', 7, 4, 2), m
assert m['outputs'][0].endswith('/M.pas'), m
msgs = [(x['line'], x['severity']) for x in m['messages']]
assert msgs == [(6, 'warning'), (6, 'warning')], msgs
assert m['messages'][0]['source_line'] == 'dim', m
g = e['Gone.bas']
assert (g['status'], g['outputs'], g['lines']) == ('failed', [], 0), g
assert g['messages'][0]['severity'] == 'error', g
assert 'No such file' in g['messages'][0]['text'], g
c = e['C.cls']
assert (c['kind'], c['status'], c['lines']) == ('class', 'skipped', 3), c
assert e['U.ctl']['kind'] == 'usercontrol', e
t = r['totals']
assert (t['files'], t['converted'], t['failed'], t['skipped'], t['lines'],
        t['statements'], t['untranslated'], t['errors'], t['warnings']) == (
        4, 1, 1, 2, 10, 4, 2, 1, 2), t
assert r['options']['proc_table'] == 'proc.txt', r['options']
assert r['time_seconds'] >= 0
print('ok')
)");
  std::string command = "cd '" + dir_.string() + "' && python3 check.py";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(CliTest, HelpAndVersion) {
  Outcome help = Quorlan("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with(kUsage)) << help.out;
  EXPECT_NE(help.out.find("  --proc-table FILE "), std::string::npos);
  EXPECT_EQ(help.err, "");

  Outcome version = Quorlan("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("quorlan ") + kVersion + "\n");
}

TEST_F(CliTest, ConvertsWithTheNamedProcTable) {
  WriteAll(dir_ / "P.vbp", "Module=M; M.bas\r\n");
  WriteAll(dir_ / "M.bas", "Attribute VB_Name = \"M\"\r\nMsgBox \"hi\"\r\n");
  WriteAll(dir_ / "table.txt", "msgbox;ShowMessage\r\n");
  Outcome run = Quorlan("-q --proc-table table.txt P.vbp");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, (dir_ / "P.vbp").string() +
                         "\n-------------------\n0 forms.\n1 modules.\n"
                         "M.bas: 2 lines converted.\n");
  EXPECT_EQ(run.err, "Done!\n");
  std::string unit = ReadAll(dir_ / "M.pas");
  EXPECT_NE(unit.find("\r\nShowMessage 'hi'\r\n"), std::string::npos) << unit;
}

TEST_F(CliTest, AFileThatCannotBeReadExitsWithOne) {
  WriteAll(dir_ / "P.vbp", "Module=Gone; Gone.bas\r\n");
  WriteAll(dir_ / "proc.txt", "");
  Outcome run = Quorlan("-q --proc-table proc.txt P.vbp");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "error: A general conversion error occured!!\n" +
                         (dir_ / "Gone.bas").string() +
                         ": No such file or directory\nDone with errors.\n");
}

TEST_F(CliTest, StructuredTranslationReportsWhatItLeavesInTheCompilersForm) {
  WriteAll(dir_ / "P.vbp",
           "Type=Exe\r\nModule=M; M.bas\r\nStartup=\"Sub Main\"\r\n");
  WriteAll(
      dir_ / "M.bas",
      "Attribute VB_Name = \"M\"\r\nSub Main()\r\n    GoSub Work\r\n"
      "    Exit Sub\r\nWrk:\r\n    Debug.Print \"x\"\r\n    Resume Later\r\n"
      "End Sub\r\n");
  WriteAll(dir_ / "proc.txt", "");
  Outcome run = Quorlan("-q --structured --proc-table proc.txt P.vbp");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string m = (dir_ / "M.bas").string();
  EXPECT_EQ(run.err,
            m + ":3:5: warning: GoSub Work: the procedure has no such label\n" +
                m +
                ":7:5: warning: Resume Later: the procedure has no such "
                "label\nDone!\n");
  const std::string out = (dir_ / "P-pascal").string();
  EXPECT_EQ(run.out, (dir_ / "P.vbp").string() +
                         "\n-------------------\n0 forms.\n1 modules.\n"
                         "Writing to " +
                         out +
                         "\n"
                         "M.bas: 8 lines converted.\n"
                         "Build with: cd " +
                         out +
                         " && mkdir -p lib && fpc "
                         "-Mdelphi -FUlib -o../Pprj Pprj.dpr\n");
  for (const char* written : {"M.pas", "Pprj.dpr", "VBRuntime.pas"}) {
    EXPECT_TRUE(fs::exists(dir_ / "P-pascal" / written)) << written;
  }
  // The untranslated statements stay in the unit as comments with their VB
  // text.
  std::string unit = ReadAll(dir_ / "P-pascal" / "M.pas");
  EXPECT_NE(unit.find("GoSub Work"), std::string::npos) << unit;
}

// -o names the folder of one project; with several, each goes to a folder
// of its own under it, and the executable still goes beside its .vbp.
TEST_F(CliTest, OutputFolderForOneProjectOrEach) {
  for (const char* project : {"a/One", "b/Two"}) {
    fs::create_directories(dir_ / project);
    WriteAll(dir_ / project / "P.vbp",
             "Type=Exe\r\nModule=M; M.bas\r\nExeName32=\"Run.exe\"\r\n");
    WriteAll(dir_ / project / "M.bas", "Attribute VB_Name = \"M\"\r\n");
  }
  fs::rename(dir_ / "b/Two/P.vbp", dir_ / "b/Two/Q.vbp");
  WriteAll(dir_ / "proc.txt", "");
  Outcome one =
      Quorlan("-q --structured --proc-table proc.txt -o out a/One/P.vbp");
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_TRUE(fs::exists(dir_ / "out/M.pas"));
  EXPECT_NE(one.out.find(" -o../a/One/Run Pprj.dpr\n"), std::string::npos)
      << one.out;
  Outcome two = Quorlan(
      "-q --structured --proc-table proc.txt --output=each a/One/P.vbp "
      "b/Two/Q.vbp");
  EXPECT_EQ(two.status, 0) << two.err;
  EXPECT_TRUE(fs::exists(dir_ / "each/P/M.pas"));
  EXPECT_TRUE(fs::exists(dir_ / "each/Q/Qprj.dpr"));
  EXPECT_NE(two.out.find(" -o../../b/Two/Run Qprj.dpr\n"), std::string::npos)
      << two.out;
  EXPECT_FALSE(fs::exists(dir_ / "a/One/M.pas"));
}

TEST_F(CliTest, AGroupConvertsEachOfItsProjects) {
  for (const char* project : {"app", "lib"}) {
    fs::create_directories(dir_ / project);
    WriteAll(dir_ / project / "M.bas", "Attribute VB_Name = \"M\"\r\n");
  }
  WriteAll(dir_ / "app/App.vbp", "Type=Exe\r\nModule=M; M.bas\r\n");
  WriteAll(dir_ / "lib/Lib.vbp", "Type=OleDll\r\nModule=M; M.bas\r\n");
  WriteAll(dir_ / "G.vbg",
           "VBGROUP 5.0\r\nStartupProject=app\\App.vbp\r\n"
           "Project=lib\\Lib.vbp\r\n");
  WriteAll(dir_ / "proc.txt", "");
  Outcome run = Quorlan("-q --structured --proc-table proc.txt G.vbg");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir_ / "app/App-pascal/Appprj.dpr"));
  EXPECT_TRUE(fs::exists(dir_ / "lib/Lib-pascal/Libprj.lpk"));
  // With -o, each to a folder named after its project.
  run = Quorlan("-q --structured --proc-table proc.txt -o out G.vbg");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir_ / "out/App/Appprj.dpr"));
  EXPECT_TRUE(fs::exists(dir_ / "out/Lib/Libprj.lpk"));
  Outcome missing = Quorlan("-q --structured Gone.vbg");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Gone.vbg: "), std::string::npos) << missing.err;
}

// --build with the real fpc. `parts() = Split(...)` is VB's assignment to
// a whole dynamic array; the unit writes it with empty brackets, which fpc
// rejects: its errors come back at the VB line.
class CliBuildTest : public CliTest {
 protected:
  static bool HasFpc() { return std::system("command -v fpc >/dev/null") == 0; }
  void WriteProject(std::string_view assignment) {
    WriteAll(dir_ / "P.vbp",
             "Type=Exe\r\nModule=Words; Words.bas\r\nStartup=\"Sub Main\"\r\n");
    WriteAll(dir_ / "Words.bas",
             "Attribute VB_Name = \"Words\"\r\n"
             "Sub Main()\r\n"
             "    Dim parts() As String\r\n" +
                 std::string(assignment) +
                 "\r\n"
                 "    Debug.Print UBound(parts)\r\n"
                 "End Sub\r\n");
    WriteAll(dir_ / "proc.txt", "");
  }
};

TEST_F(CliBuildTest, ABuiltProgramRuns) {
  if (!HasFpc()) GTEST_SKIP() << "fpc is not installed";
  WriteProject("    parts = Split(\"a b\", \" \")");
  Outcome run = Quorlan("-q --structured --build --proc-table proc.txt P.vbp");
  EXPECT_EQ(run.status, 0) << run.err;
  // The program is built in the output folder, and the executable goes
  // where VB put the .exe: beside the .vbp.
  const std::string dpr = (dir_ / "P-pascal" / "Pprj.dpr").string();
  EXPECT_TRUE(run.out.ends_with("Building " + dpr + " with fpc.\n" + dpr +
                                ": built " + (dir_ / "Pprj").string() + ".\n"))
      << run.out;
  EXPECT_EQ(run.err, "Done!\n");
  // UBound of the two words.
  std::string command = "cd '" + dir_.string() + "' && ./Pprj >run.txt";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadAll(dir_ / "run.txt"), " 1 \n");
}

TEST_F(CliBuildTest, CompileErrorsAreShownAtTheirVbLine) {
  if (!HasFpc()) GTEST_SKIP() << "fpc is not installed";
  // VB raises Overflow when it runs; the constant out of a Byte's range
  // is a compile error of Free Pascal's.
  WriteProject(
      "    parts = Split(\"a b\", \" \"): Dim b As Byte: b = -1");
  Outcome run = Quorlan(
      "-q --structured --build --proc-table proc.txt --report r.json P.vbp");
  EXPECT_EQ(run.status, 1);
  std::string unit = ReadAll(dir_ / "P-pascal" / "Words.pas");
  size_t at = unit.find("b := -1");
  ASSERT_NE(at, std::string::npos) << unit;
  std::string line = std::to_string(
      1 + std::count(unit.begin(), unit.begin() + static_cast<long>(at), '\n'));
  const std::string vb = (dir_ / "Words.bas").string();
  const std::string error =
      "range check error while evaluating constants (-1 must be between 0 "
      "and 255)";
  EXPECT_EQ(run.err, vb + ":4:1: error: " + error + " (P-pascal/Words.pas:" +
                         line + ":8)\nDone with errors.\n");
  WriteAll(dir_ / "check.py", R"(import json
r = json.load(open('r.json'))
b = r['projects'][0]['build']
assert (b['status'], b['tool'], b['errors']) == ('failed', 'fpc', 1), b
assert b['first_error'].startswith('Words.bas:4: range check error'), b
m = r['entries'][0]['messages']
assert [(x['line'], x['severity']) for x in m] == [(4, 'error')], m
assert r['totals']['build_failed'] == 1, r['totals']
)");
  std::string command = "cd '" + dir_.string() + "' && python3 check.py";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(CliBuildTest, AMissingCompilerIsNamedWithItsPackage) {
  WriteProject("    parts = Split(\"a b\", \" \")");
  // PATH is set for quorlan alone, named by its full path.
  std::string command = "cd '" + dir_.string() + "' && PATH=/nowhere '" +
                        QUORLAN_BINARY_DIR
                        "/quorlan' -q --structured --build "
                        "--proc-table proc.txt P.vbp >out.txt 2>err.txt";
  int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_EQ(ReadAll(dir_ / "err.txt"),
            "error: cannot build " + (dir_ / "P-pascal" / "Pprj.dpr").string() +
                ": fpc was not found on PATH (install the Debian package "
                "fpc)\nDone with errors.\n");
}

}  // namespace
}  // namespace quorlan
