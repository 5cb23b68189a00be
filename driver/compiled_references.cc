// A Reference= or Object= line that names a compiled ActiveX DLL, EXE or
// control (.ocx) by its file: when a VB project of the same repository
// builds that file, the project stands for it, as a Reference=*\A line
// would name it. VB's own binding is by the library's registered GUID,
// which only the compiled file (or its CompatibleEXE32 .cmp) records; a
// .vbp does not, so the match is by the built file's path and name.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "driver/project_convert.h"
#include "pascal/pascal_names.h"

namespace quorlan {
namespace {

// How many folders above the project's folder are searched for the
// projects that build a referenced file: a repository keeps its projects
// close together, and a folder holding ".git" ends the search earlier.
constexpr int kFoldersAbove = 3;

// A project that may build the file: its path from the referencing
// project's folder (with '/' separators).
struct Candidate {
  std::string path;
};

std::string Unquoted(std::string_view value) {
  value = TrimSpaces(value);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

std::string LexicalPath(std::string_view path) {
  std::string host = ToHostPath(path);
  std::vector<std::string> parts;
  const bool absolute = host.starts_with('/');
  size_t start = 0;
  while (start <= host.size()) {
    size_t slash = host.find('/', start);
    if (slash == std::string::npos) slash = host.size();
    std::string part = host.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i)
    out += (i == 0 ? "" : "/") + parts[i];
  return out.empty() ? std::string(".") : out;
}

namespace {

std::string Lexical(std::string_view path) { return LexicalPath(path); }

// Lexical in lower case: two spellings of one file compare equal.
std::string Normal(std::string_view path) {
  return pascal::Lower(Lexical(path));
}

std::string FileNameOf(std::string_view path) {
  std::string host = ToHostPath(path);
  size_t slash = host.rfind('/');
  return pascal::Lower(slash == std::string::npos ? host
                                                  : host.substr(slash + 1));
}

std::string FolderPart(std::string_view path) {
  std::string host = ToHostPath(path);
  size_t slash = host.rfind('/');
  return slash == std::string::npos ? std::string()
                                    : host.substr(0, slash + 1);
}

bool EndsWith(std::string_view name, std::string_view tail) {
  return name.size() > tail.size() &&
         pascal::Lower(name.substr(name.size() - tail.size())) == tail;
}

// The file a library project builds, as a path from the referencing
// project's folder ("" when `project` (a path from there) is no library):
// ExeName32 in Path32 (from the project's own folder), else its Name with
// the extension VB gives its type.
std::string BuiltFile(const std::string& project, std::string_view text) {
  std::string type, exe, path32, name;
  for (std::string_view l : SplitLines(text)) {
    std::string_view value = l.substr(l.find('=') + 1);
    if (l.starts_with("Type=")) type = pascal::Lower(TrimSpaces(value));
    else if (l.starts_with("ExeName32=")) exe = Unquoted(value);
    else if (l.starts_with("Path32=")) path32 = Unquoted(value);
    else if (l.starts_with("Name=")) name = Unquoted(value);
    // The project's entries end where its [MS Transaction Server] or
    // add-in sections begin.
    else if (l.starts_with("[")) break;
  }
  std::string_view extension = type == "oledll"    ? ".dll"
                               : type == "control" ? ".ocx"
                               : type == "oleexe"  ? ".exe"
                                                   : "";
  if (extension.empty()) return {};
  if (exe.empty()) {
    if (name.empty()) return {};
    exe = name + std::string(extension);
  }
  std::string folder = FolderPart(project);
  if (!path32.empty()) folder += ToHostPath(path32) + "/";
  return folder + exe;
}

// The names of the modules and classes a project file lists, lower case.
std::set<std::string> ModuleNames(std::string_view text) {
  std::set<std::string> names;
  for (std::string_view l : SplitLines(text)) {
    if (!l.starts_with("Module=") && !l.starts_with("Class=")) continue;
    std::string_view value = l.substr(l.find('=') + 1);
    names.insert(pascal::Lower(TrimSpaces(value.substr(0, value.find(';')))));
  }
  return names;
}

}  // namespace

void ProjectConvert::MatchCompiledLibraries() {
  compiled_libraries_.clear();
  // The files the Reference=*\G and Object= lines name: (path from this
  // project's folder or a bare file name, line number).
  std::vector<std::pair<std::string, size_t>> wanted;
  for (const auto& [line, number] : references_) {
    std::string_view l = line;
    if (l.starts_with("Reference=*\\G")) {
      // {GUID}#version#locale#path#description
      std::string_view value = l.substr(13);
      for (int i = 0; i < 3 && !value.empty(); ++i) {
        size_t hash = value.find('#');
        value = hash == std::string_view::npos ? std::string_view()
                                               : value.substr(hash + 1);
      }
      std::string_view path = TrimSpaces(value.substr(0, value.find('#')));
      std::string name = FileNameOf(path);
      if (EndsWith(name, ".dll") || EndsWith(name, ".exe"))
        wanted.emplace_back(std::string(path), number);
    } else if (l.starts_with("Object=")) {
      size_t semicolon = l.find(';');
      if (semicolon == std::string_view::npos) continue;
      std::string_view file = TrimSpaces(l.substr(semicolon + 1));
      if (EndsWith(file, ".ocx") || EndsWith(file, ".dll"))
        wanted.emplace_back(std::string(file), number);
    }
  }
  if (wanted.empty()) return;

  // The .vbp files of this folder and of the folders above it, and those
  // of the .vbg groups in them, nearest first, each once.
  std::vector<Candidate> candidates;
  std::set<std::string> seen = {Normal(GetFileName(ProjectFile))};
  auto consider = [&](const std::string& path) {
    if (seen.insert(Normal(path)).second) candidates.push_back({Lexical(path)});
  };
  std::string up;
  for (int level = 0; level <= kFoldersAbove; ++level, up += "../") {
    std::vector<std::string> names;
    std::string error;
    std::string folder = Lexical(ProjectFolder + "/" + up);
    if (!folder.ends_with('/')) folder += '/';
    if (!fs_.ListFolder(folder, &names, &error)) break;
    std::sort(names.begin(), names.end());
    bool repository_root = false;
    for (const std::string& name : names) {
      if (name == ".git") repository_root = true;
      if (EndsWith(name, ".vbp")) consider(up + name);
      if (!EndsWith(name, ".vbg")) continue;
      std::string group;
      if (!fs_.ReadFile(folder + name, &group, &error)) continue;
      for (std::string_view l : SplitLines(group)) {
        if (!l.starts_with("Project=") && !l.starts_with("StartupProject="))
          continue;
        std::string project = Unquoted(l.substr(l.find('=') + 1));
        if (EndsWith(project, ".vbp")) consider(up + ToHostPath(project));
      }
    }
    if (repository_root) break;
  }

  // (built file as a path, the project, a module or class name it shares
  // with this project) of each library project.
  struct Built {
    std::string file, project, clash;
  };
  std::vector<Built> built;
  std::string own_text, own_error;
  if (!ReadSource(ToHostPath(ProjectFile), &own_text, &own_error)) return;
  const std::set<std::string> own = ModuleNames(own_text);
  for (const Candidate& c : candidates) {
    std::string text, error;
    if (!ReadSource(Lexical(ProjectFolder + "/" + c.path), &text, &error))
      continue;
    std::string file = BuiltFile(c.path, text);
    if (file.empty()) continue;
    std::string clash;
    for (const std::string& name : ModuleNames(text)) {
      if (own.contains(name)) {
        clash = name;
        break;
      }
    }
    built.push_back({file, c.path, clash});
  }
  const std::string shown = Shown(ToHostPath(ProjectFile));
  for (const auto& [path, number] : wanted) {
    // The same path first; else the same file name, nearest first (an
    // Object= line names the file alone).
    const Built* match = nullptr;
    for (const Built& b : built) {
      if (Normal(b.file) == Normal(path)) {
        match = &b;
        break;
      }
    }
    for (const Built& b : built) {
      if (match != nullptr) break;
      if (FileNameOf(b.file) == FileNameOf(path)) match = &b;
    }
    if (match == nullptr) continue;
    const std::string head = Shown(std::string(GetFileName(ToHostPath(path)))) +
                             " is built by project " +
                             Shown(ToHostPath(match->project));
    // The library's modules are its own in VB; translated with this
    // project, one named as one of this project's would take its place.
    if (!match->clash.empty()) {
      feedback_.ShowDiagnostic(
          shown, static_cast<int>(number), 1, Icon::kNone,
          head + ", whose " + Shown(match->clash) +
              " has the name of a module or class of this project: the "
              "file stays a library");
      continue;
    }
    compiled_libraries_.emplace(number, match->project);
    feedback_.ShowDiagnostic(shown, static_cast<int>(number), 1, Icon::kNone,
                             head + ", which stands for it");
  }
}

}  // namespace quorlan
