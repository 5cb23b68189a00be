// The --build step with a fake process runner: which tool runs on what,
// and where the compiler's messages are shown and reported.
#include "driver/build_project.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/process.h"
#include "driver/project_convert.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

// Answers for the tools it knows (name -> path) and gives the output that
// `reply` makes from the request.
class FakeRunner : public ProcessRunner {
 public:
  std::vector<std::pair<std::string, std::string>> tools = {
      {"fpc", "/usr/bin/fpc"}, {"lazbuild", "/usr/bin/lazbuild"}};
  std::function<ProcessResult(const ProcessRequest&)> reply;
  std::vector<ProcessRequest> requests;

  std::string FindProgram(std::string_view name) override {
    for (const auto& [tool, path] : tools) {
      if (tool == name) return path;
    }
    return "";
  }
  ProcessResult Run(const ProcessRequest& request) override {
    requests.push_back(request);
    return reply(request);
  }
};

ProcessResult Finished(int status, std::string output) {
  ProcessResult r;
  r.started = true;
  r.exit_status = status;
  r.output = std::move(output);
  return r;
}

ProcessResult NotStarted(std::string error) {
  ProcessResult r;
  r.error = std::move(error);
  return r;
}

ProcessResult TimedOut() {
  ProcessResult r = Finished(137, "");
  r.timed_out = true;
  return r;
}

// The line (from 1) of `text` that holds `part`; 0 when none does.
int LineOf(const std::string& text, const std::string& part) {
  size_t at = text.find(part);
  if (at == std::string::npos) return 0;
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

class BuildProjectTest : public ::testing::Test {
 protected:
  BuildProjectTest() {
    fs_.AddFile("/opt/proc.txt", "");
    fs_.AddFile("/w/P.vbp",
                "Type=Exe\r\nModule=Module1; Module1.bas\r\n"
                "Startup=\"Sub Main\"\r\n");
    fs_.AddFile("/w/Module1.bas",
                "Attribute VB_Name = \"Module1\"\r\n"
                "Sub Main()\r\n"
                "    Dim n As Integer\r\n"
                "    n = 2\r\n"
                "    Debug.Print n\r\n"
                "End Sub\r\n");
  }

  bool Convert(bool build = true) {
    ConvertOptions options;
    options.proc_table_path = "/opt/proc.txt";
    options.structured = true;
    options.build = build;
    options.build_timeout_seconds = 60;
    ProjectConvert conversion(feedback_, fs_, options, &runner_);
    conversion.VBPConvert("/w/P.vbp");
    report_ = conversion.report();
    return conversion.had_errors();
  }

  MemoryFileSystem fs_;
  RecordingFeedback feedback_;
  FakeRunner runner_;
  ProjectReport report_;
};

TEST_F(BuildProjectTest, FpcErrorsAreShownAtTheVbLineAndReportedThere) {
  int pascal_line = 0;
  runner_.reply = [&](const ProcessRequest&) {
    // The unit is written by then: the error is on the line of `n = 2`.
    pascal_line = LineOf(fs_.files().at("/w/P-pascal/Module1.pas"), "n := 2;");
    return Finished(
        1,
        "Compiling Module1.pas\n"
        "/w/P-pascal/Module1.pas(" +
            std::to_string(pascal_line) +
            ",3) Error: Identifier not found \"n\"\n"
            "/w/P-pascal/Module1.pas(3,1) Note: Local variable \"k\" not used\n"
            "/w/P-pascal/VBRuntime.pas(6510,28) Warning: function result variable of "
            "a managed type does not seem to be initialized\n"
            "/w/P-pascal/VBRuntime.pas(12,1) Error: Duplicate identifier \"X\"\n"
            "Module1.pas(9) Fatal: There were 2 errors compiling module, "
            "stopping\n"
            "Fatal: Compilation aborted\n"
            "Error: /usr/bin/ppcx64 returned an error exitcode\n");
  };
  EXPECT_TRUE(Convert());
  ASSERT_GT(pascal_line, 0);
  ASSERT_EQ(runner_.requests.size(), 1u);
  const ProcessRequest& r = runner_.requests[0];
  EXPECT_EQ(r.program, "/usr/bin/fpc");
  EXPECT_EQ(r.folder, "/w/P-pascal");
  EXPECT_EQ(r.timeout_seconds, 60);
  // The executable beside the .vbp, as VB put the .exe.
  EXPECT_EQ(r.args,
            (std::vector<std::string>{"-Mdelphi", "-vewb", "-FU/w/P-pascal/lib",
                                      "-o../Pprj", "Pprj.dpr"}));
  // The note, the runtime's warning and the closing lines are left out.
  EXPECT_EQ(
      feedback_.messages,
      (std::vector<RecordedMessage>{
          {"/w/Module1.bas:4:1: Identifier not found \"n\" (P-pascal/Module1.pas:" +
               std::to_string(pascal_line) + ":3)",
           Icon::kError},
          {"/w/P-pascal/VBRuntime.pas:12:1: Duplicate identifier \"X\"",
           Icon::kError}}));

  ASSERT_EQ(report_.entries.size(), 1u);
  const std::vector<ReportMessage>& m = report_.entries[0].messages;
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].line, 4u);
  EXPECT_EQ(m[0].severity, Severity::kError);
  ASSERT_EQ(report_.messages.size(), 1u);  // VBRuntime.pas: no VB file
  EXPECT_EQ(report_.build.status, BuildStatus::kFailed);
  EXPECT_EQ(report_.build.tool, "fpc");
  EXPECT_EQ(report_.build.errors, 2u);
  EXPECT_EQ(report_.build.first_error,
            "Module1.bas:4: Identifier not found \"n\"");
  EXPECT_EQ(report_.Totals().build_failed, 1u);
}

