// Output files are matched to existing names without regard to ASCII letter
// case, also when the folder was listed before the conversion created them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/file_system.h"

#include "tests/conversion_test_base.h"

namespace quorlan {
namespace {

class OutputNamesTest : public ConversionTestBase {};

TEST_F(OutputNamesTest, SavesOverNamesThatDifferOnlyInLetterCase) {
  fs_.AddFile("/w/P.vbp",
              "Module=A; first.bas\r\nModule=B; util.bas\r\n"
              "Module=C; UTIL.bas\r\n");
  fs_.AddFile("/w/first.bas", "a = 1\r\n");
  fs_.AddFile("/w/FIRST.PAS", "old\r\n");
  fs_.AddFile("/w/util.bas", "b = 2\r\n");
  fs_.AddFile("/w/UTIL.bas", "c = 3\r\n");
  EXPECT_FALSE(Convert("/w/P.vbp"));

  // The unit that was there before the conversion is replaced...
  EXPECT_EQ(File("/w/first.pas"), "<missing>");
  EXPECT_TRUE(File("/w/FIRST.PAS").starts_with("unit first;\r\n"));
  // ...and so is one that the conversion itself wrote a moment earlier.
  EXPECT_EQ(File("/w/UTIL.pas"), "<missing>");
  EXPECT_TRUE(File("/w/util.pas").starts_with("unit UTIL;\r\n"));
  EXPECT_NE(File("/w/util.pas").find("c := 3;"), std::string::npos);
}

TEST_F(OutputNamesTest, ResolvesANewNameInAFolderAsWrittenAsTheWalkDoes) {
  // A new file in a folder that exists as written has only its own name
  // looked up; the walk through every folder gives the same path.
  fs_.AddFile("/w/Dir/Name.txt", "x");
  fs_.AddFile("/w/Dir/sub/x.txt", "y");
  const std::pair<std::string, std::string> cases[] = {
      {"/w/Dir/Name.txt", "/w/Dir/Name.txt"},     // exists as written
      {"/w/Dir/name.TXT", "/w/Dir/Name.txt"},     // its own name's case
      {"/w/dir/name.txt", "/w/Dir/Name.txt"},     // a folder's case too
      {"/w/Dir/new.txt", "/w/Dir/new.txt"},       // nothing to match
      {"/w/DIR/new.txt", "/w/Dir/new.txt"},       //
      {"/w/Dir//name.txt", "/w/Dir/Name.txt"},    // the walk drops the ""
      {"/w/nowhere/x.txt", "/w/nowhere/x.txt"},   // no folder to list
      {"Dir/sub/X.TXT", "Dir/sub/X.TXT"},         // relative: not found
  };
  for (const auto& [path, resolved] : cases) {
    FolderListings listings;
    EXPECT_EQ(ResolvePath(fs_, path, nullptr, &listings), resolved) << path;
  }
}

}  // namespace
}  // namespace quorlan
