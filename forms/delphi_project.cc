#include "forms/delphi_project.h"

#include "forms/frx_reader.h"

#include <string>

namespace quorlan::forms {
namespace {

// Resource types and the flags and language the entries carry.
constexpr uint16_t kRtIcon = 3;
constexpr uint16_t kRtGroupIcon = 14;
constexpr uint16_t kRtVersion = 16;
constexpr uint16_t kRtManifest = 24;
constexpr uint16_t kMoveableDiscardable = 0x1030;
constexpr uint16_t kMoveablePure = 0x1010;
constexpr uint16_t kEnglishUs = 0x0409;
constexpr uint16_t kUnicodeCodePage = 1200;
constexpr size_t kLongestVersionText = 2 * 2001;  // with its zero

void Word(std::string* out, uint16_t w) {
  out->push_back(static_cast<char>(w & 0xFF));
  out->push_back(static_cast<char>(w >> 8));
}

void Dword(std::string* out, uint32_t d) {
  Word(out, static_cast<uint16_t>(d & 0xFFFF));
  Word(out, static_cast<uint16_t>(d >> 16));
}

void PadToDword(std::string* out) {
  while (out->size() % 4 != 0) out->push_back('\0');
}

uint16_t ReadWord(std::string_view s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) |
                               static_cast<unsigned char>(s[at + 1]) << 8);
}

uint32_t ReadDword(std::string_view s, size_t at) {
  return ReadWord(s, at) | static_cast<uint32_t>(ReadWord(s, at + 2)) << 16;
}

// UTF-8 as UTF-16LE code units, with the terminating zero; a byte that
// starts no valid sequence stands for U+FFFD.
std::string Utf16z(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    uint32_t c = 0xFFFD;
    size_t n = b < 0x80         ? 1
               : (b >> 5) == 6  ? 2
               : (b >> 4) == 14 ? 3
               : (b >> 3) == 30 ? 4
                                : 0;
    if (n == 1) {
      c = b;
    } else if (n > 1 && i + n <= utf8.size()) {
      c = b & (0x7F >> n);
      for (size_t k = 1; k < n; ++k) {
        auto t = static_cast<unsigned char>(utf8[i + k]);
        if ((t >> 6) != 2) {
          c = 0xFFFD;
          n = k;
          break;
        }
        c = c << 6 | (t & 0x3F);
      }
    } else {
      n = 1;
    }
    i += n;
    if (c >= 0x10000) {
      c -= 0x10000;
      Word(&out, static_cast<uint16_t>(0xD800 | c >> 10));
      Word(&out, static_cast<uint16_t>(0xDC00 | (c & 0x3FF)));
    } else {
      Word(&out, static_cast<uint16_t>(c));
    }
  }
  Word(&out, 0);
  return out;
}

// One entry: its header (the type as a number, the name as a number or,
// when `name` is not empty, a string) and its data, padded.
void Entry(std::string* out, uint16_t type, uint16_t id, std::string_view name,
           uint16_t flags, uint16_t language, std::string_view data) {
  std::string header;
  Word(&header, 0xFFFF);
  Word(&header, type);
  if (name.empty()) {
    Word(&header, 0xFFFF);
    Word(&header, id);
  } else {
    header += Utf16z(name);
  }
  PadToDword(&header);
  Dword(&header, 0);  // DataVersion
  Word(&header, flags);
  Word(&header, language);
  Dword(&header, 0);  // Version
  Dword(&header, 0);  // Characteristics
  Dword(out, static_cast<uint32_t>(data.size()));
  Dword(out, static_cast<uint32_t>(header.size() + 8));
  *out += header;
  *out += data;
  PadToDword(out);
}

// A block of the version resource: its key, value and children, each
// child on a 32-bit boundary; the length counts no padding after the last.
std::string VersionBlock(std::string_view key, std::string_view value,
                         uint16_t value_length, bool text,
                         const std::vector<std::string>& children) {
  std::string out;
  Word(&out, 0);  // the length, below
  Word(&out, value_length);
  Word(&out, text ? 1 : 0);
  out += Utf16z(key);
  PadToDword(&out);
  out += value;
  for (const std::string& child : children) {
    PadToDword(&out);
    out += child;
  }
  out[0] = static_cast<char>(out.size() & 0xFF);
  out[1] = static_cast<char>(out.size() >> 8);
  return out;
}

std::string VersionResource(const VersionInfo& v) {
  std::string fixed;
  Dword(&fixed, 0xFEEF04BD);  // the signature
  Dword(&fixed, 0x00010000);  // the structure's version
  // VB numbers its files Major.Minor.0.Revision.
  uint32_t high = static_cast<uint32_t>(v.major) << 16 | v.minor;
  uint32_t low = v.revision;
  Dword(&fixed, high);
  Dword(&fixed, low);
  Dword(&fixed, high);
  Dword(&fixed, low);
  Dword(&fixed, 0x3F);     // FileFlagsMask
  Dword(&fixed, 0);        // FileFlags
  Dword(&fixed, 0x40004);  // VOS_NT_WINDOWS32
  Dword(&fixed, 1);        // VFT_APP
  Dword(&fixed, 0);        // FileSubtype
  Dword(&fixed, 0);        // FileDate
  Dword(&fixed, 0);
  std::vector<std::string> strings;
  for (const auto& [name, value] : v.strings) {
    if (value.empty()) continue;
    std::string text = Utf16z(value);
    // The blocks' lengths are 16 bits: a text is kept to 2000 code units.
    if (text.size() > kLongestVersionText) {
      text.resize(kLongestVersionText - 2);
      text.append(2, '\0');
    }
    strings.push_back(VersionBlock(
        name, text, static_cast<uint16_t>(text.size() / 2), true, {}));
  }
  std::string string_info =
      VersionBlock("StringFileInfo", "", 0, true,
                   {VersionBlock("040904B0", "", 0, true, strings)});
  std::string translation;
  Word(&translation, kEnglishUs);
  Word(&translation, kUnicodeCodePage);
  std::string var_info =
      VersionBlock("VarFileInfo", "", 0, true,
                   {VersionBlock("Translation", translation, 4, false, {})});
  return VersionBlock("VS_VERSION_INFO", fixed,
                      static_cast<uint16_t>(fixed.size()), false,
                      {string_info, var_info});
}

