// What a project references: type libraries and control libraries, which
// have no counterpart here and are only named, and other VB projects
// (Reference=*\A), whose forms, modules and classes are translated with the
// project that uses them.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "driver/project_convert.h"
#include "forms/common_controls.h"
#include "pascal/pascal_names.h"

namespace quorlan {
namespace {

// The libraries every VB program has, which the runtime stands for: a
// reference to one of them needs nothing more (file names, lower case).
constexpr std::string_view kLibrariesWithCounterparts[] = {
    "stdole2.tlb",  // OLE Automation: StdFont, StdPicture
    "stdole32.tlb",
    "msvbvm60.dll",  // Visual Basic runtime objects and procedures
    "msvbvm50.dll",
    "vb6.olb",  // Visual Basic objects and procedures
    "vb5.olb",
    // The scripting objects (runtime/vbruntime/scripting.inc):
    "scrrun.dll",    // Scripting: Dictionary, FileSystemObject
    "vbscript.dll",  // VBScript_RegExp_55: RegExp
    "wshom.ocx",     // IWshRuntimeLibrary: WshShell
};

// Libraries of which the runtime makes some objects (late-bound still),
// with what the message about the reference says of them.
struct LibraryInPart {
  std::string_view file;  // lower case
  std::string_view objects;
};
constexpr std::string_view kAdoObjects =
    "its objects are late-bound: a Connection and a Recordset are made "
    "with no data provider (Open fails as without the driver), and "
    "making another raises error 429";
constexpr LibraryInPart kLibrariesInPart[] = {
    {"msado15.dll", kAdoObjects},  // ADO 2.x
    {"msado20.tlb", kAdoObjects},
    {"msado21.tlb", kAdoObjects},
    {"msado25.tlb", kAdoObjects},
    {"msado26.tlb", kAdoObjects},
    {"msado27.tlb", kAdoObjects},
    {"msado28.tlb", kAdoObjects},
};

// What the message about a reference to type library `file` says of its
// objects.
std::string_view ObjectsOf(std::string_view file) {
  for (const LibraryInPart& library : kLibrariesInPart)
    if (library.file == file) return library.objects;
  return "its objects are late-bound, and making one raises error 429";
}

// The `index`-th of the '#'-separated fields of `value`, "" when there are
// fewer. The last field (a description) keeps any '#' it holds.
std::string_view Field(std::string_view value, size_t index, bool rest) {
  for (size_t i = 0; i < index; ++i) {
    size_t hash = value.find('#');
    if (hash == std::string_view::npos) return {};
    value.remove_prefix(hash + 1);
  }
  return rest ? value : value.substr(0, value.find('#'));
}

// The file name of a reference's path, lower case, without the "\3" a
// type library inside a DLL is named with: "vbscript.dll\3" is
// "vbscript.dll".
std::string LibraryFile(std::string_view path) {
  std::string host = ToHostPath(path);
  size_t end = host.size();
  for (;;) {
    size_t slash = end == 0 ? std::string::npos : host.rfind('/', end - 1);
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::string_view part = std::string_view(host).substr(start, end - start);
    if (part.find('.') != std::string_view::npos || start == 0)
      return pascal::Lower(part);
    end = slash;
  }
}

// The project a Reference=*\A line names, as the line holds it ("" for
// another kind of reference).
std::string_view ReferencedProject(std::string_view line) {
  constexpr std::string_view kHead = "Reference=*\\A";
  if (!line.starts_with(kHead)) return {};
  std::string_view path = line.substr(kHead.size());
  return TrimSpaces(path.substr(0, path.find('#')));
}

// `path`'s folder with its separator ("..\\Lib\\"), "" for none.
std::string FolderOf(std::string_view path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos
             ? std::string()
             : std::string(path.substr(0, slash + 1));
}

}  // namespace

void ProjectConvert::NoteReference(std::string_view line, size_t number) {
  references_.emplace_back(std::string(line), number);
}

std::vector<std::string> ProjectConvert::UnmappedTypeLibraries() const {
  std::vector<std::string> out;
  for (const auto& [line, number] : references_) {
    if (!line.starts_with("Reference=*\\G")) continue;
    if (compiled_libraries_.contains(number)) continue;
    std::string_view value = std::string_view(line).substr(13);
    std::string file = LibraryFile(Field(value, 3, false));
    if (std::find(std::begin(kLibrariesWithCounterparts),
                  std::end(kLibrariesWithCounterparts),
                  file) != std::end(kLibrariesWithCounterparts))
      continue;
    std::string description(TrimSpaces(Field(value, 4, true)));
    out.push_back(description.empty() ? file
                                      : DecodeProjectText(description));
  }
  return out;
}

void ProjectConvert::ReportLibraryReferences() {
  const std::string shown = Shown(ToHostPath(ProjectFile));
  std::set<std::string> named;
  for (const auto& [line, number] : references_) {
    if (compiled_libraries_.contains(number)) continue;
    std::string text;
    if (line.starts_with("Reference=*\\G")) {
      std::string_view value = std::string_view(line).substr(13);
      std::string file = LibraryFile(Field(value, 3, false));
      if (std::find(std::begin(kLibrariesWithCounterparts),
                    std::end(kLibrariesWithCounterparts),
                    file) != std::end(kLibrariesWithCounterparts)) {
        continue;
      }
      std::string description(TrimSpaces(Field(value, 4, true)));
      if (!named.insert(file + "|" + description).second) continue;
      text = "type library " +
             (description.empty() ? file
                                  : "\"" + DecodeProjectText(description) +
                                        "\" (" + file + ")") +
             " has no counterpart here: " + std::string(ObjectsOf(file));
    } else if (line.starts_with("Object=")) {
      std::string_view value = std::string_view(line).substr(7);
      size_t semicolon = value.find(';');
      std::string file(TrimSpaces(semicolon == std::string_view::npos
                                      ? value
                                      : value.substr(semicolon + 1)));
      if (!named.insert(pascal::Lower(file)).second) continue;
      if (forms::IsMappedControlLibrary(file)) {
        text = "control library " + DecodeProjectText(file) +
               ": its controls become the library's counterparts (a panel "
               "where there is none), its other objects are late-bound, "
               "and making one raises error 429";
      } else {
        text = "control library " + DecodeProjectText(file) +
               " has no counterpart here: its controls become the nearest "
               "LCL controls or panels, its objects are late-bound, and "
               "making one raises error 429";
      }
    } else {
      continue;
    }
    feedback_.ShowDiagnostic(shown, static_cast<int>(number), 1, Icon::kWarning,
                             text);
  }
}

void ProjectConvert::AddReferencedProjects() {
  // Entries already listed (lower case, host paths): a project that
  // lists a module of the one it references gets it once.
  std::set<std::string> listed;
  for (const std::string& f : FormList)
    listed.insert(pascal::Lower(ToHostPath(f + ".frm")));
  for (const std::string& m : ModuleList)
    listed.insert(pascal::Lower(ToHostPath(m + ".bas")));
  for (const OtherEntry& o : OtherList)
    listed.insert(pascal::Lower(ToHostPath(o.path)));
  std::set<std::string> visited = {
      pascal::Lower(ToHostPath(std::string(GetFileName(ProjectFile))))};
  // (the reference as a path from this project's folder, the line that
  // named it), in the order they are met.
  std::vector<std::pair<std::string, size_t>> pending;
  for (const auto& [line, number] : references_) {
    std::string_view project = ReferencedProject(line);
    if (!project.empty()) pending.emplace_back(std::string(project), number);
    // A compiled library a project nearby builds stands for that project.
    if (auto it = compiled_libraries_.find(number);
        it != compiled_libraries_.end())
      pending.emplace_back(it->second, number);
  }
  const std::string shown = Shown(ToHostPath(ProjectFile));
  for (size_t i = 0; i < pending.size(); ++i) {
    const std::string reference = pending[i].first;
    const size_t number = pending[i].second;
    std::string host = ToHostPath(reference);
    if (!visited.insert(pascal::Lower(host)).second) continue;
    std::string text, error;
    if (!ReadSource(LexicalPath(ProjectFolder + "/" + host), &text, &error)) {
      ReportGeneralError("the referenced project " + error);
      continue;
    }
    const std::string prefix = FolderOf(reference);
    auto add = [&](std::string path) {
      return listed.insert(pascal::Lower(ToHostPath(path))).second
                 ? (referenced_entries_.insert(ToHostPath(path)), true)
                 : false;
    };
    size_t added = 0;
    for (std::string_view l : SplitLines(text)) {
      std::string_view value = TrimSpaces(l.substr(l.find('=') + 1));
      if (l.starts_with("Form=") && value.size() > 4) {
        std::string path = prefix + std::string(value);
        if (add(path)) {
          FormList.push_back(path.substr(0, path.size() - 4));
          ++added;
        }
      } else if (l.starts_with("Module=") || l.starts_with("Class=")) {
        size_t semicolon = value.find(';');
        if (semicolon != std::string_view::npos)
          value = TrimSpaces(value.substr(semicolon + 1));
        if (value.size() <= 4) continue;
        std::string path = prefix + std::string(value);
        if (!add(path)) continue;
        ++added;
        if (l[0] == 'M') {
          ModuleList.push_back(path.substr(0, path.size() - 4));
        } else {
          OtherList.push_back({"class", path});
        }
      } else if (l.starts_with("UserControl=") && value.size() > 4) {
        std::string path = prefix + std::string(value);
        if (add(path)) {
          OtherList.push_back({"usercontrol", path});
          ++added;
        }
      } else if (std::string_view nested = ReferencedProject(l);
                 !nested.empty()) {
        pending.emplace_back(prefix + std::string(nested), number);
      }
    }
    feedback_.ShowDiagnostic(
        shown, static_cast<int>(number), 1, Icon::kNone,
        "project " + Shown(host) + ": its " + std::to_string(added) +
            " forms, modules and classes are translated with this project");
  }
}

bool ProjectConvert::IsLibraryProject() const {
  const std::string type = pascal::Lower(project_type_);
  return type == "oledll" || type == "oleexe" || type == "control";
}

}  // namespace quorlan
