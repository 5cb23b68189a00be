// A test fixture for the line translator: translates code held in memory
// with a small proc.txt and records what the user is shown.
#ifndef QUORLAN_TESTING_LINE_TRANSLATION_TEST_H_
#define QUORLAN_TESTING_LINE_TRANSLATION_TEST_H_

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/proc_table.h"
#include "lines/ccode.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {

class LineTranslationTest : public ::testing::Test {
 protected:
  static constexpr char kFile[] = "/p/Module1.bas";
  static constexpr char kProcTablePath[] = "/opt/quorlan/proc.txt";

  LineTranslationTest() : table_(fs_, kProcTablePath) {
    fs_.AddFile(kProcTablePath, "msgbox;showmessage\r\n");
  }

  /// The whole output for `code`, "end." and its line end included.
  std::string TranslateWhole(std::string_view code,
                             std::string_view file = kFile) {
    return TranslateCode(code, file, feedback_, &table_);
  }

  /// The output lines for `code` joined by "|", without the closing "end.".
  std::string TranslateJoined(std::string_view code) {
    std::string out = TranslateWhole(code);
    EXPECT_TRUE(out.ends_with("end.\r\n")) << out;
    out.resize(out.size() - 6);
    std::string joined;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
      if (out[i] == '\r' && out[i + 1] == '\n') {
        joined += '|';
        ++i;
      } else {
        joined += out[i];
      }
    }
    if (!joined.empty()) joined.pop_back();  // the last line's end
    return joined;
  }

  MemoryFileSystem fs_;
  RecordingFeedback feedback_;
  ProcTable table_;
};

}  // namespace quorlan

#endif  // QUORLAN_TESTING_LINE_TRANSLATION_TEST_H_
