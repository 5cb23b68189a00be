// Bad and large input: binary files with a VB name, very long and very many
// lines, odd project entries, folders and devices where files belong, names
// in another code page. Each converts to the end with clear messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "driver/project_convert.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

constexpr char kProcTable[] = "/opt/quorlan/proc.txt";
constexpr char kGeneralError[] = "A general conversion error occured!!\r\n";
constexpr char kUnitHead[] =
    "unit M;\r\ninterface\r\nuses  Windows, Messages, SysUtils, Variants, "
    "Classes, Graphics, Controls, Forms,  Dialogs, StdCtrls;\r\ntype\r\n";

// Bytes of every value, NUL and line ends included, the same on every run.
std::string Garbage(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(size, '\0');
  for (char& c : text) c = static_cast<char>(random() & 0xff);
  return text;
}

size_t CountOf(const std::string& text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++n;
  return n;
}

class BadInputTest : public ::testing::Test {
 protected:
  BadInputTest() { fs_.AddFile(kProcTable, "msgbox;showmessage\r\n"); }

  bool Convert(const std::string& project, FileSystem& fs) {
    ProjectConvert conversion(feedback_, fs, {kProcTable});
    conversion.VBPConvert(project);
    return conversion.had_errors();
  }
  bool Convert(const std::string& project) { return Convert(project, fs_); }

  const std::string& File(const std::string& path) {
    static const std::string missing = "<missing>";
    auto it = fs_.files().find(path);
    return it == fs_.files().end() ? missing : it->second;
  }

  // Messages shown with the error icon.
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : feedback_.messages) {
      if (m.icon == Icon::kError) texts.push_back(m.text);
    }
    return texts;
  }

  // Checks that every message is a translator report naming `cfilename`
  // or the declaration message.
  void ExpectOnlyTranslatorReports(const std::string& cfilename) {
    for (const RecordedMessage& m : feedback_.messages) {
      if (m.icon == Icon::kNone) {
        EXPECT_TRUE(m.text.starts_with("Variable Error!\r")) << m.text;
      } else {
        EXPECT_EQ(m.icon, Icon::kWarning);
        EXPECT_TRUE(
            m.text.starts_with("Error Occured in [" + cfilename + "]\rLine ["))
            << m.text;
      }
    }
  }

  MemoryFileSystem fs_;
  RecordingFeedback feedback_;
};

TEST_F(BadInputTest, BinaryGarbageConvertsToTheEndAsModuleAndProjectFile) {
  fs_.AddFile("/work/P.vbp", "Module=M; M.bas\r\nModule=N; N.bas\r\n");
  fs_.AddFile("/work/M.bas", Garbage(1 << 16, 1));
  fs_.AddFile("/work/N.bas", "x = 1\r\n");
  EXPECT_FALSE(Convert("/work/P.vbp"));
  ExpectOnlyTranslatorReports("/work/M.bas");
  EXPECT_TRUE(File("/work/M.pas").starts_with(kUnitHead));
  EXPECT_TRUE(File("/work/M.pas").ends_with("\r\nend.\r\n\r\n"));
  EXPECT_TRUE(File("/work/N.pas").ends_with("x := 1;\r\n\r\nend.\r\n\r\n"));
  EXPECT_EQ(feedback_.status, "Done!");

  // A project file of garbage lists nothing that exists and still ends with
  // a program file.
  fs_.AddFile("/work/G.vbp", Garbage(1 << 20, 2));
  feedback_ = RecordingFeedback();
  Convert("/work/G.vbp");
  EXPECT_TRUE(File("/work/Gprj.dpr").starts_with("program Gvbpprj;\r\n"));
  EXPECT_TRUE(File("/work/Gprj.dpr").ends_with("Application.Run;\r\nend.\r\n"));
  EXPECT_TRUE(feedback_.status.starts_with("Done"));
}

