// Reads the data a VB form keeps in its .frx file (a .ctx for a user
// control): pictures, list items, ItemData and long texts, each at the
// offset its `"frmMain.frx":0120` reference gives. The bytes come from
// outside: every read is checked against the file's end and the layout,
// and a fault is a sentence for a warning, never a crash.
#ifndef QUORLAN_FORMS_FRX_READER_H_
#define QUORLAN_FORMS_FRX_READER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan::forms {

/// What the bytes of a picture record are, told by their first bytes.
enum class PictureFormat {
  kEmpty,     // no bytes: a Picture cleared in the designer
  kBitmap,    // BM
  kIcon,      // an icon directory of type 1
  kCursor,    // an icon directory of type 2
  kGif,       // GIF87a, GIF89a
  kJpeg,      // FF D8 FF
  kPng,       // what VB itself never stores, but a control may
  kMetafile,  // a Windows (placeable or plain) or enhanced metafile
};

/// A picture record's contents: the picture file's bytes as VB stored
/// them, a view into the .frx bytes.
struct PictureRecord {
  PictureFormat format = PictureFormat::kEmpty;
  std::string_view data;
  int width = 0;   // from the file's header, in pixels; 0 when unknown
  int height = 0;  // (a metafile's)
};

/// The picture record at `offset`: a 4-byte length, for a control of
/// another library the 16-byte class id of VB's picture object, `lt\0\0`,
/// the 4-byte length of the data and the picture file's bytes (all
/// numbers little-endian). nullopt and `*error` set when the record does
/// not fit that layout or the file's end, or its bytes are no picture
/// format named above, or their header is cut short or inconsistent.
std::optional<PictureRecord> ReadFrxPicture(std::string_view frx, uint32_t offset,
                                         std::string* error);

/// A ListBox's or ComboBox's List or ItemData at `offset`: a 2-byte count;
/// when it is not 0, a 2-byte word (the width VB keeps for its buffer,
/// not read here) and that many items, each a 2-byte length and its bytes.
/// ItemData's items are the numbers as text. nullopt and `*error` set
/// when an item runs past the file's end.
std::optional<std::vector<std::string>> ReadFrxList(std::string_view frx,
                                                    uint32_t offset,
                                                    std::string* error);

/// ItemData: the items of `ReadFrxList`, each a whole number of a Long.
/// nullopt and `*error` set as there, or when an item is not one.
std::optional<std::vector<int32_t>> ReadFrxItemData(std::string_view frx,
                                                    uint32_t offset,
                                                    std::string* error);

/// A text at `offset`. `long_form` for a reference written `$"f.frx":0010`
/// (a Label's Caption, a ToolTipText): a 4-byte length and the bytes.
/// Otherwise (a multi-line TextBox's Text): a 1-byte length, or 255 and a
/// 2-byte length, or 255, FFFF and a 4-byte length. nullopt and `*error`
/// set when the length runs past the file's end.
std::optional<std::string> ReadFrxText(std::string_view frx, uint32_t offset,
                                       bool long_form, std::string* error);

/// "bitmap", "icon", "GIF", ... for messages.
std::string_view PictureFormatName(PictureFormat format);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_FRX_READER_H_
