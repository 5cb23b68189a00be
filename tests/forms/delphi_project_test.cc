#include "forms/delphi_project.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan::forms {
namespace {

uint16_t W(std::string_view s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) |
                               static_cast<unsigned char>(s[at + 1]) << 8);
}

uint32_t D(std::string_view s, size_t at) {
  return W(s, at) | static_cast<uint32_t>(W(s, at + 2)) << 16;
}

// A UTF-16LE string ending in a zero at `at`; `at` moves past it.
std::string Utf16At(std::string_view s, size_t* at) {
  std::string out;
  while (W(s, *at) != 0) {
    out += static_cast<char>(W(s, *at));  // the tests' texts are ASCII
    *at += 2;
  }
  *at += 2;
  return out;
}

// One entry of a .res, read as Windows' resource compiler documents it.
struct ResEntry {
  std::string type;  // "#3" for a number, else the name
  std::string name;
  uint16_t language = 0;
  std::string data;
};

std::string IdOrName(std::string_view s, size_t* at) {
  if (W(s, *at) == 0xFFFF) {
    std::string id = "#" + std::to_string(W(s, *at + 2));
    *at += 4;
    return id;
  }
  return Utf16At(s, at);
}

std::vector<ResEntry> ReadRes(std::string_view res) {
  std::vector<ResEntry> out;
  size_t at = 0;
  while (at < res.size()) {
    EXPECT_LE(at + 32, res.size());
    if (at + 32 > res.size()) break;
    uint32_t data_size = D(res, at);
    uint32_t header_size = D(res, at + 4);
    size_t p = at + 8;
    ResEntry e;
    e.type = IdOrName(res, &p);
    e.name = IdOrName(res, &p);
    p = (p + 3) & ~size_t{3};
    EXPECT_EQ(D(res, p), 0u);  // DataVersion
    e.language = W(res, p + 6);
    p += 16;
    EXPECT_EQ(p - at, header_size);
    EXPECT_LE(at + header_size + data_size, res.size());
    e.data = std::string(res.substr(at + header_size, data_size));
    out.push_back(e);
    at = (at + header_size + data_size + 3) & ~size_t{3};
  }
  return out;
}

// An icon file of `count` images, each of `size` bytes: 'a' for the
// first, 'b' for the second...
std::string Ico(uint16_t count, uint32_t size) {
  std::string ico;
  auto word = [&](uint16_t w) {
    ico += static_cast<char>(w & 0xFF);
    ico += static_cast<char>(w >> 8);
  };
  auto dword = [&](uint32_t d) {
    word(static_cast<uint16_t>(d));
    word(static_cast<uint16_t>(d >> 16));
  };
  word(0);
  word(1);
  word(count);
  for (uint16_t i = 0; i < count; ++i) {
    ico += static_cast<char>(16 << i);  // width
    ico += static_cast<char>(16 << i);  // height
    ico += '\0';
    ico += '\0';
    word(1);
    word(32);
    dword(size);
    dword(6 + 16 * count + size * i);
  }
  for (uint16_t i = 0; i < count; ++i)
    ico += std::string(size, static_cast<char>('a' + i));
  return ico;
}

// The version resource's blocks, by the path of their keys
// ("VS_VERSION_INFO/StringFileInfo/040904B0/CompanyName"), each with its
// value's bytes; every length checked against what holds it.
void ReadVersionBlock(std::string_view s, size_t at, size_t end,
                      const std::string& parent,
                      std::map<std::string, std::string>* out) {
  uint16_t length = W(s, at);
  ASSERT_GE(length, 6u);
  ASSERT_LE(at + length, end);
  uint16_t value_length = W(s, at + 2);
  uint16_t text = W(s, at + 4);
  size_t p = at + 6;
  std::string key = parent + Utf16At(s, &p);
  p = (p + 3) & ~size_t{3};
  size_t value_bytes = text ? value_length * 2u : value_length;
  ASSERT_LE(p + value_bytes, at + length);
  (*out)[key] = std::string(s.substr(p, value_bytes));
  p += value_bytes;
  p = (p + 3) & ~size_t{3};
  while (p < at + length) {
    ReadVersionBlock(s, p, at + length, key + "/", out);
    p = (p + W(s, p) + 3) & ~size_t{3};
  }
}