TEST_F(BadInputTest, LongLinesAndManyLines) {
  // One line of 2 MB: a string literal, then a line of 200,000 words.
  const std::string letters(2 << 20, 'a');
  std::string words = "x = y";
  for (int i = 0; i < 200000; ++i) words += " + y";
  const int kLines = 100000;
  std::string many;
  for (int i = 0; i < kLines; ++i) many += "x = 1\n";
  fs_.AddFile("/work/P.vbp",
              "Module=A; literal.bas\r\nModule=B; words.bas\r\n"
              "Module=C; many.bas\r\n");
  fs_.AddFile("/work/literal.bas", "s = \"" + letters + "\"");
  fs_.AddFile("/work/words.bas", words);
  fs_.AddFile("/work/many.bas", many);

  EXPECT_FALSE(Convert("/work/P.vbp"));
  ExpectOnlyTranslatorReports("/work/words.bas");
  EXPECT_EQ(
      std::vector<std::string>(feedback_.log.end() - 3, feedback_.log.end()),
      (std::vector<std::string>{"literal.bas: 0 lines converted.",
                                "words.bas: 0 lines converted.",
                                "many.bas: 100000 lines converted."}));
  EXPECT_NE(File("/work/literal.pas").find("s := '" + letters + "';\r\n"),
            std::string::npos);
  EXPECT_EQ(CountOf(File("/work/words.pas"), " + y"), 200000u);
  EXPECT_EQ(CountOf(File("/work/many.pas"), "x := 1;\r\n"),
            static_cast<size_t>(kLines));
  EXPECT_TRUE(File("/work/many.pas").ends_with("x := 1;\r\n\r\nend.\r\n\r\n"));
}

