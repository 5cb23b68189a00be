// A conversion writes only its outputs: every other file of a project,
// its sources and proc.txt included, keeps its bytes and its identity.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text.h"
#include "driver/project_convert.h"
#include "testing/recording_feedback.h"

namespace quorlan {
namespace {

namespace fs = std::filesystem;

/// The host's file system, recording every path that is written.
class WatchingFileSystem : public RealFileSystem {
 public:
  std::vector<std::string> created, renamed_to, removed;

  bool CreateNewFile(const std::string& path, std::string_view content,
                     std::string* error) override {
    created.push_back(path);
    return RealFileSystem::CreateNewFile(path, content, error);
  }
  bool Rename(const std::string& from, const std::string& to,
              std::string* error) override {
    renamed_to.push_back(to);
    return RealFileSystem::Rename(from, to, error);
  }
  void Remove(const std::string& path) override {
    removed.push_back(path);
    RealFileSystem::Remove(path);
  }
};

std::string Normal(const std::string& path) {
  return fs::path(path).lexically_normal().string();
}

struct FileState {
  std::string content;
  FileStamp stamp;  // same inode and time: the file was not replaced
};

std::map<std::string, FileState> Snapshot(const std::string& root,
                                          FileSystem& host) {
  std::map<std::string, FileState> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string path = entry.path().string();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    files[path] = {content.str(), host.Stat(path)};
  }
  return files;
}

class SourcesUntouchedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorlan-sources-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::ofstream(root_ + "/proc.txt", std::ios::binary)
        << "msgbox;showmessage\r\ndebug.print;writeln\r\n";
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& name, const std::string& content) {
    fs::path path = fs::path(root_) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  // Converts every project file under the copy, with the line rules and
  // with the structured translator, and checks that only the outputs each
  // conversion may write were written.
  void ConvertAllAndCheck() {
    std::vector<std::string> projects;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      std::string ext = entry.path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
      if (entry.is_regular_file() && ext == ".vbp")
        projects.push_back(entry.path().string());
    }
    ASSERT_FALSE(projects.empty());
    std::sort(projects.begin(), projects.end());

    for (const std::string& project : projects) {
      for (bool structured : {false, true}) {
        SCOPED_TRACE(project + (structured ? " (structured)" : ""));
        CheckOneConversion(project, structured);
      }
    }
  }

  void CheckOneConversion(const std::string& project, bool structured) {
    WatchingFileSystem host;
    const auto before = Snapshot(root_, host);
    RecordingFeedback feedback;
    ConvertOptions options;
    options.proc_table_path = root_ + "/proc.txt";
    options.structured = structured;
    ProjectConvert conversion(feedback, host, options);
    conversion.VBPConvert(project);

    // What this project may write. The line rules: a unit and form file
    // per form, a unit per module and the program file, wherever the
    // letter-case lookup places them. The structured translator: anything
    // in the project's output folder, nothing outside it.
    std::set<std::string> outputs;
    const std::string out_prefix =
        Normal(project.substr(0, project.rfind('.')) + "-pascal") + "/";
    auto may_write = [&](const std::string& path) {
      return structured ? Normal(path).starts_with(out_prefix)
                        : outputs.count(Normal(path)) > 0;
    };
    auto allow = [&](const std::string& path) {
      outputs.insert(Normal(path));
      outputs.insert(Normal(ResolvePath(host, path)));
    };
    const std::string& folder = conversion.ProjectFolder;
    for (const std::string& form : conversion.FormList) {
      allow(folder + "/" + ToHostPath(form) + ".dfm");
      allow(folder + "/" + ToHostPath(form) + ".pas");
      if (structured) allow(folder + "/" + ToHostPath(form) + ".lfm");
    }
    for (const std::string& module : conversion.ModuleList) {
      // A relative entry is written into the project folder.
      bool relative = module.find(".\\") != std::string::npos ||
                      module.find("./") != std::string::npos;
      allow(folder + "/" + ToHostPath(relative ? GetFileName(module) : module) +
            ".pas");
    }
    allow(project.substr(0, project.rfind('.')) + "prj.dpr");

    std::set<std::string> replaced;
    for (const std::string& path : host.renamed_to) {
      EXPECT_TRUE(may_write(path)) << "replaced " << path;
      // Two entries never share an output.
      if (structured) {
        EXPECT_TRUE(replaced.insert(Normal(path)).second) << path;
      }
    }
    for (const std::string& path : host.created) {
      EXPECT_FALSE(before.count(Normal(path))) << "created over " << path;
      EXPECT_FALSE(outputs.count(Normal(path))) << "written in place: " << path;
    }
    for (const std::string& path : host.removed)
      EXPECT_FALSE(before.count(Normal(path))) << "removed " << path;

    const auto after = Snapshot(root_, host);
    for (const auto& [path, state] : before) {
      if (may_write(path)) continue;
      ASSERT_TRUE(after.count(path)) << "gone: " << path;
      EXPECT_EQ(after.at(path).content, state.content) << path;
      EXPECT_EQ(after.at(path).stamp, state.stamp) << path;
    }
    for (const auto& [path, state] : after) {
      EXPECT_TRUE(before.count(path) || may_write(path))
          << "left behind: " << path;
    }
  }

  std::string root_;
};

TEST_F(SourcesUntouchedTest, EveryFixtureAndExampleProject) {
  for (const char* tree : {"examples", "tests/fixtures"}) {
    fs::path from = fs::path(QUORLAN_SOURCE_DIR) / tree;
    if (!fs::exists(from)) continue;
    fs::path to = fs::path(root_) / tree;
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive);
  }
  ConvertAllAndCheck();
}

// Entries that reach outside the project folder, differ in letter case,
// name one file twice, give a form and a module the same unit, or name a
// folder, a missing file or a class module.
TEST_F(SourcesUntouchedTest, EntriesThatReachAroundTheProject) {
  const std::string module = "Attribute VB_Name = \"M\"\r\nx = 1\r\n";
  const std::string form =
      "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"Form1\"\r\n"
      "End\r\nAttribute VB_Name = \"Form1\"\r\n";
  Write("app/P.vbp",
        "Form=Form1.frm\r\nForm=forms\\MAIN.frm\r\nForm=..\\shared\\Dlg.frm\r\n"
        "Form=Same.frm\r\n"
        "Module=A; ..\\shared\\modUtil.bas\r\nModule=B; LIB\\ModB.bas\r\n"
        "Module=B; LIB\\ModB.bas\r\nModule=S; Same.bas\r\n"
        "Module=F; folder.bas\r\nModule=G; gone.bas\r\n"
        "Class=C; Class1.cls\r\n");
  Write("app/Form1.frm", form);
  Write("app/forms/main.frm", form);
  Write("app/Same.frm", form);
  Write("app/Same.bas", module);
  Write("app/lib/modb.bas", module);
  Write("app/Class1.cls", module);
  Write("app/Same.frx", std::string("\x00\x01\x02", 3));
  fs::create_directories(root_ + "/app/folder.bas");
  Write("shared/modUtil.bas", module);
  Write("shared/Dlg.frm", form);
  Write("shared/P.vbp", "Module=U; modUtil.bas\r\n");
  ConvertAllAndCheck();
}

}  // namespace
}  // namespace quorlan