std::string Utf16(std::string_view ascii) {
  std::string out;
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out + std::string(2, '\0');
}

TEST(DelphiProjectTest, ConfigNamesTheUnitScopesAndTheExeFolder) {
  EXPECT_EQ(WriteDelphiConfig({}),
            "-NSSystem;Xml;Data;Datasnap;Web;Soap;Vcl;Vcl.Imaging;Winapi;"
            "System.Win\n");
  EXPECT_EQ(WriteDelphiConfig({.exe_folder = "../My Apps"}),
            "-NSSystem;Xml;Data;Datasnap;Web;Soap;Vcl;Vcl.Imaging;Winapi;"
            "System.Win\n-E\"../My Apps\"\n");
}

TEST(DelphiProjectTest, ResourceFileHoldsIconVersionAndManifest) {
  ResourceFile r;
  r.icon = Ico(2, 40);
  r.version.major = 2;
  r.version.minor = 1;
  r.version.revision = 7;
  r.version.strings = {{"CompanyName", "Quiet Works"},
                       {"Comments", ""},  // empty: left out
                       {"FileVersion", "2.01.0007"}};
  r.manifest = ApplicationManifest("No Console");
  std::string res = WriteResourceFile(r);
  ASSERT_EQ(res.size() % 4, 0u);
  std::vector<ResEntry> entries = ReadRes(res);
  ASSERT_EQ(entries.size(), 6u);

  struct Want {
    std::string type, name;
    uint16_t language;
  };
  const Want want[] = {
      {"#0", "#0", 0},              // the empty entry every .res begins with
      {"#3", "#1", 0x0409},         // RT_ICON, the first image
      {"#3", "#2", 0x0409},         // and the second
      {"#14", "MAINICON", 0x0409},  // RT_GROUP_ICON: Application.Icon's
      {"#16", "#1", 0x0409},        // RT_VERSION
      {"#24", "#1", 0x0409},        // RT_MANIFEST for the process
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].type, want[i].type);
    EXPECT_EQ(entries[i].name, want[i].name);
    EXPECT_EQ(entries[i].language, want[i].language);
  }
  EXPECT_EQ(entries[0].data, "");
  EXPECT_EQ(entries[1].data, std::string(40, 'a'));
  EXPECT_EQ(entries[2].data, std::string(40, 'b'));

  // The group: the file's header, then each image's 12 bytes of size and
  // colours with its RT_ICON number in place of its offset.
  const std::string& group = entries[3].data;
  ASSERT_EQ(group.size(), 6u + 2 * 14);
  EXPECT_EQ(group.substr(0, 6), r.icon.substr(0, 6));
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(group.substr(6 + 14 * i, 12), r.icon.substr(6 + 16 * i, 12));
    EXPECT_EQ(W(group, 6 + 14 * i + 12), i + 1);
  }

  // The version: VB's Major.Minor.0.Revision, the strings in a US English
  // Unicode table, and the translation that names it.
  std::map<std::string, std::string> v;
  ReadVersionBlock(entries[4].data, 0, entries[4].data.size(), "", &v);
  const std::string& fixed = v["VS_VERSION_INFO"];
  ASSERT_EQ(fixed.size(), 52u);
  EXPECT_EQ(D(fixed, 0), 0xFEEF04BDu);
  EXPECT_EQ(D(fixed, 8), 0x00020001u);   // file version 2.1
  EXPECT_EQ(D(fixed, 12), 7u);           // .0.7
  EXPECT_EQ(D(fixed, 16), 0x00020001u);  // product version
  EXPECT_EQ(D(fixed, 36), 1u);           // an application
  EXPECT_EQ(v["VS_VERSION_INFO/StringFileInfo/040904B0/CompanyName"],
            Utf16("Quiet Works"));
  EXPECT_EQ(v["VS_VERSION_INFO/StringFileInfo/040904B0/FileVersion"],
            Utf16("2.01.0007"));
  EXPECT_EQ(v.count("VS_VERSION_INFO/StringFileInfo/040904B0/Comments"), 0u);
  EXPECT_EQ(v["VS_VERSION_INFO/VarFileInfo/Translation"],
            std::string("\x09\x04\xB0\x04", 4));

  // The manifest as given: themed common controls, not DPI aware (the
  // forms are laid out at 96 dots an inch), asInvoker; its name made an
  // assembly name.
  EXPECT_EQ(entries[5].data, r.manifest);
  EXPECT_NE(r.manifest.find("Microsoft.Windows.Common-Controls\" "
                            "version=\"6.0.0.0\""),
            std::string::npos);
  EXPECT_NE(r.manifest.find(">false</dpiAware>"), std::string::npos);
  EXPECT_NE(r.manifest.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_NE(r.manifest.find("name=\"No_Console\""), std::string::npos);
}

