// The driver's structured path on projects held in memory: what is written,
// what is shown and what the report holds when modules are missing or do
// not parse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_TRUE(Has("/w/A.pas"));
  EXPECT_FALSE(Has("/w/Gone.pas"));
  ASSERT_TRUE(Has("/w/Pprj.dpr"));
  const std::string& program = fs_.files().at("/w/Pprj.dpr");
  EXPECT_NE(program.find("A in 'A.pas'"), std::string::npos) << program;
  EXPECT_EQ(program.find("Gone"), std::string::npos) << program;
  EXPECT_TRUE(Has("/w/VBRuntime.pas"));
  EXPECT_EQ(feedback_.status, "Done with errors.");

  ASSERT_EQ(report_.entries.size(), 2u);
  EXPECT_EQ(report_.entries[0].status, EntryStatus::kFailed);
  EXPECT_EQ(report_.entries[1].status, EntryStatus::kConverted);
  EXPECT_EQ(report_.entries[1].outputs, std::vector<std::string>{"/w/A.pas"});
  EXPECT_GT(report_.entries[1].statements, 0u);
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
  ASSERT_TRUE(Has("/w/A.pas"));
  EXPECT_NE(fs_.files().at("/w/A.pas").find("VBDebugPrint"), std::string::npos);
  ASSERT_EQ(report_.entries.size(), 1u);
  ASSERT_FALSE(report_.entries[0].messages.empty());
  EXPECT_EQ(report_.entries[0].messages[0].line, 3u);
  EXPECT_EQ(report_.entries[0].messages[0].severity, Severity::kError);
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

  ConversionReport report;
  report.projects.push_back(report_);
  std::string json = ReportJson(report);
  EXPECT_NE(json.find("\"api_functions\": [{\"library\": \"kernel32.dll\", "
                      "\"name\": \"GetTickCount\"}, {"),
            std::string::npos)
      << json;
  EXPECT_NE(ReportHtml(report).find("API functions: GetTickCount "
                                    "(kernel32.dll), GetWindowsDirectoryA "
                                    "(kernel32.dll)"),
            std::string::npos);
}

}  // namespace
}  // namespace quorlan
