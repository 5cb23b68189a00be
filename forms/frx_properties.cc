#include "forms/frx_properties.h"

#include <cstdio>

namespace quorlan::forms {
namespace {

// How each library's TPicture.Data names and frames a graphic: a
// ShortString class name, then the graphic's own data, which is the file
// after its 4-byte length for most classes (both libraries' TBitmap and
// JPEG classes, the LCL's others), the bare file for the VCL's TIcon and
// TPngImage. One row a format and library.
struct GraphicRow {
  PictureFormat format;
  FormDialect dialect;
  std::string_view pascal_class;
  bool sized;
};

constexpr GraphicRow kGraphics[] = {
    {PictureFormat::kBitmap, FormDialect::kLazarus, "TBitmap", true},
    {PictureFormat::kIcon, FormDialect::kLazarus, "TIcon", true},
    {PictureFormat::kGif, FormDialect::kLazarus, "TGIFImage", true},
    {PictureFormat::kJpeg, FormDialect::kLazarus, "TJpegImage", true},
    {PictureFormat::kPng, FormDialect::kLazarus, "TPortableNetworkGraphic",
     true},
    {PictureFormat::kBitmap, FormDialect::kDelphi, "TBitmap", true},
    {PictureFormat::kIcon, FormDialect::kDelphi, "TIcon", false},
    {PictureFormat::kGif, FormDialect::kDelphi, "TGIFImage", true},
    {PictureFormat::kJpeg, FormDialect::kDelphi, "TJPEGImage", true},
    {PictureFormat::kPng, FormDialect::kDelphi, "TPngImage", false},
};

void AppendLength(std::string* out, size_t n) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>(n >> (8 * i)));
}

// A cursor is an icon but for its type and the hot spot it keeps where an
// icon keeps its planes and colour depth: neither library's TPicture shows
// a cursor, so it becomes the icon it draws as.
std::string CursorAsIcon(std::string_view cursor) {
  std::string icon(cursor);
  icon[2] = 1;
  size_t count = static_cast<unsigned char>(icon[4]) |
                 static_cast<unsigned char>(icon[5]) << 8;
  for (size_t i = 0; i < count; ++i) {
    size_t entry = 6 + i * 16;
    size_t at = static_cast<unsigned char>(icon[entry + 12]) |
                static_cast<unsigned char>(icon[entry + 13]) << 8 |
                static_cast<size_t>(static_cast<unsigned char>(icon[entry + 14])) << 16 |
                static_cast<size_t>(static_cast<unsigned char>(icon[entry + 15])) << 24;
    // Planes 1; the depth from the image's own header (ReadFrxPicture
    // checked that the image lies inside the data).
    icon[entry + 4] = 1;
    icon[entry + 5] = 0;
    bool dib = at + 16 <= icon.size() && icon[at] == 40;
    icon[entry + 6] = dib ? icon[at + 14] : 0;
    icon[entry + 7] = dib ? icon[at + 15] : 0;
  }
  return icon;
}

}  // namespace

std::optional<std::vector<std::string>> PictureDataLines(
    std::string_view pascal, bool icon, const PictureRecord& picture,
    FormDialect dialect, std::string* why_not) {
  std::vector<std::string> lines;
  if (picture.format == PictureFormat::kEmpty) return lines;
  if (picture.format == PictureFormat::kMetafile) {
    *why_not = "a metafile, which the library cannot show";
    return std::nullopt;
  }
  PictureFormat format = picture.format;
  std::string file(picture.data);
  if (format == PictureFormat::kCursor) {
    file = CursorAsIcon(file);
    format = PictureFormat::kIcon;
  }
  std::string bytes;
  if (icon) {
    // A TIcon property: the icon's data alone, no class name.
    if (format != PictureFormat::kIcon) {
      *why_not = "a " + std::string(PictureFormatName(format)) +
                 ", where the library takes only an icon";
      return std::nullopt;
    }
    if (dialect == FormDialect::kLazarus) AppendLength(&bytes, file.size());
    bytes += file;
  } else {
    const GraphicRow* row = nullptr;
    for (const GraphicRow& r : kGraphics) {
      if (r.format == format && r.dialect == dialect) row = &r;
    }
    if (row == nullptr) {
      *why_not = "a " + std::string(PictureFormatName(format)) +
                 ", which the library cannot show";
      return std::nullopt;
    }
    bytes.push_back(static_cast<char>(row->pascal_class.size()));
    bytes += row->pascal_class;
    if (row->sized) AppendLength(&bytes, file.size());
    bytes += file;
  }
  lines.push_back(std::string(pascal) + ".Data = {");
  // 32 bytes a line, as both designers write them.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (size_t at = 0; at < bytes.size(); at += 32) {
    std::string line = "  ";
    for (size_t i = at; i < bytes.size() && i < at + 32; ++i) {
      unsigned char b = bytes[i];
      line += kDigits[b >> 4];
      line += kDigits[b & 15];
    }
    if (at + 32 >= bytes.size()) line += '}';
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> CursorFile(const PictureRecord& picture,
                                      std::string* why_not) {
  if (picture.format == PictureFormat::kCursor) return std::string(picture.data);
  if (picture.format != PictureFormat::kIcon) {
    *why_not = "a " + std::string(PictureFormatName(picture.format)) +
               ", where the library takes only an icon or a cursor";
    return std::nullopt;
  }
  std::string cursor(picture.data);
  cursor[2] = 2;
  size_t count = static_cast<unsigned char>(cursor[4]) |
                 static_cast<unsigned char>(cursor[5]) << 8;
  for (size_t i = 0; i < count; ++i) {
    size_t entry = 6 + i * 16;
    // Width and height 0 stand for 256.
    unsigned w = static_cast<unsigned char>(cursor[entry]);
    unsigned h = static_cast<unsigned char>(cursor[entry + 1]);
    unsigned x = (w == 0 ? 256 : w) / 2, y = (h == 0 ? 256 : h) / 2;
    cursor[entry + 4] = static_cast<char>(x & 0xFF);
    cursor[entry + 5] = static_cast<char>(x >> 8);
    cursor[entry + 6] = static_cast<char>(y & 0xFF);
    cursor[entry + 7] = static_cast<char>(y >> 8);
  }
  return cursor;
}

std::string FrxWarning(std::string_view component, const Property& p,
                       std::string_view fault) {
  char offset[16];
  std::snprintf(offset, sizeof offset, "0x%X", p.value.frx_offset);
  return std::string(component) + "." + p.name + ": " + p.value.text +
         " at " + offset + ": " + std::string(fault) + ": not carried over";
}

}  // namespace quorlan::forms
