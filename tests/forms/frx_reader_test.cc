/*
 * Checks the reading of .frx files, which hold the pictures, lists, item data and long texts that
 * a form description refers to by offset, and what the form writer makes of them. Small builders
 * put the binary records together, low byte first, so that a test can damage one chosen field. The
 * reader tests pass such bytes with an offset and compare the value or the error text. The writer
 * tests pair them with a description whose offsets must agree with the lengths of the records, so
 * changing a record means working out the later offsets again.
 */
#include "forms/frx_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_model.h"
#include "forms/lcl_form_writer.h"

namespace quorlan::forms {
namespace {

// The brace list makes a string of exactly two chars, zero bytes included. Bits above the low 16
// are dropped, which U32 relies on being done for its halves.
std::string U16(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
}
std::string U32(uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

// The .frx record VB writes for a picture: with the class id of its
// picture object when the control is of another library.
std::string Record(const std::string& file, bool class_id = false) {
  std::string head = class_id ? std::string("\x04\x52\xE3\x0B\x91\x8F\xCE\x11"
                                            "\x9D\xE3\x00\xAA\x00\x4B\xB8\x51",
                                            16)
                              : "";
  // Two lengths frame the picture: the one after the mark counts the file alone, the leading one
  // everything after itself. For a 78-byte bitmap they are 78 and 86, or 78 and 102 with the class
  // id. The file starts 12 bytes into the record, or 28 with the class id.
  head += std::string("lt\0\0", 4) + U32(static_cast<uint32_t>(file.size()));
  return U32(static_cast<uint32_t>(head.size() + file.size())) + head + file;
}

// A 24-bit bitmap, `w` x `h`, every pixel one colour.
std::string Bitmap(int w, int h) {
  // A bitmap's rows are padded to a multiple of 4 bytes: 3 pixels are 9 bytes and take 12.
  // Bitmap(3, 2) so has 24 bytes of pixels and is 78 bytes long with its headers.
  int row = (w * 3 + 3) / 4 * 4;
  std::string pixels;
  for (int y = 0; y < h; ++y) {
    std::string line;
    for (int x = 0; x < w; ++x) line += std::string("\x00\x00\xFF", 3);
    line.resize(row, '\0');
    pixels += line;
  }
  std::string info = U32(40) + U32(w) + U32(h) + U16(1) + U16(24) + U32(0) +
                     U32(static_cast<uint32_t>(pixels.size())) + U32(2835) +
                     U32(2835) + U32(0) + U32(0);
  // The file header is 14 bytes and the info header 40, so the pixels start at 54.
  return "BM" + U32(static_cast<uint32_t>(54 + pixels.size())) + U32(0) +
         U32(54) + info + pixels;
}

// An icon (type 1) or cursor (type 2) of one 16 x 16 image of `bytes`.
std::string IconFile(int type, const std::string& image) {
  // The header's 6 bytes and one 16-byte entry come before the image, hence its offset of 22. The
  // two words after the size bytes are planes and bits per pixel in an icon but the hot spot in a
  // cursor, here 3, 5.
  return U16(0) + U16(type) + U16(1) + std::string("\x10\x10\x00\x00", 4) +
         U16(type == 1 ? 1 : 3) + U16(type == 1 ? 32 : 5) +
         U32(static_cast<uint32_t>(image.size())) + U32(22) + image;
}

// Just a 40-byte bitmap header, with no pixels after it. Its height is 32 for a 16 x 16 image
// because an icon's header counts the colour rows and the mask rows together.
std::string IconImage() {
  return U32(40) + U32(16) + U32(32) + U16(1) + U16(32) + std::string(24, '\0');
}

TEST(FrxReaderTest, ReadsEachPictureFormat) {
  struct Case {
    const char* name;
    std::string file;
    PictureFormat format;
    int width, height;
  };
  const Case cases[] = {
      {"bitmap", Bitmap(3, 2), PictureFormat::kBitmap, 3, 2},
      {"icon", IconFile(1, IconImage()), PictureFormat::kIcon, 16, 16},
      {"cursor", IconFile(2, IconImage()), PictureFormat::kCursor, 16, 16},
      {"GIF", "GIF89a" + U16(5) + U16(4) + std::string(8, '\0'),
       PictureFormat::kGif, 5, 4},
      // SOI, an APP0 of 4 bytes, then a baseline frame: 8 high, 6 wide.
      {"JPEG",
       std::string("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC0\x00\x0B\x08\x00\x08"
                   "\x00\x06\x01\x01\x11\x00",
                   21),
       PictureFormat::kJpeg, 6, 8},
      {"placeable metafile", std::string("\xD7\xCD\xC6\x9A", 4) + std::string(40, '\0'),
       PictureFormat::kMetafile, 0, 0},
      {"enhanced metafile", U32(1) + std::string(36, '\0') + " EMF" + U32(0),
       PictureFormat::kMetafile, 0, 0},
      {"cleared", "", PictureFormat::kEmpty, 0, 0},
  };
  for (const Case& c : cases) {
    for (bool class_id : {false, true}) {
      // The three bytes in front make sure that the record is read from the given offset, not from
      // the start of the file.
      const std::string frx = "pad" + Record(c.file, class_id);
      std::string error;
      std::optional<PictureRecord> p = ReadFrxPicture(frx, 3, &error);
      ASSERT_TRUE(p) << c.name << ": " << error;
      EXPECT_EQ(p->format, c.format) << c.name;
      EXPECT_EQ(p->data, c.file) << c.name;
      EXPECT_EQ(p->width, c.width) << c.name;
      EXPECT_EQ(p->height, c.height) << c.name;
    }
  }
}

TEST(FrxReaderTest, TruncatedOrCorruptPicturesAreNamedFaults) {
  const std::string good = Record(Bitmap(3, 2));
  std::string other_class = Record(Bitmap(3, 2), true);
  // Index 4 is the first byte of the class id, just after the leading length.
  other_class[4] = 'X';
  std::string wrong_length = good;
  // The leading length goes from 86 to 1, while the picture's own length still says 78.
  wrong_length[0] = 1;
  std::string short_pixels = Bitmap(3, 2);
  // Cut before Record wraps it, so the record's lengths agree and the missing byte shows only
  // against the bitmap's own header.
  short_pixels.resize(short_pixels.size() - 1);
  std::string huge_bitmap = Bitmap(1, 1);
  // The width is at byte 18, after the 14-byte file header and the info header's 4-byte size.
  huge_bitmap.replace(18, 4, U32(100000));
  struct Case {
    const char* name;
    std::string frx;
    uint32_t offset;
    const char* fault;
  };
  // The good record is 90 bytes, 12 of them before the picture. Offset 200 (0xC8) is therefore
  // outside it, 10 bytes cut the header, and 40 bytes leave the header whole with 28 of the
  // picture's 78 bytes, which start at 0xC.
  const Case cases[] = {
      {"offset past the end", good, 200, "record at 0xC8 runs past the end"},
      {"cut in the header", good.substr(0, 10), 0,
       "picture record at 0x0 runs past the end of the file (10 bytes)"},
      {"cut in the data", good.substr(0, 40), 0,
       "picture's 78 bytes at 0xC runs past the end"},
      {"no mark", std::string("\x10\0\0\0xx\0\0", 8) + U32(0), 0, "its mark 'lt' is missing"},
      {"another object", other_class, 0, "an object other than VB's picture"},
      {"lengths disagree", wrong_length, 0, "says 1 bytes, its picture 78"},
      {"unknown bytes", Record("hello, world"), 0,
       "12 bytes are no bitmap, icon, cursor, GIF or JPEG"},
      {"bitmap cut short", Record(short_pixels), 0, "pixels are cut short"},
      {"bitmap too big", Record(huge_bitmap), 0, "size 100000x1"},
      {"bitmap header cut", Record("BM" + U32(0)), 0, "header is cut short"},
      {"icon without images", Record(U16(0) + U16(1) + U16(0)), 0,
       "holds no image"},
      {"icon image outside", Record(IconFile(1, IconImage()).substr(0, 30)), 0,
       "image 1 of 1 lies outside"},
      {"GIF cut", Record("GIF89a\x01"), 0, "GIF's header is cut short"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadFrxPicture(c.frx, c.offset, &error)) << c.name;
    EXPECT_NE(error.find(c.fault), std::string::npos)
        << c.name << ": " << error;
  }
}

TEST(FrxReaderTest, ReadsListsItemDataAndTexts) {
  // A List of three, then its ItemData as VB writes it: the numbers as text.
  const std::string frx = "xx" + U16(3) + U16(6) + U16(3) + "Tea" + U16(0) +
                          U16(5) + "Cocoa" + U16(2) + U16(3) + U16(1) + "7" +
                          U16(2) + "-1" + U16(0);
  std::string error;
  std::optional<std::vector<std::string>> list = ReadFrxList(frx, 2, &error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(*list, (std::vector<std::string>{"Tea", "", "Cocoa"}));
  std::optional<std::vector<int32_t>> data = ReadFrxItemData(frx, 20, &error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(*data, (std::vector<int32_t>{7, -1}));
  ASSERT_TRUE(ReadFrxList(frx, frx.size() - 2, &error));  // no items: 2 bytes
  EXPECT_TRUE(ReadFrxList(frx, frx.size() - 2, &error)->empty());

  const std::string long_text(300, 'x');
  // Three kinds of length: one byte; 0xFF and then 16 bits, for the 300 characters; and 32 bits,
  // which is read when the third argument is true. The texts start at 0, at 1 + 5 = 6 and at 6 + 3
  // + 300 = 309.
  const std::string texts = "\x05Line1" + std::string("\xFF") + U16(300) +
                            long_text + U32(4) + "a\r\nb";
  EXPECT_EQ(ReadFrxText(texts, 0, false, &error), "Line1");
  EXPECT_EQ(ReadFrxText(texts, 6, false, &error), long_text);
  EXPECT_EQ(ReadFrxText(texts, 309, true, &error), "a\r\nb");
}

TEST(FrxReaderTest, TruncatedListsAndTextsAreNamedFaults) {
  // The first item ends at 9; the second claims 5 characters and has 2. The error gives the offset
  // of the item's length, not of its text.
  const std::string list = U16(2) + U16(3) + U16(3) + "Tea" + U16(5) + "Co";
  std::string error;
  EXPECT_FALSE(ReadFrxList(list, 0, &error));
  EXPECT_EQ(error,
            "item 2 of 2 at 0x9 runs past the end of the file (13 bytes)");
  EXPECT_FALSE(ReadFrxList(list, 13, &error));
  EXPECT_FALSE(ReadFrxList(U16(1), 0, &error));  // a count and no width
  EXPECT_FALSE(ReadFrxItemData(U16(1) + U16(3) + U16(2) + "x1", 0, &error));
  EXPECT_EQ(error, "item 1 of 1 is no Long");
  // Being all digits is not enough: the number must also fit VB's 32-bit Long.
  EXPECT_FALSE(ReadFrxItemData(U16(1) + U16(3) + U16(11) + "99999999999", 0,
                               &error));
  EXPECT_FALSE(ReadFrxText("\x05Line", 0, false, &error));
  EXPECT_EQ(error, "the text at 0x0 runs past the end of the file (5 bytes)");
  EXPECT_FALSE(ReadFrxText("\xFF\x01", 0, false, &error));
  // A bounds check summed in 32 bits would let this through: 4 + 0xFFFFFFFF wraps to 3, which lies
  // within these 6 bytes.
  EXPECT_FALSE(ReadFrxText(U32(0xFFFFFFFF) + "ab", 0, true, &error));
  EXPECT_FALSE(ReadFrxText("", 0, true, &error));
}

// What the form writer makes of them.
FormFile WriteWithFrx(const std::string& description, const std::string& frx,
                      FormDialect dialect = FormDialect::kLazarus) {
  FormReadResult read = ReadFormDescription(description);
  EXPECT_TRUE(read.ok);
  FormWriterOptions options;
  options.dialect = dialect;
  options.frx = frx;
  return WriteFormFile(read.model, options);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(FrxFormWriterTest, PicturesBecomeTheLibrarysPictureData) {
  const std::string bmp = Bitmap(1, 1);  // 58 bytes: $3A
  const std::string ico = IconFile(1, IconImage());
  const std::string frx = Record(ico) + Record(bmp, true);
  // The bitmap's record starts where the icon's ends: 12 + 62 = 74, which the form refers to as
  // 004A.
  const uint32_t second = static_cast<uint32_t>(Record(ico).size());
  char ref[8];
  std::snprintf(ref, sizeof ref, "%04X", second);
  const std::string form = std::string(
                               "Begin VB.Form F\n"
                               "  Icon = \"F.frx\":0000\n"
                               "  Begin VB.Image I\n"
                               "    Picture = \"F.frx\":") +
                           ref + "\n  End\nEnd\n";
  FormFile lfm = WriteWithFrx(form, frx);
  // The message is evaluated only when the check fails, so diagnostics[0] is not touched while the
  // list is empty.
  EXPECT_TRUE(lfm.diagnostics.empty()) << lfm.diagnostics[0].text;
  // The LCL: TIcon's data after its length; the class name, the length
  // and the file for a TPicture.
  EXPECT_TRUE(Has(lfm.text, "  Icon.Data = {\n    3E000000000001000100"))
      << lfm.text;
  EXPECT_TRUE(Has(lfm.text, "    Picture.Data = {\n      07544269746D61703A000000424D"))
      << lfm.text;
  // The VCL: an icon's bare file.
  FormFile dfm = WriteWithFrx(form, frx, FormDialect::kDelphi);
  EXPECT_TRUE(Has(dfm.text, "  Icon.Data = {\n    000001000100")) << dfm.text;
  EXPECT_TRUE(Has(dfm.text, "07544269746D61703A000000424D")) << dfm.text;
}

TEST(FrxFormWriterTest, WhatCannotBeShownIsAWarningNamingFileAndProperty) {
  // The metafile's record takes 12 + 44 = 56 bytes, so the 1 x 1 bitmap is at 0x38. That one takes
  // 12 + 58 = 70, so the cut record is at 126, or 0x7E, with 18 of its picture's 70 bytes left.
  const std::string frx =
      Record(std::string("\xD7\xCD\xC6\x9A", 4) + std::string(40, '\0')) +
      Record(Bitmap(1, 1)) + Record(Bitmap(2, 2)).substr(0, 30);
  const std::string form =
      "Begin VB.Form F\n"
      "  Begin VB.Image Meta\n"
      "    Picture = \"F.frx\":0000\n"
      "  End\n"
      "  Begin VB.PictureBox Cut\n"
      "    Picture = \"F.frx\":007E\n"
      "  End\n"
      "  Begin VB.ListBox Lst\n"
      "    MouseIcon = \"F.frx\":0038\n"
      "  End\n"
      "End\n";
  FormFile file = WriteWithFrx(form, frx);
  ASSERT_EQ(file.diagnostics.size(), 3u) << file.text;
  // Lines count from 1 in the description, and the one reported is the property's, not its
  // control's.
  EXPECT_EQ(file.diagnostics[0].line, 3);
  EXPECT_EQ(file.diagnostics[0].text,
            "Meta.Picture: F.frx at 0x0: a metafile, which the library cannot "
            "show: not carried over");
  EXPECT_EQ(file.diagnostics[1].line, 6);
  EXPECT_TRUE(Has(file.diagnostics[1].text,
                  "Cut.Picture: F.frx at 0x7E: the picture's 70 bytes"))
      << file.diagnostics[1].text;
  // A cursor image must be an icon or a cursor.
  EXPECT_EQ(file.diagnostics[2].text,
            "Lst.MouseIcon: F.frx at 0x38: a bitmap, where the library takes "
            "only an icon or a cursor: not carried over");
  EXPECT_FALSE(Has(file.text, "Picture.Data"));
}

// The image that shows a form's Picture is a component of its own, so the
// form class declares it (the library finds no TImage class otherwise); a
// PictureBox holds its own, controls in it or not.
TEST(FrxFormWriterTest, AFormsPictureIsAComponentOfItsOwn) {
  FormReadResult read = ReadFormDescription(
      "Begin VB.Form F\n  Picture = \"F.frx\":0000\n"
      "  Begin VB.PictureBox Box\n    Picture = \"F.frx\":0000\n"
      "    Begin VB.Label L\n    End\n  End\nEnd\n");
  std::vector<std::string> got;
  for (const FormComponent& c : FormComponents(read.model, FormDialect::kLazarus))
    got.push_back(c.name + ": " + c.pascal_class);
  // The form's image comes first, named after the form with an underscore in front; a container
  // comes before the controls in it.
  EXPECT_EQ(got, (std::vector<std::string>{"_F: TImage", "Box: TVBPictureBox",
                                           "L: TLabel"}));
  EXPECT_EQ(FormControlUnits(read.model, FormDialect::kLazarus),
            (std::vector<std::string>{"StdCtrls", "ExtCtrls"}));
  const std::string frx = Record(Bitmap(2, 1));
  FormWriterOptions options;
  options.frx = frx;
  const std::string text = WriteFormFile(read.model, options).text;
  EXPECT_TRUE(Has(text, "  object _F: TImage\n    Left = 0\n    Top = 0\n"
                        "    Width = 2\n    Height = 1\n    AutoSize = True\n"
                        "    Picture.Data = {"))
      << text;
  size_t box = text.find("object Box: TVBPictureBox");
  ASSERT_NE(box, std::string::npos) << text;
  // The first picture after Box's opening line must come before its child L, so it is Box's own.
  // If there were none, find would return npos and the check would fail too.
  EXPECT_LT(text.find("Picture.Data = {", box), text.find("object L: TLabel"))
      << text;
}

TEST(FrxFormWriterTest, ItemDataThatDoesNotMatchItsListIsNamed) {
  // The list takes 10 bytes, so the item data starts at 0xA. The form names ItemData before List,
  // so the two counts must be compared whichever property comes first.
  const std::string frx = U16(2) + U16(3) + U16(1) + "a" + U16(1) + "b" +
                          U16(3) + U16(2) + U16(1) + "1" + U16(1) + "2" +
                          U16(1) + "3";
  FormFile file = WriteWithFrx(
      "Begin VB.Form F\n  Begin VB.ListBox L\n"
      "    ItemData = \"F.frx\":000A\n    List = \"F.frx\":0000\n"
      "  End\nEnd\n",
      frx);
  // The list is still written; only the numbers are dropped.
  EXPECT_TRUE(Has(file.text, "Items.Strings = (\n      'a'\n      'b')"))
      << file.text;
  ASSERT_EQ(file.diagnostics.size(), 1u);
  EXPECT_EQ(file.diagnostics[0].line, 3);
  EXPECT_EQ(file.diagnostics[0].text,
            "L.ItemData: F.frx at 0xA: 3 numbers for 2 items: not carried over");
}

TEST(FrxFormWriterTest, LongTextsComeFromTheFrx) {
  // The first text takes 1 + 12 = 13 bytes, so the second starts at 0xD; the references marked
  // with $ are read with a 32-bit length. Cut points at 0x11, just past that length, so the four
  // characters "It's" are taken for a length far beyond the 23 bytes of the file.
  const std::string frx = "\x0C" "one\r\ntwo\r\nbo" + U32(6) + "It's a";
  const std::string form =
      "Begin VB.Form F\n"
      "  Begin VB.TextBox T\n"
      "    MultiLine = -1\n"
      "    Text = \"F.frx\":0000\n"
      "  End\n"
      "  Begin VB.Label L\n"
      "    Caption = $\"F.frx\":000D\n"
      "  End\n"
      "  Begin VB.Label Cut\n"
      "    Caption = $\"F.frx\":0011\n"
      "  End\n"
      "End\n";
  FormFile file = WriteWithFrx(form, frx);
  EXPECT_TRUE(Has(file.text, "Lines.Strings = (\n      'one'\n      'two'\n"
                             "      'bo')"))
      << file.text;
  EXPECT_TRUE(Has(file.text, "Caption = 'It''s a'")) << file.text;
  ASSERT_EQ(file.diagnostics.size(), 1u);
  EXPECT_EQ(file.diagnostics[0].text,
            "Cut.Caption: F.frx at 0x11: the text at 0x11 runs past the end of "
            "the file (23 bytes): not carried over");
}

}  // namespace
}  // namespace quorlan::forms
