// What Delphi needs beside a converted project's program file: the .cfg
// that dcc32 reads (the unit scope names the program's short unit names
// need) and the .res the program links (icon, version information,
// manifest), in the 32-bit resource file format.
#ifndef QUORLAN_FORMS_DELPHI_PROJECT_H_
#define QUORLAN_FORMS_DELPHI_PROJECT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorlan::forms {

/// The unit scope names a VCL application's project gets, so that SysUtils
/// finds System.SysUtils and Forms Vcl.Forms.
// Delphi: docwiki.embarcadero.com/RADStudio/en/Unit_Scope_Names
inline constexpr std::string_view kDelphiUnitScopes =
    "System;Xml;Data;Datasnap;Web;Soap;Vcl;Vcl.Imaging;Winapi;System.Win";

struct DelphiConfig {
  /// Where the executable goes, relative to the program file's folder
  /// ("..": beside the .vbp); empty: beside the program file.
  std::string exe_folder;
};

/// The text of the project's .cfg: one dcc32 option a line, the unit scope
/// names first.
std::string WriteDelphiConfig(const DelphiConfig& config);

/// The version information of a project, from its .vbp.
struct VersionInfo {
  uint16_t major = 0;
  uint16_t minor = 0;
  uint16_t revision = 0;
  /// Name and value (UTF-8) of each string VB writes ("CompanyName",
  /// "FileDescription", ...), in order; an empty value is left out.
  std::vector<std::pair<std::string, std::string>> strings;
};

struct ResourceFile {
  /// An icon file's bytes (.ico): the program's icon, MAINICON. Empty:
  /// none.
  std::string icon;
  VersionInfo version;
  /// The application manifest (UTF-8 XML); empty: none.
  std::string manifest;
};

/// The manifest of a VB program written for Delphi: the common controls
/// of version 6 (themed, as VB's are under a manifest), DPI awareness,
/// asInvoker, and the Windows versions it was tested on.
std::string ApplicationManifest(std::string_view program_name);

/// The bytes of the .res: the empty entry every 32-bit resource file
/// starts with, then the icon (one RT_ICON per image and the RT_GROUP_ICON
/// MAINICON), the RT_VERSION and the RT_MANIFEST. An icon that is not an
/// icon file is left out.
std::string WriteResourceFile(const ResourceFile& resources);

/// The icon file held in a .frx at `offset` (a form's Icon property), as
/// ReadFrxPicture reads it. nullopt when the bytes there are no icon.
std::optional<std::string> FrxIcon(std::string_view frx, uint32_t offset);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_DELPHI_PROJECT_H_
