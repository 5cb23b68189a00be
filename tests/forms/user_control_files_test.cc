#include "forms/user_control_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/lcl_form_writer.h"

namespace quorlan::forms {
namespace {

// What an instance's saved properties give its PropertyBag: each value
// with the kind VB saved it as, the extender's own properties and .frx
// data left out.
TEST(UserControlFilesTest, SavedPropertiesReachTheBag) {
  FormReadResult r = ReadFormDescription(
      "VERSION 5.00\nBegin VB.Form F\n"
      "   Begin Proj.Gauge Gauge1\n"
      "      Height = 375\n      Index = 2\n      Left = 120\n"
      "      TabIndex = 3\n      Top = 60\n      Width = 1500\n"
      "      _ExtentX = 2646\n      _ExtentY = 661\n"
      "      Caption = \"Fuel\"\n"
      "      Max = 250\n"
      "      Colour = &H8000000F&\n"
      "      Ratio = 0.75\n"
      "      Picture = \"F.frx\":0000\n"
      "      Mode = {4F2B}\n"
      "   End\nEnd\n");
  ASSERT_TRUE(r.ok);
  struct Row {
    std::string name;
    char kind;
    std::string text;
  };
  const std::vector<Row> expected = {
      {"Caption", 'S', "Fuel"},
      {"Max", 'N', "250"},
      {"Colour", 'N', "-2147483633"},  // a Long, as VB reads &H...&
      {"Ratio", 'N', "0.75"},
      {"Mode", 'O', "{4F2B}"},
  };
  std::vector<UserControlProperty> got =
      UserControlProperties(r.model.form.children.at(0), "");
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].name, expected[i].name);
    EXPECT_EQ(got[i].kind, expected[i].kind) << got[i].name;
    EXPECT_EQ(got[i].text, expected[i].text) << got[i].name;
  }
}

// A picture in the .frx: its size, "lt\0\0", the image's size and the
// image; anything else there is none.
TEST(UserControlFilesTest, PicturesAreReadFromTheFrx) {
  // A bitmap of one red pixel: its file and info headers, one padded row.
  const std::string image = std::string(
      "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0"
      "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0"
      "\x13\x0B\0\0\x13\x0B\0\0\0\0\0\0\0\0\0\0"
      "\0\0\xFF\0", 58);
  const std::string good =
      std::string("\x42\0\0\0lt\0\0\x3A\0\0\0", 12) + image;
  struct Case {
    std::string frx;
    uint32_t offset;
    bool found;
  };
  const Case cases[] = {
      {good, 0, true},
      {"xx" + good, 2, true},
      {good, 1, false},                                    // not at a picture
      {good.substr(0, 14), 0, false},                      // cut short
      {std::string("\x42\0\0\0lx\0\0\x3A\0\0\0", 12) + image, 0, false},
      {std::string("\x42\0\0\0lt\0\0\x3A\0\0\0", 12) +
           image.substr(0, 20), 0, false},                 // the bitmap cut
      {std::string("\x0C\0\0\0lt\0\0\x04\0\0\0BM\x01\x02", 16), 0,
       false},                                            // no bitmap at all
      {"", 0, false},
  };
  for (const Case& c : cases) {
    std::optional<std::string> got = FrxPicture(c.frx, c.offset);
    EXPECT_EQ(got.has_value(), c.found) << c.frx.size() << " " << c.offset;
    if (got) {
      EXPECT_EQ(*got, image);
    }
  }
  FormReadResult r = ReadFormDescription(
      "VERSION 5.00\nBegin VB.Form F\n   Begin Proj.Gauge Gauge1\n"
      "      Picture = \"F.frx\":0002\n      Icon = \"F.frx\":0001\n"
      "   End\nEnd\n");
  std::vector<UserControlProperty> got =
      UserControlProperties(r.model.form.children.at(0), "xx" + good);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].name, "Picture");
  EXPECT_EQ(got[0].kind, 'P');
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char b : image) {
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  EXPECT_EQ(got[0].text, hex);
}

