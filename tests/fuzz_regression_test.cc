// Replays the fuzz targets' checked-in seeds and every input saved under
// tests/fixtures/fuzz/<target>/ (where an input that once made a target fail
// is kept) through the same checks, in the ordinary and sanitizer builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "testing/files.h"

namespace quorlan {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SavedInputs(const std::string& target) {
  std::vector<fs::path> inputs;
  for (const char* root : {"fuzz/corpus/", "tests/fixtures/fuzz/"}) {
    fs::path folder = fs::path(QUORLAN_SOURCE_DIR) / (root + target);
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
  }
  return inputs;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

struct Target {
  const char* name;
  void (*run)(std::string_view);
};

class FuzzRegressionTest : public ::testing::TestWithParam<Target> {};

// A failing check aborts with the reason on stderr.
TEST_P(FuzzRegressionTest, SavedInputsPassTheChecks) {
  std::vector<fs::path> inputs = SavedInputs(GetParam().name);
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    GetParam().run(Read(input));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzRegressionTest,
    ::testing::Values(Target{"translator", fuzz::TranslateModule},
                      Target{"form", fuzz::ConvertFormFile},
                      Target{"project_file", fuzz::ConvertProjectFile},
                      Target{"proc_table", fuzz::ReadProcTable},
                      Target{"form_model", fuzz::ReadAndWriteForm}),
    [](const ::testing::TestParamInfo<Target>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace quorlan