TEST_F(BadInputTest, FormsThatNeverEndHoldGarbageOrManyControls) {
  // A description without any "Attribute": only begun, never ended.
  std::string endless = "VERSION 5.00\r\nBegin VB.Form Endless\r\n";
  for (int i = 0; i < 20000; ++i) {
    endless += "   Begin VB.Label L" + std::to_string(i) + "\r\n";
  }
  const int kControls = 10000;
  std::string big =
      "VERSION 5.00\r\nBegin VB.Form Big\r\n   Caption = \"Big\"\r\n";
  for (int i = 0; i < kControls; ++i) {
    big += "   Begin VB.TextBox Text" + std::to_string(i) +
           "\r\n      Height = 285\r\n      Left = " + std::to_string(i) +
           "\r\n      Text = \"t\"\r\n   End\r\n";
  }
  big += "End\r\nAttribute VB_Name = \"Big\"\r\n";
  // Garbage with an "Attribute" in it, so that both halves are read.
  std::string garbage = Garbage(1 << 15, 3) + "Attribute" + Garbage(1 << 15, 4);
  fs_.AddFile("/work/P.vbp",
              "Form=Endless.frm\r\nForm=Garbage.frm\r\nForm=Big.frm\r\n");
  fs_.AddFile("/work/Endless.frm", endless);
  fs_.AddFile("/work/Garbage.frm", garbage);
  fs_.AddFile("/work/Big.frm", big);

  Convert("/work/P.vbp");
  std::vector<std::string> errors = Errors();
  ASSERT_GE(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Error in Form!");
  // The garbage form may fail in its description, once, naming itself.
  ASSERT_LE(errors.size(), 2u);
  if (errors.size() == 2) {
    EXPECT_TRUE(errors[1].starts_with(
        "An error occured during Form Garbage.frm's conversion.\r\n"))
        << errors[1];
  }
  EXPECT_EQ(File("/work/Endless.dfm"), "<missing>");
  EXPECT_EQ(File("/work/Endless.pas"), "<missing>");
  EXPECT_EQ(CountOf(File("/work/Big.dfm"), "object Text"),
            static_cast<size_t>(kControls));
  EXPECT_EQ(CountOf(File("/work/Big.pas"), " : TMemo;"),
            static_cast<size_t>(kControls));
  EXPECT_TRUE(File("/work/Big.pas").ends_with("end.\r\n\r\n"));
  EXPECT_TRUE(File("/work/Pprj.dpr").starts_with("program Pvbpprj;\r\n"));
}

TEST_F(BadInputTest, SameFileNamedManyTimes) {
  std::string vbp;
  for (int i = 0; i < 300; ++i) vbp += "Module=M; M.bas\r\n";
  fs_.AddFile("/work/P.vbp", vbp);
  fs_.AddFile("/work/M.bas", "x = 1\r\n");
  EXPECT_FALSE(Convert("/work/P.vbp"));
  EXPECT_EQ(feedback_.messages, std::vector<RecordedMessage>{});
  EXPECT_EQ(feedback_.log[3], "300 modules.");
  EXPECT_EQ(CountOf(File("/work/Pprj.dpr"), "M in 'M.pas'"), 300u);
  EXPECT_TRUE(File("/work/M.pas").starts_with(kUnitHead));
  EXPECT_EQ(fs_.files().size(), 5u);  // proc.txt, P.vbp, M.bas, M.pas, .dpr
}

TEST_F(BadInputTest, AbsoluteWindowsPathsAreReportedMissing) {
  fs_.AddFile("/work/P.vbp",
              "Module=U; C:\\VB\\Lib\\util.bas\r\n"
              "Module=S; \\\\server\\share\\net.bas\r\n"
              "Module=M; M.bas\r\n");
  fs_.AddFile("/work/M.bas", "x = 1\r\n");
  EXPECT_TRUE(Convert("/work/P.vbp"));
  EXPECT_EQ(
      Errors(),
      (std::vector<std::string>{
          std::string(kGeneralError) +
              "/work/C:/VB/Lib/util.bas: No such file or directory",
          std::string(kGeneralError) +
              "/work///server/share/net.bas: No such file or directory"}));
  EXPECT_TRUE(File("/work/M.pas").starts_with(kUnitHead));
  // The program file still lists the entries as the project wrote them.
  EXPECT_NE(File("/work/Pprj.dpr")
                .find("C:\\VB\\Lib\\util in "
                      "'C:\\VB\\Lib\\util.pas',\r\n"),
            std::string::npos);
  EXPECT_EQ(feedback_.status, "Done with errors.");
}

TEST_F(BadInputTest, NamesInAnotherCodePagePassThroughAsBytes) {
  // Windows-1252: "Modül" and "Größe". Only ASCII letters are matched
  // without regard to case; other bytes must match exactly.
  fs_.AddFile("/work/P.vbp",
              "Module=Mod\xfcl; Mod\xfcl.bas\r\n"
              "Module=Gr\xf6\xdf"
              "e; GR\xd6\xdf"
              "E.bas\r\n");
  fs_.AddFile("/work/Mod\xfcl.bas", "x = 1\r\n");
  fs_.AddFile(
      "/work/gr\xf6\xdf"
      "e.bas",
      "x = 1\r\n");
  EXPECT_TRUE(Convert("/work/P.vbp"));
  EXPECT_TRUE(File("/work/Mod\xfcl.pas").starts_with("unit Mod\xfcl;\r\n"));
  // Messages show the name in UTF-8, read in Windows-1252 as no page was
  // needed to find the files.
  EXPECT_EQ(Errors(),
            std::vector<std::string>{std::string(kGeneralError) +
                                     "/work/GR\xc3\x96\xc3\x9f"
                                     "E.bas: No such file or directory"});
  EXPECT_NE(File("/work/Pprj.dpr").find("Mod\xfcl in 'Mod\xfcl.pas',\r\n"),
            std::string::npos);
}

// On the host's disk: folders, devices and FIFOs where a file belongs are
// refused at once, never read without end.
class HostBadInputTest : public BadInputTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorlan-bad-input-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << content;
  }

  std::string dir_;
  RealFileSystem real_;
};

