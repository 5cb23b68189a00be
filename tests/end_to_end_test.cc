// Whole projects converted by the command-line program, compared byte for
// byte with checked-in expected files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "testing/files.h"

namespace quorlan {
namespace {

namespace fs = std::filesystem;

// The files below `root`, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files.insert(fs::relative(entry.path(), root).string());
    }
  }
  return files;
}

std::string Replaced(std::string text, std::string_view from,
                     std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

struct Project {
  const char* name;
  const char* input;     // the project folder, below the source tree
  const char* vbp;       // the project file in it
  const char* expected;  // every file the conversion writes, and what it
                         // prints (stdout.txt, stderr.txt), with the
                         // project's folder written as <folder>
  const char* options;
};

void PrintTo(const Project& p, std::ostream* os) { *os << p.name; }

class EndToEndTest : public ::testing::TestWithParam<Project> {};

TEST_P(EndToEndTest, ConvertsAsExpected) {
  const Project& p = GetParam();
  const fs::path input = fs::path(QUORLAN_SOURCE_DIR) / p.input;
  const fs::path expected = fs::path(QUORLAN_SOURCE_DIR) / p.expected;
  std::string temporary =
      (fs::temp_directory_path() / "quorlan-e2e-XXXXXX").string();
  ASSERT_NE(::mkdtemp(temporary.data()), nullptr);
  const fs::path work = temporary;
  const fs::path project = work / "project";
  // Only the sources: earlier output of a local run is no input.
  std::set<std::string> inputs;
  for (const std::string& file : FilesBelow(input)) {
    std::string extension = fs::path(file).extension().string();
    if (extension == ".pas" || extension == ".dfm" || extension == ".dpr")
      continue;
    fs::create_directories((project / file).parent_path());
    fs::copy_file(input / file, project / file);
    inputs.insert(file);
  }

  std::string command = std::string(QUORLAN_BINARY_DIR "/quorlan -q ") +
                        p.options + " '" + (project / p.vbp).string() + "' >'" +
                        (work / "stdout.txt").string() + "' 2>'" +
                        (work / "stderr.txt").string() + "'";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(work / "stderr.txt");

  const std::string folder = project.string();
  EXPECT_EQ(Replaced(ReadAll(work / "stdout.txt"), folder, "<folder>"),
            ReadAll(expected / "stdout.txt"));
  EXPECT_EQ(Replaced(ReadAll(work / "stderr.txt"), folder, "<folder>"),
            ReadAll(expected / "stderr.txt"));

  std::set<std::string> expected_files = FilesBelow(expected / "files");
  std::set<std::string> written;
  for (const std::string& file : FilesBelow(project)) {
    if (!inputs.contains(file)) written.insert(file);
  }
  EXPECT_EQ(written, expected_files);
  for (const std::string& file : expected_files) {
    EXPECT_EQ(ReadAll(project / file), ReadAll(expected / "files" / file))
        << file;
  }
  for (const std::string& file : inputs) {
    EXPECT_EQ(ReadAll(project / file), ReadAll(input / file)) << file;
  }
  fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, EndToEndTest,
    ::testing::Values(
        // Two forms and two modules, with the string functions.
        Project{"TwoForms", "tests/fixtures/two_forms/input", "Shop.vbp",
                "tests/fixtures/two_forms/expected", "-s"},
        // The bundled example, as ./build.sh converts it.
        Project{"Example", "examples/Inventory", "Inventory.vbp",
                "tests/golden/example", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlan
