// Names in the project's code page: a project saved on a Chinese or a
// Western Windows, copied to a folder whose names are UTF-8.
#include "driver/code_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/charset.h"
#include "conversion_test_base.h"
#include "testing/files.h"

namespace quorlan {
namespace {

namespace fs = std::filesystem;

TEST(CodePageTest, ConvertsAndShowsNames) {
  std::string utf8;
  EXPECT_TRUE(CodePageToUtf8("\xd6\xf7\xb4\xb0\xcc\xe5", 936, &utf8));
  EXPECT_EQ(utf8, "主窗体");
  // In Shift-JIS a backslash byte can be half of a character.
  EXPECT_TRUE(CodePageToUtf8("\x95\x5c", 932, &utf8));
  EXPECT_EQ(utf8, "表");
  EXPECT_FALSE(CodePageToUtf8("\xd6", 936, &utf8));  // cut short
  EXPECT_FALSE(CodePageToUtf8("abc", 437, &utf8));   // not one of ours
  EXPECT_EQ(ShownName("Gr\xf6\xdf"
                      "e",
                      0),
            "Größe");
  EXPECT_EQ(ShownName("Größe", 936), "Größe");
  EXPECT_EQ(ShownName("a\x81z", 1252), "a\xef\xbf\xbdz");
}

class ProjectCodePageTest : public ConversionTestBase {
 protected:
  int ConvertWith(int page) {
    ProjectConvert conversion(feedback_, fs_, {kProcTable, page});
    conversion.VBPConvert("/w/P.vbp");
    return conversion.chosen_code_page();
  }
};

TEST_F(ProjectCodePageTest, ThePageThatFindsMostEntriesIsChosen) {
  struct Case {
    const char* vbp;
    int given;
    int chosen;
    const char* output;  // a file that must be written
  } cases[] = {
      // "Größe" in Windows-1252 is found under its UTF-8 name.
      {.vbp = "Module=G; Gr\xf6\xdf"
              "e.bas\r\n",
       .given = 0,
       .chosen = 1252,
       .output = "/w/Größe.pas"},
      // GBK wins over the pages that read the bytes as something else.
      {.vbp = "Module=T; \xb9\xa4\xbe\xdf.bas\r\n",
       .given = 0,
       .chosen = 936,
       .output = "/w/工具.pas"},
      // A page given is the only one tried.
      {.vbp = "Module=G; Gr\xf6\xdf"
              "e.bas\r\n",
       .given = 1250,
       .chosen = 1250,
       .output = "/w/Größe.pas"},
      // Found as the bytes stand: no page needed.
      {.vbp = "Module=M; M.bas\r\n",
       .given = 0,
       .chosen = 0,
       .output = "/w/M.pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vbp);
    fs_ = MemoryFileSystem();
    fs_.AddFile(kProcTable, "");
    feedback_ = RecordingFeedback();
    fs_.AddFile("/w/P.vbp", c.vbp);
    fs_.AddFile("/w/Größe.bas", "x = 1\r\n");
    fs_.AddFile("/w/工具.bas", "x = 1\r\n");
    fs_.AddFile("/w/M.bas", "x = 1\r\n");
    EXPECT_EQ(ConvertWith(c.given), c.chosen);
    EXPECT_NE(File(c.output), "<missing>");
    EXPECT_TRUE(feedback_.messages.empty());
  }
}

// `utf8` in Windows code page `page`.
std::string InPage(const std::string& utf8, int page) {
  std::string bytes;
  EXPECT_TRUE(ConvertFromUtf8(utf8, "CP" + std::to_string(page), &bytes));
  return bytes;
}

// Where the names do not decide the page, the text does, and the log says
// so; a page given still wins.
TEST_F(ProjectCodePageTest, TheTextDecidesWhereTheNamesDoNot) {
  const std::string chinese =
      InPage("' 打开数据库连接，读取用户的设置\r\nx = 1\r\n", 936);
  struct Case {
    const char* label;
    std::string vbp;
    int given;
    int chosen;
    std::string judged;  // the log line of a page from the text, or ""
    const char* output;
    const char* logged;  // the file's log line
  } cases[] = {
      {"ASCII names", "Module=M; M.bas\r\n", 0, 936,
       "Code page 936 (GBK), from the files' text.", "/w/M.pas",
       "M.bas: 2 lines converted."},
      {"a page given", "Module=M; M.bas\r\n", 1252, 1252, "", "/w/M.pas",
       "M.bas: 2 lines converted."},
      // Found as its bytes stand: the log shows the name in the page.
      {"a GBK name", "Module=T; \xb9\xa4.bas\r\n", 0, 936,
       "Code page 936 (GBK), from the files' text.", "/w/\xb9\xa4.pas",
       "工.bas: 2 lines converted."},
      // Two files, 工 in GBK and 馱 in Big5: the project's Big5 text
      // chooses between them.
      {"a tie",
       "Module=T; \xb9\xa4.bas\r\nVersionFileDescription=\"" +
           InPage("檔案管理系統，讀取使用者的設定", 950) + "\"\r\n",
       0, 950, "Code page 950 (Big5), from the files' text.", "/w/馱.pas",
       "馱.bas: 1 lines converted."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs_ = MemoryFileSystem();
    fs_.AddFile(kProcTable, "");
    feedback_ = RecordingFeedback();
    fs_.AddFile("/w/P.vbp", c.vbp);
    fs_.AddFile("/w/M.bas", chinese);
    if (c.chosen == 950) {
      fs_.AddFile("/w/工.bas", "x = 1\r\n");
      fs_.AddFile("/w/馱.bas", "x = 1\r\n");
    } else {
      fs_.AddFile("/w/\xb9\xa4.bas", chinese);
    }
    EXPECT_EQ(ConvertWith(c.given), c.chosen);
    EXPECT_NE(File(c.output), "<missing>");
    EXPECT_TRUE(feedback_.messages.empty());
    const bool judged = std::find(feedback_.log.begin(), feedback_.log.end(),
                                  c.judged) != feedback_.log.end();
    EXPECT_EQ(judged, !c.judged.empty());
    EXPECT_NE(std::find(feedback_.log.begin(), feedback_.log.end(), c.logged),
              feedback_.log.end());
  }
}

TEST_F(ProjectCodePageTest, AWrongPageGivenFindsNothingAndShowsUtf8) {
  fs_.AddFile("/w/P.vbp",
              "Module=G; Gr\xf6\xdf"
              "e.bas\r\n");
  fs_.AddFile("/w/Größe.bas", "x = 1\r\n");
  EXPECT_EQ(ConvertWith(936), 936);
  ASSERT_EQ(feedback_.messages.size(), 1u);
  // The message shows the name as the given page reads it, in UTF-8.
  EXPECT_NE(feedback_.messages[0].text.find("/w/Gr鲞e.bas: No such file"),
            std::string::npos)
      << feedback_.messages[0].text;
}

TEST(CodePageFixtureTest, ChineseAndWesternProjectsInAUtf8Folder) {
  std::string temporary =
      (fs::temp_directory_path() / "quorlan-code-pages-XXXXXX").string();
  ASSERT_NE(::mkdtemp(temporary.data()), nullptr);
  fs::path dir = temporary;
  fs::copy(QUORLAN_SOURCE_DIR "/tests/fixtures/code_pages", dir,
           fs::copy_options::recursive);
  RealFileSystem real;
  struct Case {
    const char* vbp;
    int page;
    int found;  // entries found through the page
    std::vector<const char*> outputs;
    const char* skipped_line;
  } cases[] = {
      {.vbp = "Chinese.vbp",
       .page = 936,
       .found = 3,
       .outputs = {"窗体/主窗体.pas", "窗体/主窗体.dfm", "工具.pas",
                   "Chineseprj.dpr"},
       .skipped_line = "订单.cls: not converted (class module; the structured "
                       "translator translates classes)"},
      {.vbp = "Western.vbp",
       .page = 1252,
       .found = 2,
       .outputs = {"Café.pas", "Café.dfm", "Größe.pas", "Westernprj.dpr"},
       .skipped_line = nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vbp);
    RecordingFeedback feedback;
    ProjectConvert conversion(feedback, real, {""});
    conversion.VBPConvert((dir / c.vbp).string());
    EXPECT_FALSE(conversion.had_errors());
    EXPECT_EQ(conversion.chosen_code_page(), c.page);
    for (const char* output : c.outputs) {
      EXPECT_TRUE(fs::exists(dir / output)) << output;
    }
    EXPECT_NE(
        std::find(feedback.log.begin(), feedback.log.end(),
                  "Names in code page " + std::to_string(c.page) + ": " +
                      std::to_string(c.found) + " entries found through it."),
        feedback.log.end());
    if (c.skipped_line != nullptr) {
      EXPECT_EQ(feedback.log.back(), c.skipped_line);
    }
  }
  // The program file lists the units by the names found.
  std::string program = ReadAll(dir / "Chineseprj.dpr");
  EXPECT_NE(program.find("窗体\\主窗体 in '窗体\\主窗体.pas'"),
            std::string::npos)
      << program;
  // A continued function head in the fixture gives one head.
  std::string unit = ReadAll(dir / "工具.pas");
  EXPECT_NE(unit.find("function add(a : longint;b : longint):longint;\r\n"
                      "begin\r\n"),
            std::string::npos)
      << unit;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorlan
