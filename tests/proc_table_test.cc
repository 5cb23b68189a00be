// Reading proc.txt: entries, quoting, caching and failures.
#include "core/proc_table.h"

#include <gtest/gtest.h>

#include "testing/memory_file_system.h"

namespace quorlan {
namespace {

constexpr char kPath[] = "/opt/quorlan/proc.txt";

/// Counts the reads that reach the file system.
class CountingFileSystem : public MemoryFileSystem {
 public:
  int reads = 0;
  bool ReadFile(const std::string& path, std::string* content,
                std::string* error) override {
    ++reads;
    return MemoryFileSystem::ReadFile(path, content, error);
  }
};

TEST(ProcTableTest, ReadsEntries) {
  struct Case {
    std::string content;
    std::vector<std::string> entries;
  } cases[] = {
      {"", {}},
      {"a;b,c;d\r\ne;f\ng;h", {"a;b", "c;d", "e;f", "g;h"}},
      {"  a;b,   c;d\r\n", {"a;b", "c;d"}},
      // A quoted entry may hold commas and keeps its spaces.
      {"\"a;b,c\",d;e", {"a;b,c", "d;e"}},
      {"  \" a;b \"\r\n", {" a;b "}},
      // Text between a closing quote and the next comma is ignored.
      {"\"a;b\" x,c;d", {"a;b", "c;d"}},
      // An unclosed quote ends with its line.
      {"\"a;b,c\r\nd;e", {"a;b,c", "d;e"}},
      // Empty lines and empty pieces give empty entries.
      {"a;b\r\n\r\nc;d\r\n", {"a;b", "", "c;d"}},
      {"a;b,\n", {"a;b", ""}},
      // Unquoted entries lose trailing spaces and tabs; a double quote
      // inside one is an ordinary character.
      {"a;b \t,c;d  \r\n", {"a;b", "c;d"}},
      {"a;say \"hi\"", {"a;say \"hi\""}},
      // A lone CR is no line break.
      {"a;b\rc", {"a;b\rc"}},
  };
  for (const Case& c : cases) {
    MemoryFileSystem fs;
    fs.AddFile(kPath, c.content);
    ProcTable table(fs, kPath);
    std::string error;
    const std::vector<std::string>* entries = table.Entries(&error);
    ASSERT_NE(entries, nullptr) << c.content;
    EXPECT_EQ(*entries, c.entries) << c.content;
  }
}

TEST(ProcTableTest, ReplacementsByExactMatchTextInFileOrder) {
  MemoryFileSystem fs;
  fs.AddFile(kPath, "a;b,ab;x,a;c;d,noseparator,;y\r\n");
  ProcTable table(fs, kPath);
  std::string error;
  using Views = std::vector<std::string_view>;
  EXPECT_EQ(*table.Replacements("a", &error), (Views{"b", "c;d"}));
  EXPECT_EQ(*table.Replacements("ab", &error), (Views{"x"}));
  EXPECT_EQ(*table.Replacements("noseparator", &error), Views{});
  EXPECT_EQ(*table.Replacements("b", &error), Views{});
  EXPECT_EQ(*table.Replacements("", &error), Views{});
}

TEST(ProcTableTest, RereadsOnlyWhenTheFileChanged) {
  CountingFileSystem fs;
  fs.AddFile(kPath, "a;b\r\n");
  ProcTable table(fs, kPath);
  std::string error;
  for (int i = 0; i < 5; ++i)
    ASSERT_NE(table.Replacements("a", &error), nullptr);
  EXPECT_EQ(fs.reads, 1);
  fs.AddFile(kPath, "a;c\r\n");
  EXPECT_EQ(*table.Replacements("a", &error),
            std::vector<std::string_view>{"c"});
  EXPECT_EQ(*table.Entries(&error), std::vector<std::string>{"a;c"});
  EXPECT_EQ(fs.reads, 2);
}

TEST(ProcTableTest, UnreadableFileNamesPathAndReason) {
  CountingFileSystem fs;
  ProcTable table(fs, kPath);
  std::string error;
  EXPECT_EQ(table.Entries(&error), nullptr);
  EXPECT_EQ(error, "/opt/quorlan/proc.txt: No such file or directory");
  error.clear();
  EXPECT_EQ(table.Replacements("a", &error), nullptr);
  EXPECT_EQ(error, "/opt/quorlan/proc.txt: No such file or directory");
  // A file that stays missing is not tried again at every lookup.
  EXPECT_EQ(fs.reads, 1);
  EXPECT_TRUE(table.ClaimFailureReport());
  EXPECT_FALSE(table.ClaimFailureReport());

  fs.AddFolder(kPath);
  EXPECT_EQ(table.Entries(&error), nullptr);
  EXPECT_EQ(error, "/opt/quorlan/proc.txt: Is a directory");
}

TEST(ProcTableTest, FileThatDisappearsFails) {
  MemoryFileSystem fs;
  fs.AddFile(kPath, "a;b\r\n");
  ProcTable table(fs, kPath);
  std::string error;
  ASSERT_NE(table.Entries(&error), nullptr);
  fs.Remove(kPath);
  EXPECT_EQ(table.Replacements("a", &error), nullptr);
  EXPECT_EQ(error, "/opt/quorlan/proc.txt: No such file or directory");
}

}  // namespace
}  // namespace quorlan