TEST(DelphiProjectTest, ResourceFileWithoutIconOrManifest) {
  // No icon, and an icon that is no icon file: version only.
  for (const std::string& icon : {std::string(), std::string("BM....")}) {
    ResourceFile r;
    r.icon = icon;
    std::vector<ResEntry> entries = ReadRes(WriteResourceFile(r));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].type, "#16");
  }
  // An image past the end of the icon file: the icon is left out whole.
  ResourceFile r;
  r.icon = Ico(2, 40);
  r.icon.resize(r.icon.size() - 1);
  EXPECT_EQ(ReadRes(WriteResourceFile(r)).size(), 2u);
}

TEST(DelphiProjectTest, VersionStringsAreUtf16) {
  ResourceFile r;
  r.version.strings = {{"CompanyName", "M\xC3\xBCller \xF0\x9F\x98\x80"}};
  std::vector<ResEntry> entries = ReadRes(WriteResourceFile(r));
  ASSERT_EQ(entries.size(), 2u);
  std::map<std::string, std::string> v;
  ReadVersionBlock(entries[1].data, 0, entries[1].data.size(), "", &v);
  // ü is U+00FC; the emoji a surrogate pair.
  EXPECT_EQ(v["VS_VERSION_INFO/StringFileInfo/040904B0/CompanyName"],
            std::string("M\0\xFC\0l\0l\0e\0r\0 \0\x3D\xD8\x00\xDE\0\0", 20));
}

TEST(DelphiProjectTest, LongVersionStringsKeepTheBlocksWhole) {
  // Each block's length is 16 bits: ten strings of 50000 characters are
  // cut short rather than overflow it.
  ResourceFile r;
  for (int i = 0; i < 10; ++i)
    r.version.strings.emplace_back("Comments" + std::to_string(i),
                                   std::string(50000, 'x'));
  std::vector<ResEntry> entries = ReadRes(WriteResourceFile(r));
  ASSERT_EQ(entries.size(), 2u);
  std::map<std::string, std::string> v;
  ReadVersionBlock(entries[1].data, 0, entries[1].data.size(), "", &v);
  EXPECT_EQ(v["VS_VERSION_INFO/StringFileInfo/040904B0/Comments9"].size(),
            2u * 2001);
}

TEST(DelphiProjectTest, FrxIconReadsTheIconProperty) {
  std::string ico = Ico(1, 8);
  auto blob = [](const std::string& data, std::string_view magic) {
    std::string out;
    uint32_t total = static_cast<uint32_t>(data.size() + 8);
    uint32_t size = static_cast<uint32_t>(data.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>(total >> (8 * i));
    out += magic;
    for (int i = 0; i < 4; ++i) out += static_cast<char>(size >> (8 * i));
    return out + data;
  };
  const std::string lt("lt\0\0", 4);
  // A list or another picture before it: the offset finds the icon.
  std::string frx = blob("xxxx", lt) + blob(ico, lt);
  struct Case {
    std::string frx;
    uint32_t offset;
    bool found;
  } const cases[] = {
      {frx, 16, true},
      {blob(ico, lt), 0, true},
      {frx, 0, false},  // a picture, no icon file
      {blob(ico, std::string_view("XX\0\0", 4)), 0, false},  // no header
      {blob(ico, lt).substr(0, 30), 0, false},               // cut short
      {blob(ico, lt), 4000, false},                          // past the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    std::optional<std::string> got = FrxIcon(c.frx, c.offset);
    EXPECT_EQ(got.has_value(), c.found);
    if (got) {
      EXPECT_EQ(*got, ico);
    }
  }
}

}  // namespace
}  // namespace quorlan::forms
