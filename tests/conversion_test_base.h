// A fixture that converts projects held in memory.
#ifndef QUORLAN_TESTS_CONVERSION_TEST_BASE_H_
#define QUORLAN_TESTS_CONVERSION_TEST_BASE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/memory_file_system.h"
#include "project/project_convert.h"
#include "tests/recording_feedback.h"

namespace quorlan {

class ConversionTestBase : public ::testing::Test {
 protected:
  static constexpr char kProcTable[] = "/opt/quorlan/proc.txt";

  explicit ConversionTestBase(std::string proc_table = "") {
    fs_.AddFile(kProcTable, std::move(proc_table));
  }

  /// Converts the project at `path` ("" cancels the open); returns whether
  /// a message with the error icon was shown.
  bool Convert(const std::string& path) {
    feedback_.open_result = path;
    ProjectConvert conversion(feedback_, fs_, buffers_, {kProcTable});
    conversion.VBPConvert();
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
  OutputBuffers buffers_;
  std::vector<std::string> forms_, modules_;
};

}  // namespace quorlan

#endif  // QUORLAN_TESTS_CONVERSION_TEST_BASE_H_
