// Replays the fuzz targets' checked-in seeds and every input saved under
// tests/fixtures/fuzz/<target>/ (where an input that once made a target fail
// is kept) through the same checks, in the ordinary and sanitizer builds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "runtime/embedded.h"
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
    GetParam().run(ReadAll(input));
  }
}

// The structured translator's units must also be Pascal that Free Pascal
// parses: its messages may name unknown identifiers of a garbage input, but
// never a syntax error.
void TranslateStructuredAndParse(std::string_view input) {
  std::string unit = fuzz::TranslateStructured(input);
  if (std::system("command -v fpc >/dev/null 2>&1") != 0) return;
  std::string temporary =
      (fs::temp_directory_path() / "quorlan-fuzz-fpc-XXXXXX").string();
  ASSERT_NE(::mkdtemp(temporary.data()), nullptr);
  const fs::path dir = temporary;
  WriteAll(dir / "Module1.pas", unit);
  WriteAll(dir / "VBRuntime.pas", VBRuntimeFile());
  std::string command = "cd '" + dir.string() +
                        "' && fpc -Mdelphi -s -vw0 Module1.pas >fpc.log 2>&1";
  (void)std::system(command.c_str());
  std::string log = ReadAll(dir / "fpc.log");
  EXPECT_EQ(log.find("Syntax error"), std::string::npos) << log << unit;
  EXPECT_NE(log.find("Module1.pas"), std::string::npos) << log;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzRegressionTest,
    ::testing::Values(Target{"translator", fuzz::TranslateModule},
                      Target{"form", fuzz::ConvertFormFile},
                      Target{"project_file", fuzz::ConvertProjectFile},
                      Target{"proc_table", fuzz::ReadProcTable},
                      Target{"form_model", fuzz::ReadAndWriteForm},
                      Target{"vb6_parser", fuzz::ParseVbModule},
                      Target{"structured", TranslateStructuredAndParse},
                      Target{"code_page", fuzz::JudgeTextCodePage},
                      Target{"frx", fuzz::ReadFrxData}),
    [](const ::testing::TestParamInfo<Target>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace quorlan