// An instance of a project's user control is written as its class, with
// the bag beside its geometry; an unmarked one stays a panel.
TEST(UserControlFilesTest, InstancesAreWrittenAsTheirClass) {
  FormReadResult r = ReadFormDescription(
      "VERSION 5.00\nBegin VB.Form F\n"
      "   Begin Proj.Gauge Gauge1\n      Left = 150\n      Top = 150\n"
      "      Width = 1500\n      Height = 300\n      Caption = \"It's\"\n"
      "   End\nEnd\n");
  ASSERT_TRUE(r.ok);
  FormWriterOptions options;
  std::string panel = WriteFormFile(r.model, options).text;
  EXPECT_NE(panel.find("object Gauge1: TPanel"), std::string::npos) << panel;
  r.model.form.children[0].user_control_class = "TGauge";
  FormFile file = WriteFormFile(r.model, options);
  EXPECT_NE(file.text.find("  object Gauge1: TGauge\n    Left = 10\n"
                           "    Top = 10\n    Width = 100\n    Height = 20\n"
                           "    VBProperties = 'Caption=S:It''s'#10\n"
                           "  end\n"),
            std::string::npos)
      << file.text;
  EXPECT_TRUE(file.diagnostics.empty());
}

// A form saves an instance's size as _ExtentX/_ExtentY in HiMetric (2540
// to the inch) and writes Width/Height only when the control asks for
// them; without a size the control would be laid out at 0 by 0.
TEST(UserControlFilesTest, InstanceSizeComesFromItsExtent) {
  struct Case {
    const char* size;
    const char* expected;
  };
  const Case cases[] = {
      {"      _ExtentX = 2646\n      _ExtentY = 529\n",
       "    Width = 100\n    Height = 20\n"},
      // 677 HiMetric is 25.6 pixels at 96 dpi.
      {"      _ExtentX = 677\n      _ExtentY = 677\n",
       "    Width = 26\n    Height = 26\n"},
      {"      Width = 1500\n      Height = 300\n      _ExtentX = 677\n"
       "      _ExtentY = 677\n",
       "    Width = 100\n    Height = 20\n"},
  };
  for (const Case& t : cases) {
    FormReadResult r = ReadFormDescription(
        std::string("VERSION 5.00\nBegin VB.Form F\n"
                    "   Begin Proj.Gauge Gauge1\n      Left = 150\n"
                    "      Top = 150\n") +
        t.size + "   End\nEnd\n");
    ASSERT_TRUE(r.ok);
    r.model.form.children[0].user_control_class = "TGauge";
    std::string lfm = WriteFormFile(r.model, FormWriterOptions{}).text;
    EXPECT_NE(lfm.find("    Left = 10\n    Top = 10\n" +
                       std::string(t.expected)),
              std::string::npos)
        << t.size << lfm;
  }
}

// A user control's own file carries its canvas: ScaleMode (pixels too,
// which a form leaves to its unit), a user scale, AutoRedraw and the
// drawing properties, as TVBUserControl publishes them; its constituent
// controls stay in pixels of the twips VB saved.
TEST(UserControlFilesTest, TheControlFileCarriesItsCanvas) {
  FormReadResult r = ReadFormDescription(
      "VERSION 5.00\nBegin VB.UserControl Dial\n"
      "   AutoRedraw = -1  'True\n   ClientHeight = 450\n"
      "   ClientWidth = 900\n   FillStyle = 0  'Solid\n"
      "   ScaleHeight = 30\n   ScaleMode = 3  'Pixel\n   ScaleWidth = 60\n"
      "   Begin VB.Label lbl\n      Left = 150\n      Top = 30\n"
      "      Width = 300\n      Height = 150\n   End\nEnd\n");
  ASSERT_TRUE(r.ok);
  std::string text = WriteFormFile(r.model, FormWriterOptions{}).text;
  EXPECT_NE(text.find("object Dial: TDial\n  Left = 0\n  Top = 0\n"
                      "  Width = 60\n  Height = 30\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  AutoRedraw = True\n  ScaleMode = 3\n"
                      "  FillStyle = 0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    Left = 10\n    Top = 2\n    Width = 20\n"
                      "    Height = 10\n"),
            std::string::npos)
      << text;
  r.model.form.properties.clear();
  std::string user = WriteFormFile(r.model, FormWriterOptions{}).text;
  EXPECT_EQ(user.find("ScaleMode"), std::string::npos) << user;
}

}  // namespace
}  // namespace quorlan::forms