TEST_F(BuildProjectTest, AFormProjectIsBuiltWithLazbuildOnItsLazarusProject) {
  fs_.AddFile("/w/P.vbp",
              "Type=Exe\r\nForm=Forms\\Main.frm\r\nStartup=\"Main\"\r\n");
  fs_.AddFile("/w/Forms/Main.frm",
              "VERSION 5.00\r\n"
              "Begin VB.Form Main\r\n"
              "   Caption = \"Main\"\r\n"
              "End\r\n"
              "Attribute VB_Name = \"Main\"\r\n"
              "Private Sub Form_Load()\r\n"
              "    Me.Caption = \"Hello\"\r\n"
              "End Sub\r\n");
  int pascal_line = 0;
  runner_.reply = [&](const ProcessRequest&) {
    pascal_line = LineOf(fs_.files().at("/w/P-pascal/Forms/Main.pas"), "'Hello'");
    // lazbuild has fpc number its messages.
    return Finished(0,
                    "(3104) Compiling Main.pas\n"
                    "/w/P-pascal/Forms/Main.pas(" +
                        std::to_string(pascal_line) +
                        ",20) Warning: (4105) Implicit string type conversion\n"
                        "/w/P-pascal/Forms/Main.pas(2,1) Hint: (5024) Parameter not "
                        "used\n"
                        "(9015) Linking /w/Pprj\n");
  };
  EXPECT_FALSE(Convert());
  ASSERT_GT(pascal_line, 0);
  ASSERT_EQ(runner_.requests.size(), 1u);
  EXPECT_EQ(runner_.requests[0].program, "/usr/bin/lazbuild");
  EXPECT_EQ(runner_.requests[0].folder, "/w/P-pascal");
  EXPECT_EQ(runner_.requests[0].args, std::vector<std::string>{"Pprj.lpi"});
  // The .frm's lines count its form description too.
  EXPECT_EQ(feedback_.messages,
            (std::vector<RecordedMessage>{
                {"/w/Forms/Main.frm:7:1: Implicit string type conversion "
                 "(P-pascal/Forms/Main.pas:" +
                     std::to_string(pascal_line) + ":20)",
                 Icon::kWarning}}));
  EXPECT_EQ(report_.build.status, BuildStatus::kBuilt);
  EXPECT_EQ(report_.build.tool, "lazbuild");
  EXPECT_EQ(report_.build.program, "/w/Pprj");
  EXPECT_EQ(report_.build.warnings, 1u);
  ASSERT_EQ(report_.entries.size(), 1u);
  EXPECT_EQ(report_.entries[0].messages.size(), 1u);
}