// The icon's entries: one RT_ICON per image (numbered from 1) and the
// group that lists them. False when `ico` is no icon file.
bool IconEntries(std::string* out, std::string_view ico) {
  if (ico.size() < 6 || ReadWord(ico, 0) != 0 || ReadWord(ico, 2) != 1)
    return false;
  uint16_t count = ReadWord(ico, 4);
  if (count == 0 || ico.size() < 6 + 16 * size_t{count}) return false;
  std::string group;
  Word(&group, 0);
  Word(&group, 1);
  Word(&group, count);
  std::string images;
  for (uint16_t i = 0; i < count; ++i) {
    size_t at = 6 + 16 * size_t{i};
    uint32_t size = ReadDword(ico, at + 8);
    uint32_t offset = ReadDword(ico, at + 12);
    if (offset > ico.size() || size > ico.size() - offset) return false;
    // Width, height, colours, reserved, planes and bit count as the file
    // has them; the image's number in place of its offset.
    group += ico.substr(at, 12);
    Word(&group, static_cast<uint16_t>(i + 1));
    Entry(&images, kRtIcon, static_cast<uint16_t>(i + 1), "", kMoveablePure,
          kEnglishUs, ico.substr(offset, size));
  }
  *out += images;
  Entry(out, kRtGroupIcon, 0, "MAINICON", kMoveableDiscardable, kEnglishUs,
        group);
  return true;
}

}  // namespace

std::string WriteDelphiConfig(const DelphiConfig& config) {
  std::string out = "-NS" + std::string(kDelphiUnitScopes) + "\n";
  if (!config.exe_folder.empty()) out += "-E\"" + config.exe_folder + "\"\n";
  return out;
}

std::string ApplicationManifest(std::string_view program_name) {
  std::string name;
  // An assembly name holds letters, digits, '.', '-' and '_'.
  for (char c : program_name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    name += ok ? c : '_';
  }
  if (name.empty()) name = "Project1";
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  out +=
      "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" "
      "manifestVersion=\"1.0\">\n";
  out += "  <assemblyIdentity type=\"win32\" name=\"" + name +
         "\" version=\"1.0.0.0\" processorArchitecture=\"*\"/>\n";
  out += "  <dependency>\n    <dependentAssembly>\n";
  out +=
      "      <assemblyIdentity type=\"win32\" "
      "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
      "publicKeyToken=\"6595b64144ccf1df\" language=\"*\" "
      "processorArchitecture=\"*\"/>\n";
  out += "    </dependentAssembly>\n  </dependency>\n";
  out += "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n";
  out += "    <security>\n      <requestedPrivileges>\n";
  out +=
      "        <requestedExecutionLevel level=\"asInvoker\" "
      "uiAccess=\"false\"/>\n";
  out += "      </requestedPrivileges>\n    </security>\n  </trustInfo>\n";
  out +=
      "  <compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">"
      "\n    <application>\n";
  // Windows 7, 8, 8.1 and 10/11.
  for (const char* id : {"35138b9a-5d96-4fbd-8e2d-a2440225f93a",
                         "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",
                         "1f676c76-80e1-4239-95bb-83d0f6d0da78",
                         "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"}) {
    out += "      <supportedOS Id=\"{" + std::string(id) + "}\"/>\n";
  }
  out += "    </application>\n  </compatibility>\n";
  // VB's twips become pixels at 96 dots an inch: the system scales the
  // whole window on other screens rather than the program.
  out += "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n";
  out += "    <windowsSettings>\n";
  out +=
      "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/"
      "WindowsSettings\">false</dpiAware>\n";
  out += "    </windowsSettings>\n  </application>\n";
  out += "</assembly>\n";
  return out;
}

std::string WriteResourceFile(const ResourceFile& resources) {
  std::string out;
  // The empty entry: no data, a 32-byte header, type and name 0.
  Dword(&out, 0);
  Dword(&out, 32);
  Word(&out, 0xFFFF);
  Word(&out, 0);
  Word(&out, 0xFFFF);
  Word(&out, 0);
  out.append(16, '\0');
  if (!resources.icon.empty()) {
    std::string icon;
    if (IconEntries(&icon, resources.icon)) out += icon;
  }
  Entry(&out, kRtVersion, 1, "", 0x0030, kEnglishUs,
        VersionResource(resources.version));
  if (!resources.manifest.empty()) {
    Entry(&out, kRtManifest, 1, "", 0x0030, kEnglishUs, resources.manifest);
  }
  return out;
}

std::optional<std::string> FrxIcon(std::string_view frx, uint32_t offset) {
  std::string error;
  std::optional<PictureRecord> picture = ReadFrxPicture(frx, offset, &error);
  if (!picture || picture->format != PictureFormat::kIcon) return std::nullopt;
  return std::string(picture->data);
}

}  // namespace quorlan::forms