TEST_F(HostBadInputTest, FolderDeviceAndFifoEntriesAreRefused) {
  ASSERT_TRUE(std::filesystem::create_directory(dir_ + "/folder.bas"));
  std::filesystem::create_symlink("/dev/zero", dir_ + "/zero.bas");
  ASSERT_EQ(::mkfifo((dir_ + "/fifo.bas").c_str(), 0600), 0);
  Write("ok.bas", "x = 1\r\n");
  Write("out.bas", "x = 1\r\n");
  ASSERT_TRUE(std::filesystem::create_directory(dir_ + "/out.pas"));
  Write("proc.txt", "");
  Write("P.vbp",
        "Module=F; folder.bas\r\nModule=Z; zero.bas\r\nModule=Q; fifo.bas\r\n"
        "Module=U; out.bas\r\nModule=O; ok.bas\r\n");
  ProjectConvert conversion(feedback_, real_, {dir_ + "/proc.txt"});
  conversion.VBPConvert(dir_ + "/P.vbp");

  EXPECT_EQ(
      Errors(),
      (std::vector<std::string>{
          std::string(kGeneralError) + dir_ + "/folder.bas: Is a directory",
          std::string(kGeneralError) + dir_ + "/zero.bas: Not a regular file",
          std::string(kGeneralError) + dir_ + "/fifo.bas: Not a regular file",
          std::string(kGeneralError) + dir_ + "/out.pas: Is a directory"}));
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename().string().find(".quorlan"),
              std::string::npos)
        << entry.path();
  }
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/ok.pas"));
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/Pprj.dpr"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/zero.pas"));
}

// The start of a source, read to judge the project's code page: no more
// than asked for, and a FIFO refused as a whole read refuses it.
TEST_F(HostBadInputTest, APrefixReadStopsAtItsLimit) {
  Write("M.bas", "0123456789");
  ASSERT_EQ(::mkfifo((dir_ + "/fifo.bas").c_str(), 0600), 0);
  std::string text, error;
  ASSERT_TRUE(real_.ReadFilePrefix(dir_ + "/M.bas", 4, &text, &error));
  EXPECT_EQ(text, "0123");
  ASSERT_TRUE(real_.ReadFilePrefix(dir_ + "/M.bas", 100, &text, &error));
  EXPECT_EQ(text, "0123456789");
  EXPECT_FALSE(real_.ReadFilePrefix(dir_ + "/fifo.bas", 4, &text, &error));
  EXPECT_EQ(error, "Not a regular file");
}

TEST_F(HostBadInputTest, NulInAnEntryNeverReachesAShorterPath) {
  // The system would cut "M\0x.bas" to "M": read M, and save M's unit by
  // renaming a temporary ".M" over M.
  Write("M", "not a source");
  Write("P.vbp", std::string("Module=A; M\0x.bas\r\n", 19));
  ProjectConvert conversion(feedback_, real_, {dir_ + "/proc.txt"});
  conversion.VBPConvert(dir_ + "/P.vbp");
  EXPECT_EQ(Errors(), std::vector<std::string>{
                          std::string(kGeneralError) + dir_ + "/M" +
                          std::string(1, '\0') + "x.bas: Invalid argument"});
  std::ifstream in(dir_ + "/M");
  std::string content((std::istreambuf_iterator<char>(in)),
                      std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "not a source");
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/.M"));
}

TEST_F(HostBadInputTest, NamesOfTheLongestLengthAreWritten) {
  // 255 bytes, the most a folder entry holds: a temporary name must not
  // be longer than its target's.
  const std::string stem(251, 'X');
  Write(stem + ".bas", "x = 1\r\n");
  Write("P.vbp", "Module=M; " + stem + ".bas\r\n");
  ProjectConvert conversion(feedback_, real_, {dir_ + "/proc.txt"});
  conversion.VBPConvert(dir_ + "/P.vbp");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/" + stem + ".pas"));
}

TEST_F(HostBadInputTest, ProjectFileThatIsADeviceOrFolder) {
  for (std::string project : {std::string("/dev/zero"), dir_}) {
    SCOPED_TRACE(project);
    feedback_ = RecordingFeedback();
    ProjectConvert conversion(feedback_, real_, {dir_ + "/proc.txt"});
    conversion.VBPConvert(project);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  std::string(kGeneralError) + project + ": " +
                  (project == dir_ ? "Is a directory" : "Not a regular file")});
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace
}  // namespace quorlan