TEST_F(BuildProjectTest, WhatStopsABuildIsAnError) {
  struct Case {
    const char* name;
    bool has_fpc;
    ProcessResult result;
    std::string message;
    BuildStatus status;
  } cases[] = {
      {"no fpc on PATH",
       false,
       {},
       "cannot build /w/P-pascal/Pprj.dpr: fpc was not found on PATH (install the "
       "Debian package fpc)",
       BuildStatus::kNotRun},
      {"fpc cannot be started", true,
       NotStarted("/usr/bin/fpc: Permission denied"),
       "cannot build /w/P-pascal/Pprj.dpr: /usr/bin/fpc: Permission denied",
       BuildStatus::kFailed},
      {"no message of the compiler's", true,
       Finished(1, "Free Pascal Compiler\nld: cannot find -lgtk\n"),
       "fpc ended with status 1:\nFree Pascal Compiler\nld: cannot find -lgtk",
       BuildStatus::kFailed},
      {"too slow", true, TimedOut(), "fpc did not finish within 60 s",
       BuildStatus::kFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    feedback_.messages.clear();
    runner_.tools = {};
    if (c.has_fpc) runner_.tools = {{"fpc", "/usr/bin/fpc"}};
    runner_.reply = [&](const ProcessRequest&) { return c.result; };
    EXPECT_TRUE(Convert());
    EXPECT_EQ(feedback_.messages,
              (std::vector<RecordedMessage>{{c.message, Icon::kError}}));
    EXPECT_EQ(report_.build.status, c.status);
    EXPECT_EQ(report_.build.tool, "fpc");
  }
}

TEST_F(BuildProjectTest, WithoutTheOptionNothingIsRun) {
  EXPECT_FALSE(Convert(/*build=*/false));
  EXPECT_TRUE(runner_.requests.empty());
  EXPECT_EQ(report_.build.status, BuildStatus::kNotRun);
  EXPECT_EQ(report_.build.tool, "");
}

TEST(CompilerMessagesTest, ErrorsAndWarningsAreReadHintsAndEchoesLeftOut) {
  std::vector<CompilerMessage> got = ParseCompilerMessages(
      "Free Pascal Compiler version 3.2.2\r\n"
      "U.pas(8,3) Error: Identifier not found \"x\"\r\n"
      "/a b/U.pas(12) Warning: (4105) Implicit string type conversion\n"
      "U.pas(9,1) Hint: (5024) Parameter \"Sender\" not used\n"
      "U.pas(4,1) Note: Local variable \"k\" not used\n"
      "P.dpr(3,1) Fatal: Can't find unit Gone used by P\n"
      "U.pas(11) Fatal: There were 1 errors compiling module, stopping\n"
      "Fatal: Compilation aborted\n"
      "Error: /usr/bin/ppcx64 returned an error exitcode\n"
      "Error: (lazarus) Missing package LCLBase\n"
      "Error: (lazarus) Compile Project, Target: P: stopped with exit code 1\n"
      "Error: (lazbuild) failed compiling of project /w/P.lpi\n"
      "(3104) Compiling U.pas\n");
  struct Want {
    std::string file;
    int line, column;
    Severity severity;
    std::string text;
  };
  const Want want[] = {
      {"U.pas", 8, 3, Severity::kError, "Identifier not found \"x\""},
      {"/a b/U.pas", 12, 0, Severity::kWarning,
       "Implicit string type conversion"},
      {"P.dpr", 3, 1, Severity::kError, "Can't find unit Gone used by P"},
      {"", 0, 0, Severity::kError, "(lazarus) Missing package LCLBase"},
  };
  ASSERT_EQ(got.size(), std::size(want));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].file, want[i].file);
    EXPECT_EQ(got[i].line, want[i].line);
    EXPECT_EQ(got[i].column, want[i].column);
    EXPECT_EQ(got[i].severity, want[i].severity);
    EXPECT_EQ(got[i].text, want[i].text);
  }
  EXPECT_EQ(LinkedProgram("(9015) Linking ./bin/P\nLinking P\n", "/w"), "/w/P");
  EXPECT_EQ(LinkedProgram("Compiling P.dpr\n", "/w"), "");
}

}  // namespace
}  // namespace quorlan
