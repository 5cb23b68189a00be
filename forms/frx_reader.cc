#include "forms/frx_reader.h"

#include <charconv>
#include <cstdio>

namespace quorlan::forms {
namespace {

// Every read goes through these: nullopt past the end.
std::optional<uint32_t> U8(std::string_view s, size_t at) {
  if (at >= s.size()) return std::nullopt;
  return static_cast<unsigned char>(s[at]);
}

std::optional<uint32_t> U16(std::string_view s, size_t at) {
  if (at > s.size() || s.size() - at < 2) return std::nullopt;
  return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8;
}

std::optional<uint32_t> U32(std::string_view s, size_t at) {
  std::optional<uint32_t> lo = U16(s, at), hi = U16(s, at + 2);
  if (!lo || !hi) return std::nullopt;
  return *lo | *hi << 16;
}

uint32_t BigEndian32(std::string_view s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

// Whether `n` bytes from `at` lie inside `s`, without overflow.
bool Fits(std::string_view s, uint64_t at, uint64_t n) {
  return at <= s.size() && n <= s.size() - at;
}

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

std::string PastEnd(std::string_view what, uint64_t at, std::string_view frx) {
  return std::string(what) + " at " + Hex(static_cast<uint32_t>(at)) +
         " runs past the end of the file (" + std::to_string(frx.size()) +
         " bytes)";
}

bool Fail(std::string* error, std::string text) {
  *error = std::move(text);
  return false;
}

// VB's picture object (StdPicture), {0BE35204-8F91-11CE-9DE3-00AA004BB851},
// as the 16 bytes of a GUID are stored.
constexpr std::string_view kStdPictureId(
    "\x04\x52\xE3\x0B\x91\x8F\xCE\x11\x9D\xE3\x00\xAA\x00\x4B\xB8\x51", 16);
constexpr std::string_view kPictureMark("lt\0\0", 4);

// A .bmp file: its file header, an info header of a size Windows knows,
// and (uncompressed) as many pixel bytes as the header says.
bool CheckBitmap(std::string_view d, PictureRecord* p, std::string* error) {
  std::optional<uint32_t> bits = U32(d, 10), info = U32(d, 14);
  if (!bits || !info || !Fits(d, 14, *info) || *info < 12)
    return Fail(error, "the bitmap's header is cut short");
  int64_t width, height;
  uint32_t planes_bits;
  uint32_t compression = 0;
  if (*info == 12) {  // OS/2's core header
    width = *U16(d, 18);
    height = *U16(d, 20);
    planes_bits = *U16(d, 24);
  } else if (*info >= 40) {
    width = static_cast<int32_t>(*U32(d, 18));
    height = static_cast<int32_t>(*U32(d, 22));
    planes_bits = *U16(d, 28);
    compression = *U32(d, 30);
  } else {
    return Fail(error, "the bitmap's header has an unknown size (" +
                           std::to_string(*info) + ")");
  }
  if (width <= 0 || height == 0 || width > 65535 || height > 65535 ||
      height < -65535) {
    return Fail(error, "the bitmap's size " + std::to_string(width) + "x" +
                           std::to_string(height) + " is not a picture's");
  }
  if (*bits > d.size())
    return Fail(error, "the bitmap's pixels start past its end");
  if (compression == 0 && planes_bits <= 32) {
    uint64_t row = (static_cast<uint64_t>(width) * planes_bits + 31) / 32 * 4;
    uint64_t need = row * static_cast<uint64_t>(height < 0 ? -height : height);
    if (!Fits(d, *bits, need))
      return Fail(error, "the bitmap's pixels are cut short");
  }
  p->width = static_cast<int>(width);
  p->height = static_cast<int>(height < 0 ? -height : height);
  return true;
}

// An .ico or .cur: a directory of images, each inside the data.
bool CheckIconDirectory(std::string_view d, PictureRecord* p, std::string* error) {
  uint32_t count = *U16(d, 4);
  if (count == 0) return Fail(error, "the icon holds no image");
  if (!Fits(d, 6, uint64_t{count} * 16))
    return Fail(error, "the icon's directory is cut short");
  for (uint32_t i = 0; i < count; ++i) {
    size_t entry = 6 + size_t{i} * 16;
    uint32_t bytes = *U32(d, entry + 8), at = *U32(d, entry + 12);
    if (bytes == 0 || !Fits(d, at, bytes)) {
      return Fail(error, "image " + std::to_string(i + 1) + " of " +
                             std::to_string(count) +
                             " lies outside the icon's bytes");
    }
  }
  // A width or height of 0 in the directory is 256.
  p->width = *U8(d, 6) == 0 ? 256 : static_cast<int>(*U8(d, 6));
  p->height = *U8(d, 7) == 0 ? 256 : static_cast<int>(*U8(d, 7));
  return true;
}

// A JPEG's size, from its first frame header; 0 x 0 when there is none
// before the data ends (the library's reader judges the rest).
void JpegSize(std::string_view d, PictureRecord* p) {
  size_t at = 2;
  while (at + 4 <= d.size()) {
    if (static_cast<unsigned char>(d[at]) != 0xFF) return;
    unsigned char marker = d[at + 1];
    uint32_t length = static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
                      static_cast<unsigned char>(d[at + 3]);
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                 marker != 0xC8 && marker != 0xCC;
    if (frame && at + 9 <= d.size()) {
      p->height = static_cast<unsigned char>(d[at + 5]) << 8 |
                  static_cast<unsigned char>(d[at + 6]);
      p->width = static_cast<unsigned char>(d[at + 7]) << 8 |
                 static_cast<unsigned char>(d[at + 8]);
      return;
    }
    if (length < 2) return;
    at += 2 + length;
  }
}

// The picture format of a record's bytes, and its header checked.
bool Classify(std::string_view d, PictureRecord* p, std::string* error) {
  auto starts = [&](std::string_view magic) { return d.starts_with(magic); };
  if (starts("BM")) {
    p->format = PictureFormat::kBitmap;
    return CheckBitmap(d, p, error);
  }
  if (d.size() >= 6 && *U16(d, 0) == 0 && (*U16(d, 2) == 1 || *U16(d, 2) == 2)) {
    p->format = *U16(d, 2) == 1 ? PictureFormat::kIcon : PictureFormat::kCursor;
    return CheckIconDirectory(d, p, error);
  }
  if (starts("GIF87a") || starts("GIF89a")) {
    p->format = PictureFormat::kGif;
    if (d.size() < 13) return Fail(error, "the GIF's header is cut short");
    p->width = static_cast<int>(*U16(d, 6));
    p->height = static_cast<int>(*U16(d, 8));
    return true;
  }
  if (starts("\xFF\xD8\xFF")) {
    p->format = PictureFormat::kJpeg;
    JpegSize(d, p);
    return true;
  }
  if (starts("\x89PNG\r\n\x1A\n")) {
    p->format = PictureFormat::kPng;
    if (d.size() < 24) return Fail(error, "the PNG's header is cut short");
    p->width = static_cast<int>(BigEndian32(d, 16) & 0x7FFFFFFF);
    p->height = static_cast<int>(BigEndian32(d, 20) & 0x7FFFFFFF);
    return true;
  }
  // A placeable metafile's key; a plain one's type (1 memory, 2 disk) and
  // header size of 9 words; an enhanced one's record type 1 and " EMF".
  if (starts("\xD7\xCD\xC6\x9A") ||
      (d.size() >= 18 && (*U16(d, 0) == 1 || *U16(d, 0) == 2) &&
       *U16(d, 2) == 9) ||
      (d.size() >= 44 && *U32(d, 0) == 1 && d.substr(40, 4) == " EMF")) {
    p->format = PictureFormat::kMetafile;
    return true;
  }
  return Fail(error, "its " + std::to_string(d.size()) +
                         " bytes are no bitmap, icon, cursor, GIF or JPEG");
}

}  // namespace

std::optional<PictureRecord> ReadFrxPicture(std::string_view frx, uint32_t offset,
                                         std::string* error) {
  std::optional<uint32_t> length = U32(frx, offset);
  if (!length) {
    *error = PastEnd("the picture record", offset, frx);
    return std::nullopt;
  }
  size_t at = size_t{offset} + 4;
  if (frx.substr(at).starts_with(kPictureMark)) {
    at += 4;
  } else if (Fits(frx, at, 20) && frx.substr(at + 16, 4) == kPictureMark) {
    if (frx.substr(at, 16) != kStdPictureId) {
      *error = "the record at " + Hex(offset) +
               " holds an object other than VB's picture";
      return std::nullopt;
    }
    at += 20;
  } else {
    *error = "no picture record at " + Hex(offset) + " (its mark 'lt' is missing)";
    return std::nullopt;
  }
  std::optional<uint32_t> size = U32(frx, at);
  if (!size) {
    *error = PastEnd("the picture record", offset, frx);
    return std::nullopt;
  }
  at += 4;
  if (!Fits(frx, at, *size)) {
    *error = PastEnd("the picture's " + std::to_string(*size) + " bytes",
                     at, frx);
    return std::nullopt;
  }
  if (*length != at - offset - 4 + uint64_t{*size}) {
    *error = "the record at " + Hex(offset) + " says " +
             std::to_string(*length) + " bytes, its picture " +
             std::to_string(*size);
    return std::nullopt;
  }
  PictureRecord picture;
  picture.data = frx.substr(at, *size);
  if (picture.data.empty()) return picture;
  if (!Classify(picture.data, &picture, error)) return std::nullopt;
  return picture;
}

std::optional<std::vector<std::string>> ReadFrxList(std::string_view frx,
                                                    uint32_t offset,
                                                    std::string* error) {
  std::optional<uint32_t> count = U16(frx, offset);
  if (!count) {
    *error = PastEnd("the list", offset, frx);
    return std::nullopt;
  }
  std::vector<std::string> items;
  if (*count == 0) return items;
  size_t at = size_t{offset} + 4;
  if (!Fits(frx, offset, 4)) {
    *error = PastEnd("the list", offset, frx);
    return std::nullopt;
  }
  for (uint32_t i = 0; i < *count; ++i) {
    std::optional<uint32_t> length = U16(frx, at);
    if (!length || !Fits(frx, at + 2, *length)) {
      *error = PastEnd("item " + std::to_string(i + 1) + " of " +
                           std::to_string(*count),
                       at, frx);
      return std::nullopt;
    }
    items.emplace_back(frx.substr(at + 2, *length));
    at += 2 + *length;
  }
  return items;
}

std::optional<std::vector<int32_t>> ReadFrxItemData(std::string_view frx,
                                                    uint32_t offset,
                                                    std::string* error) {
  std::optional<std::vector<std::string>> items =
      ReadFrxList(frx, offset, error);
  if (!items) return std::nullopt;
  std::vector<int32_t> values;
  for (size_t i = 0; i < items->size(); ++i) {
    const std::string& text = (*items)[i];
    int32_t value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
      *error = "item " + std::to_string(i + 1) + " of " +
               std::to_string(items->size()) + " is no Long";
      return std::nullopt;
    }
    values.push_back(value);
  }
  return values;
}

std::optional<std::string> ReadFrxText(std::string_view frx, uint32_t offset,
                                       bool long_form, std::string* error) {
  size_t at = offset;
  std::optional<uint32_t> length;
  if (long_form) {
    length = U32(frx, at);
    at += 4;
  } else {
    length = U8(frx, at);
    at += 1;
    if (length && *length == 0xFF) {
      length = U16(frx, at);
      at += 2;
      if (length && *length == 0xFFFF) {
        length = U32(frx, at);
        at += 4;
      }
    }
  }
  if (!length || !Fits(frx, at, *length)) {
    *error = PastEnd("the text", offset, frx);
    return std::nullopt;
  }
  return std::string(frx.substr(at, *length));
}

std::string_view PictureFormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::kEmpty:
      return "empty picture";
    case PictureFormat::kBitmap:
      return "bitmap";
    case PictureFormat::kIcon:
      return "icon";
    case PictureFormat::kCursor:
      return "cursor";
    case PictureFormat::kGif:
      return "GIF";
    case PictureFormat::kJpeg:
      return "JPEG";
    case PictureFormat::kPng:
      return "PNG";
    case PictureFormat::kMetafile:
      return "metafile";
  }
  return "picture";
}

}  // namespace quorlan::forms
