#include "base/text.h"

#include <gtest/gtest.h>

#include "core/output_buffers.h"
#include "testing/memory_file_system.h"

namespace quorlan {
namespace {

TEST(OutputBuffersTest, LinesEndWithCrLfAndSavingAddsOneMore) {
  OutputBuffers buffers;
  buffers.AddUnitLine("a");
  buffers.AddUnitLine("b");
  buffers.AddUnitLine("");
  buffers.AddFormLine("x\r\ny");
  EXPECT_EQ(buffers.UnitText, "a\r\nb\r\n\r\n");
  EXPECT_EQ(buffers.FormText, "x\r\ny\r\n");

  MemoryFileSystem fs;
  fs.AddFolder("/w");
  std::string error;
  OutputBuffers two;
  two.AddUnitLine("a");
  two.AddUnitLine("b");
  ASSERT_TRUE(SaveBuffer(fs, "/w/u.pas", two.UnitText, &error)) << error;
  EXPECT_EQ(fs.files().at("/w/u.pas"), "a\r\nb\r\n\r\n");
  EXPECT_EQ(two.UnitText, "a\r\nb\r\n");  // saving keeps the buffer
}

TEST(TextHelpersTest, ConvertQuotes) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"no quotes here", "no quotes here"},
      {R"(Caption = "Form1")", "Caption = 'Form1'"},
      {R"(Caption = "Don't")", "Caption = 'Don''t'"},
      {R"(Caption = "Say ""Hi""")", R"(Caption = 'Say "Hi"')"},
      {R"("")", "''"},
      {R"(a = "open)", "a = 'open"},
      {R"(x = "a" + "b")", "x = 'a' + 'b'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertQuotes(c.in), c.out) << c.in;
}

TEST(TextHelpersTest, ValueAfterEqualsGetFileNameStripExtension) {
  EXPECT_EQ(ValueAfterEquals(R"(  Caption  =  "a = b"  )"), R"("a = b")");
  EXPECT_EQ(ValueAfterEquals("  no equals  "), "no equals");
  EXPECT_EQ(ValueAfterEquals("Height=495"), "495");

  EXPECT_EQ(GetFileName("forms\\sub\\Main.frm"), "Main.frm");
  EXPECT_EQ(GetFileName("forms/sub/Main.frm"), "Main.frm");
  EXPECT_EQ(GetFileName("Main.frm"), "Main.frm");
  EXPECT_EQ(GetFileName("forms\\"), "");

  EXPECT_EQ(StripExtension("Module1.bas"), "Module1");
  EXPECT_EQ(StripExtension("my.util.bas"), "my.util");
  EXPECT_EQ(StripExtension("noext"), "");
  EXPECT_EQ(StripExtension(".bas"), "");
}

TEST(TextHelpersTest, SplitLinesTakesCrLfAndLfAlike) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b", ""}));
  EXPECT_EQ(SplitLines("a\nb\n"), (V{"a", "b", ""}));
  EXPECT_EQ(SplitLines("a\r\nb"), (V{"a", "b"}));
  EXPECT_EQ(SplitLines("a\rb\n\r\n"), (V{"a\rb", "", ""}));
  EXPECT_EQ(SplitLines("\r"), (V{"\r"}));
}

TEST(TextHelpersTest, SplitWordsKeepsEmptyWords) {
  std::vector<std::string_view> words = {"stale", "stale", "stale", "x"};
  SplitWords("dim  a ", &words);
  EXPECT_EQ(words, (std::vector<std::string_view>{"dim", "", "a", ""}));
  SplitWords("next", &words);
  EXPECT_EQ(words, (std::vector<std::string_view>{"next"}));
  SplitWords("", &words);
  EXPECT_EQ(words, (std::vector<std::string_view>{""}));
}

}  // namespace
}  // namespace quorlan
