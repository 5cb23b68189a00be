#include "pascal/unit_names.h"

#include <algorithm>
#include <set>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

// The units of the installed Free Pascal and Lazarus, lower case and sorted
// (CMake lists them from their .ppu files; empty when neither was found).
constexpr std::string_view kInstalledUnits[] = {
#include "pascal/library_units.inc"
};

// Units that a VB program's names meet under either compiler whether or not
// Free Pascal and Lazarus are installed where Quorlan is built: Delphi's
// and Windows' own, the usual RTL and LCL units, the runtime's. Lower case,
// sorted.
constexpr std::string_view kKnownUnits[] = {
    "activex",   "buttons",  "classes",  "clipbrd",        "comctrls",
    "comobj",    "controls", "cthreads", "cwstring",       "dateutils",
    "db",        "dialogs",  "extctrls", "fileutil",       "forms",
    "graphics",  "grids",    "inifiles", "interfaces",     "lazutf8",
    "lclintf",   "lcltype",  "math",     "menus",          "messages",
    "mmsystem",  "objpas",   "printers", "projectclasses", "registry",
    "shellapi",  "shlobj",   "stdctrls", "strutils",       "system",
    "sysutils",  "types",    "typinfo",  "variants",       "vbforms",
    "vbruntime", "windows",  "winsock",
};

static_assert(std::is_sorted(std::begin(kInstalledUnits),
                             std::end(kInstalledUnits)));
static_assert(std::is_sorted(std::begin(kKnownUnits), std::end(kKnownUnits)));

bool Contains(const std::string_view* begin, const std::string_view* end,
              std::string_view lower) {
  return std::binary_search(begin, end, lower);
}

bool IsIdentifierByte(char c, bool first) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         (!first && c >= '0' && c <= '9');
}

// The VB name with what no Pascal identifier holds left out; "" when
// nothing is left.
std::string IdentifierPart(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (IsIdentifierByte(c, false)) out += c;
  }
  return out;
}

}  // namespace

bool IsLibraryUnit(std::string_view name) {
  std::string lower = Lower(name);
  return Contains(std::begin(kKnownUnits), std::end(kKnownUnits), lower) ||
         Contains(std::begin(kInstalledUnits) + 1, std::end(kInstalledUnits),
                  lower);
}

bool LibraryUnitsFromInstall() { return std::size(kInstalledUnits) > 1; }

std::vector<UnitNameChoice> ChooseUnitNames(
    const std::vector<std::string>& vb_names,
    const std::vector<std::string>& taken) {
  std::set<std::string> used;  // lower case
  for (const std::string& t : taken) used.insert(Lower(t));
  std::vector<UnitNameChoice> out(vb_names.size());
  auto free = [&](const std::string& name) {
    return !IsReservedWord(name) && PascalIdentifier(name) == name &&
           !IsLibraryUnit(name) && !used.count(Lower(name));
  };
  // VB names that are legal units keep them first, then names that lost
  // characters take what is left where it is free: no later module's own
  // name is given to another.
  for (size_t i = 0; i < vb_names.size(); ++i) {
    std::string part = IdentifierPart(vb_names[i]);
    if (part.empty() || !IsIdentifierByte(part[0], true))
      part.insert(0, "Module");
    out[i].unit = part;
    if (part != vb_names[i]) {
      out[i].reason = "not a Pascal identifier";
    } else if (free(part)) {
      used.insert(Lower(part));
    } else if (IsLibraryUnit(part)) {
      out[i].reason = "a unit of the library";
    } else if (IsReservedWord(part) || PascalIdentifier(part) != part) {
      out[i].reason = "a word of Pascal";
    } else {
      out[i].reason = "the name of another unit";
    }
  }
  std::vector<size_t> renamed;
  for (size_t i = 0; i < vb_names.size(); ++i) {
    if (out[i].reason != "not a Pascal identifier") {
      if (!out[i].reason.empty()) renamed.push_back(i);
    } else if (free(out[i].unit)) {
      used.insert(Lower(out[i].unit));
    } else {
      renamed.push_back(i);
    }
  }
  std::sort(renamed.begin(), renamed.end());
  for (size_t i : renamed) {
    const std::string base = out[i].unit;
    for (int n = 1;; ++n) {
      std::string candidate = base + "Unit";
      if (n > 1) candidate += std::to_string(n);
      if (!free(candidate)) continue;
      used.insert(Lower(candidate));
      out[i].unit = candidate;
      break;
    }
  }
  return out;
}

}  // namespace quorlan::pascal
