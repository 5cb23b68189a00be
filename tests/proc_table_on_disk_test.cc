// The procedure-call table on the host's disk, where the file is statted at
// most once a millisecond: edits, replacements and removals of proc.txt are
// still seen during a translation.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/file_system.h"
#include "core/proc_table.h"
#include "lines/ccode.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

class ProcTableOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorlan-proc-table-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/proc.txt";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
  }
  // Longer than the watch lets the file go unchecked.
  static void AfterAMoment() {
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }

  std::string dir_;
  std::string path_;
  RealFileSystem fs_;
};

TEST_F(ProcTableOnDiskTest, EditBetweenTwoLinesTakesEffect) {
  Write(path_, "msgbox;showmessage\r\n");
  ProcTable table(fs_, path_);
  RecordingFeedback feedback;
  int pumps = 0;
  feedback.on_pump = [&] {
    if (++pumps == 3) {  // before the third line
      Write(path_, "msgbox;alert\r\n");
      AfterAMoment();
    }
  };
  EXPECT_EQ(TranslateCode("msgbox 1\r\nmsgbox 2\r\nmsgbox 3", "/p/M.bas",
                          feedback, &table),
            "showmessage 1\r\nshowmessage 2\r\nalert 3\r\nend.\r\n");
  EXPECT_EQ(feedback.messages, std::vector<RecordedMessage>{});
}

TEST_F(ProcTableOnDiskTest, ReplacedRemovedAndRecreatedFileIsSeen) {
  using Views = std::vector<std::string_view>;
  Write(path_, "a;b\r\n");
  ProcTable table(fs_, path_);
  std::string error;
  ASSERT_NE(table.Replacements("a", &error), nullptr);
  EXPECT_EQ(*table.Replacements("a", &error), Views{"b"});

  // An editor that saves by renaming a new file over the old one.
  Write(dir_ + "/proc.new", "a;c\r\n");
  std::filesystem::rename(dir_ + "/proc.new", path_);
  AfterAMoment();
  ASSERT_NE(table.Replacements("a", &error), nullptr);
  EXPECT_EQ(*table.Replacements("a", &error), Views{"c"});

  std::filesystem::remove(path_);
  AfterAMoment();
  EXPECT_EQ(table.Replacements("a", &error), nullptr);
  EXPECT_EQ(error, path_ + ": No such file or directory");

  Write(path_, "a;d\r\n");
  AfterAMoment();
  ASSERT_NE(table.Replacements("a", &error), nullptr);
  EXPECT_EQ(*table.Replacements("a", &error), Views{"d"});
}

}  // namespace
}  // namespace quorlan
