// A fixture that converts projects held in memory.
#ifndef QUORLAN_TESTS_CONVERSION_TEST_BASE_H_
#define QUORLAN_TESTS_CONVERSION_TEST_BASE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/project_convert.h"
#include "testing/memory_file_system.h"
#include "testing/recording_feedback.h"

namespace quorlan {

class ConversionTestBase : public ::testing::Test {
 protected:
  static constexpr char kProcTable[] = "/opt/quorlan/proc.txt";

  explicit ConversionTestBase(std::string proc_table = "") {
    fs_.AddFile(kProcTable, std::move(proc_table));
  }

  /// Converts the project at `path` ("" converts nothing, as a cancelled
  /// dialog); returns whether a message with the error icon was shown.
  bool Convert(const std::string& path) {
    ProjectConvert conversion(feedback_, fs_, {kProcTable});
    conversion.VBPConvert(path);
    forms_ = conversion.FormList;
    modules_ = conversion.ModuleList;
    return conversion.had_errors();
  }

  /// The content of a file, or "<missing>".
  const std::string& File(const std::string& path) {
    static const std::string missing = "<missing>";
    auto it = fs_.files().find(path);
    return it == fs_.files().end() ? missing : it->second;
  }

  MemoryFileSystem fs_;
  RecordingFeedback feedback_;
  std::vector<std::string> forms_, modules_;
};

}  // namespace quorlan

#endif  // QUORLAN_TESTS_CONVERSION_TEST_BASE_H_
