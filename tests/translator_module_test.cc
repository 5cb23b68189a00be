// A whole module through the translator, compared with its expected unit
// text: every rule, and comments held across lines that end without taking
// them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/proc_table.h"
#include "lines/ccode.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

std::string ReadGolden(const std::string& name) {
  std::ifstream in(
      std::string(QUORLAN_SOURCE_DIR) + "/tests/golden/translator/" + name,
      std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TranslatorModuleTest, ConvertsAModuleUsingEveryRule) {
  MemoryFileSystem fs;
  fs.AddFile("/opt/quorlan/proc.txt", ReadGolden("proc.txt"));
  ProcTable table(fs, "/opt/quorlan/proc.txt");
  RecordingFeedback feedback;
  std::string out = TranslateCode(ReadGolden("module.bas"), "/p/Module1.bas",
                                  feedback, &table);
  EXPECT_EQ(out, ReadGolden("module.pas"));
  EXPECT_EQ(feedback.log,
            std::vector<std::string>{"Module1.bas: 44 lines converted."});
  EXPECT_EQ(feedback.messages, std::vector<RecordedMessage>{});
}

}  // namespace
}  // namespace quorlan
