// The structured translation of a project's modules: every module is parsed,
// the project's symbols are collected across all of them, and each module
// becomes a Pascal unit that compiles. The project is written to a folder
// of its own: the units as the sources lie under the project file's folder,
// the program file, the runtime units and the class interfaces at its top.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/byte_scan.h"
#include "base/charset.h"
#include "base/resident_memory.h"
#include "core/report.h"
#include "driver/form_convert.h"
#include "driver/ordered_work.h"
#include "driver/project_convert.h"
#include "driver/structured_front_end.h"
#include "driver/work_threads.h"
#include "forms/delphi_project.h"
#include "forms/form_model.h"
#include "forms/lazarus_project.h"
#include "pascal/conditionals.h"
#include "pascal/generator.h"
#include "pascal/pascal_names.h"
#include "pascal/unit_names.h"
#include "runtime/embedded.h"

namespace quorlan {
namespace {

// The most worker threads of the first pass. A module in it holds its text
// and, until its symbols are found, its syntax tree (about 11 times the
// module's size). The second pass holds trees and units beside the symbol
// table of the whole project: TranslateThreads sizes it.
constexpr size_t kMaxSymbolThreads = 6;
// Beyond a few items a thread, the first pass reads ahead while the
// sources read and not yet given to the symbol table stay within this many
// bytes (the second pass as memory allows: ReadAheadBytes): the workers
// then go on with the modules after a big one while one of them parses it.
constexpr size_t kSymbolReadAheadBytes = size_t{1} << 20;

// A module of more than this many times the mean size is started first.
constexpr size_t kBigModuleTimesMean = 4;

// Of the items of more than kBigModuleTimesMean times the mean `bytes` (of
// code: what parsing and translating take time over), the `count` biggest,
// the biggest first. Among modules of like sizes none stands out: starting
// one early would only make it wait for its turn.
std::vector<size_t> Biggest(const std::vector<size_t>& bytes, size_t count) {
  size_t total = 0;
  for (size_t b : bytes) total += b;
  std::vector<size_t> big;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] * bytes.size() > kBigModuleTimesMean * total) big.push_back(i);
  count = std::min(count, big.size());
  std::partial_sort(big.begin(), big.begin() + count, big.end(),
                    [&](size_t a, size_t b) {
                      return bytes[a] != bytes[b] ? bytes[a] > bytes[b] : a < b;
                    });
  big.resize(count);
  return big;
}

Icon IconFor(vb6::Severity severity) {
  switch (severity) {
    case vb6::Severity::kError:
      return Icon::kError;
    case vb6::Severity::kWarning:
      return Icon::kWarning;
    case vb6::Severity::kNote:
      break;
  }
  return Icon::kNone;
}

// Frees a module's text. Assigning an empty string would keep the buffer:
// a moved-in short string is copied into the old one.
void Release(pascal::SourceModule& source) {
  std::string().swap(source.text);
  std::string().swap(source.path);
  std::string().swap(source.frx);
}

// The line count the log shows, as the line rules count it.
long long LoggedLines(std::string_view text) {
  return static_cast<long long>(SplitLines(text).size()) - 1;
}

// `text` with every line end CR LF, as every output file has.
std::string WithCrLf(std::string_view text) {
  // Copied a line at a time into a buffer of the final size: a unit is
  // hundreds of kilobytes.
  std::string out;
  out.reserve(text.size() +
              static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      out.append(text.substr(start));
      return out;
    }
    out.append(text.substr(start, end - start));
    if (end == 0 || text[end - 1] != '\r') out += '\r';
    out += '\n';
    start = end + 1;
  }
}

// The program name for a project file: its name without the extension,
// letters, digits and "_" kept, "prj" after it.
std::string ProgramName(std::string_view project_file) {
  std::string_view base = GetFileName(project_file);
  size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) base = base.substr(0, dot);
  std::string name;
  for (char c : base) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
        (u >= '0' && u <= '9') || u == '_') {
      name += c;
    }
  }
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) name.insert(0, "P");
  return name;
}

}  // namespace

// One file the structured translator reads: a form, a module or a class.
struct StructuredSource {
  pascal::ModuleKind kind = pascal::ModuleKind::kModule;
  std::string kind_name;  // for the report: "form", "module", "class"
  std::string listed;     // the entry's path in the project, for feedback
  std::string source;     // the file to read
  std::string logged;     // the name the log line begins with
  /// Its folder under the output folder ("" for the top, else ending in
  /// "/"), and once pass 1 has chosen it, its unit and why the unit is not
  /// its VB_Name ("" when it is).
  std::string folder;
  std::string unit;
  std::string rename_reason;
  std::string output;  // the unit to write
  // A form's: its .frx (read when there is one) and its form files.
  std::string frx;
  std::string lfm;
  std::string dfm;
};

namespace {

// The folder, under the output folder, of an entry's outputs: the entry's
// folder as the project lists it, each ".." that climbs above the project's
// folder as "_parent" and a drive's colon left out, so that nothing lands
// outside the output folder and two different sources never share a
// place. "" for the top, else ending in "/".
std::string OutputSubfolder(std::string_view listed) {
  std::string path = ToHostPath(listed);
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) break;  // the last part is the file
    std::string part = path.substr(start, slash - start);
    start = slash + 1;
    std::erase(part, ':');
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty() && parts.back() != "_parent") {
        parts.pop_back();
      } else {
        parts.push_back("_parent");
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (const std::string& part : parts) out += part + "/";
  return out;
}

// `path` without "." parts and with each ".." taking away the part before
// it, as parts.
std::vector<std::string> PathParts(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = std::min(path.find('/', start), path.size());
    std::string_view part = path.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else {
      parts.emplace_back(part);
    }
  }
  return parts;
}

// The folder `to` as seen from the folder `from` ("../bin"; "" for the
// same folder); `to` itself when one is absolute and the other not.
std::string RelativeFolder(std::string_view from, std::string_view to) {
  if (from.starts_with('/') != to.starts_with('/')) return std::string(to);
  std::vector<std::string> a = PathParts(from), b = PathParts(to);
  size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common])
    ++common;
  std::string out;
  for (size_t i = common; i < a.size(); ++i) out += out.empty() ? ".." : "/..";
  for (size_t i = common; i < b.size(); ++i)
    out += (out.empty() ? "" : "/") + b[i];
  return out;
}

// `path` less its last four characters (".frm", ".pas") and `ending`.
std::string Rebased(std::string_view path, std::string_view ending) {
  std::string out(path.substr(0, path.size() >= 4 ? path.size() - 4 : 0));
  out += ending;
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  return pascal::Lower(a) == pascal::Lower(b);
}

// Free Pascal 3.2 keeps the names of a unit's object file and of the
// program's resource list in 255-character strings: under a deep folder
// they are cut short ("Can't read config file", "Can't create object
// file"). Longer than this, the compiled units go to a short folder of
// their own. The longest name is "/lib/aarch64-freebsd/" and a unit's name
// with ".compiled".
constexpr size_t kLongestCompiledPath = 255;
constexpr size_t kCompiledNameRoom = 21 + 9;

// The folder for the compiled units of the project in `output_folder`
// whose longest unit name is `longest_unit` long: "" (lib/ of the output
// folder) when their paths fit, else one under the temporary folder named
// after the output folder, so that two projects never share it.
std::string CompiledUnitsFolder(std::string_view output_folder,
                                size_t longest_unit) {
  if (output_folder.size() + kCompiledNameRoom + longest_unit <=
      kLongestCompiledPath) {
    return "";
  }
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (char c : output_folder) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name;
  for (int shift = 60; shift >= 0; shift -= 4)
    name += kDigits[(hash >> shift) & 15];
  return "/tmp/quorlan-units/" + name + "/$(TargetCPU)-$(TargetOS)";
}

// What the structured translator reads, in the order the log shows it.
std::vector<StructuredSource> ListSources(
    const std::vector<std::string>& forms,
    const std::vector<std::string>& modules,
    const std::vector<ProjectConvert::OtherEntry>& others,
    const std::string& folder) {
  // The forms, then the modules, as the log has always listed them. The
  // outputs' names wait for the units pass 1 chooses.
  std::vector<StructuredSource> entries;
  for (const std::string& form : forms) {
    FormPaths form_paths = FormPathsFor(form + ".frm", folder);
    StructuredSource& e = entries.emplace_back();
    e.kind = pascal::ModuleKind::kForm;
    e.kind_name = "form";
    e.listed = ToHostPath(form + ".frm");
    e.source = form_paths.source;
    e.logged = std::string(GetFileName(form_paths.cfilename));
    e.folder = OutputSubfolder(form + ".frm");
    e.frx = Rebased(form_paths.source, ".frx");
  }
  for (const std::string& module : modules) {
    ModulePaths module_paths = ModulePathsFor(module + ".bas", folder);
    StructuredSource& e = entries.emplace_back();
    e.kind_name = "module";
    e.listed = ToHostPath(module + ".bas");
    e.source = module_paths.source;
    e.logged = std::string(GetFileName(module_paths.cfilename));
    e.folder = OutputSubfolder(module + ".bas");
  }
  // The class modules after the modules, read with them so that every unit
  // sees every class; the user controls after the classes: each is a class
  // whose constituent controls load from its own form file, its .frx being
  // the .ctx.
  struct OtherKind {
    std::string_view name;
    pascal::ModuleKind kind;
  };
  static constexpr OtherKind kOtherKinds[] = {
      {"class", pascal::ModuleKind::kClass},
      {"usercontrol", pascal::ModuleKind::kUserControl}};
  for (const OtherKind& k : kOtherKinds) {
    for (const ProjectConvert::OtherEntry& other : others) {
      if (other.kind != k.name) continue;
      ModulePaths paths = ModulePathsFor(other.path, folder);
      StructuredSource& e = entries.emplace_back();
      e.kind = k.kind;
      e.kind_name = std::string(k.name);
      e.listed = ToHostPath(other.path);
      e.source = paths.source;
      e.logged = std::string(GetFileName(paths.cfilename));
      e.folder = OutputSubfolder(other.path);
      if (k.kind == pascal::ModuleKind::kUserControl) {
        e.frx = Rebased(paths.source, ".ctx");
      }
    }
  }
  return entries;
}

}  // namespace

void ProjectConvert::ConvertModulesStructured(size_t count) {
  pascal::GeneratorOptions options;
  options.code_page = ProjectPage();
  options.compile_constants = pascal::ParseProjectConstants(CondComp);
  options.unmapped_libraries = UnmappedTypeLibraries();
  pascal::ProjectTranslator translator(options);
  std::vector<StructuredSource> entries =
      ListSources(FormList, ModuleList, OtherList, ProjectFolder);
  output_folder_ =
      options_.output_folder.empty()
          ? ProjectFolder + "/" +
                std::string(StripExtension(GetFileName(ProjectFile))) +
                "-pascal"
          : ToHostPath(options_.output_folder);
  while (output_folder_.size() > 1 && output_folder_.back() == '/')
    output_folder_.pop_back();
  made_folders_.clear();
  feedback_.LogLine("Writing to " + Shown(output_folder_));
  // The line rules leave the classes out: they were not counted.
  count += entries.size() - FormList.size() - ModuleList.size();
  const size_t n = entries.size();
  // Files are read, and their results given, on this thread in project
  // order; parsing and translating run on worker threads. The symbol table
  // is only read while units are translated.
  // The threads change nothing in what is written (a test holds it to
  // that): options_.threads fixes their number.
  const size_t cpus = options_.threads > 0 ? options_.threads
                                           : std::thread::hardware_concurrency();
  const size_t symbol_threads =
      options_.threads > 0 ? options_.threads
                           : std::min<size_t>(cpus, kMaxSymbolThreads);
  std::vector<pascal::SourceModule> sources(n);
  std::vector<std::string> errors(n);
  size_t largest_source = 0;
  std::vector<size_t> source_bytes(n, 0);  // the text and .frx read
  std::vector<size_t> text_bytes(n, 0);
  auto read = [&](size_t i) {
    feedback_.PumpEvents();
    sources[i].path = entries[i].source;
    sources[i].kind = entries[i].kind;
    sources[i].unit_name = entries[i].unit;
    // A file that could not be read for its symbols is not read again: it
    // is reported once, and left out as the other units saw it.
    if (!errors[i].empty()) return;
    if (!ReadSource(entries[i].source, &sources[i].text, &errors[i])) {
      sources[i].text.clear();
      return;
    }
    ToProjectPage(&sources[i].text);
    // A form without an .frx has no pictures or lists stored apart.
    const std::string& frx = entries[i].frx;
    if (!frx.empty() && SourceExists(frx) &&
        !ReadSource(frx, &sources[i].frx, &errors[i])) {
      sources[i].frx.clear();
    }
    source_bytes[i] = sources[i].text.size() + sources[i].frx.size();
    text_bytes[i] = sources[i].text.size();
    // What a thread holds for a module (TranslateThreads): about 20 bytes
    // a byte of its text, for its tree and unit, but only about 12 a byte
    // of its .frx, a picture's hex digits in the .lfm and the .dfm and
    // their CR LF copies (Ancora's 312 KB .frx: 3.7 MB).
    largest_source = std::max(
        largest_source, sources[i].text.size() + sources[i].frx.size() * 3 / 5);
  };

  // Pass 1: the symbols of every file, so that each unit sees the whole
  // project. Only the files in the window are held; pass 2 reads each
  // again.
  using Parsed = pascal::ProjectTranslator::Parsed;
  std::vector<std::string> vb_names(n);
  // Pass 1 weighs a source by its size on disk, pass 2 by what pass 1 read.
  std::vector<size_t> disk_bytes(n, 0);
  for (size_t i = 0; i < n; ++i) {
    disk_bytes[i] = static_cast<size_t>(
        fs_.Stat(ResolvePath(fs_, entries[i].source, nullptr, &probe_listings_))
            .size);
  }
  // Each pass starts its modules that stand out by size first, at most
  // half as many as it has threads: one of 10,000 lines late in the
  // project kept a worker busy long after the others were done. The
  // biggest keeps its tree from pass 1: pass 2 does not parse it again.
  const std::vector<size_t> first_symbols =
      Biggest(disk_bytes, std::max<size_t>(1, symbol_threads / 2));
  const size_t heaviest = first_symbols.empty() ? n : first_symbols[0];
  std::optional<pascal::ModuleTree> kept;
  RunInOrderWithin<Parsed>(
      n, symbol_threads, symbol_threads + 2, kSymbolReadAheadBytes,
      [&](size_t i) { return disk_bytes[i]; }, read,
      [&](size_t i) {
        return errors[i].empty()
                   ? ParseForSymbols(sources[i], options, i == heaviest)
                   : Parsed();
      },
      [&](size_t i, Parsed& parsed) {
        if (errors[i].empty()) {
          AddParsed(&translator, parsed, sources[i]);
          vb_names[i] = parsed.tree.name;
          if (i == heaviest)
            kept = pascal::ProjectTranslator::TakeModule(&parsed);
        }
        Release(sources[i]);
      },
      first_symbols);
  translator.SettleSymbols();
  ChooseUnits(&translator, vb_names, &entries);
  WriteClassTypesUnit(translator, options);
  const size_t resident = ResidentMemoryBytes();
  const size_t translate_threads =
      options_.threads > 0 ? options_.threads
                           : TranslateThreads(cpus, largest_source, resident);
  const size_t read_ahead =
      ReadAheadBytes(translate_threads, largest_source, resident);

  // Pass 2: the units, each written as soon as it and those before it are
  // translated.
  RunInOrderWithin<pascal::GeneratedUnit>(
      n, translate_threads, translate_threads + 2, read_ahead,
      [&](size_t i) { return source_bytes[i]; }, read,
      [&](size_t i) {
        pascal::GeneratedUnit unit;
        if (errors[i].empty()) {
          unit = i == heaviest && kept
                     ? translator.Translate(std::move(*kept), sources[i])
                     : TranslateSource(translator, sources[i]);
          unit.pascal = WithCrLf(unit.pascal);
          unit.lfm = WithCrLf(unit.lfm);
          unit.dfm = WithCrLf(unit.dfm);
        }
        return unit;
      },
      [&](size_t i, const pascal::GeneratedUnit& unit) {
        const StructuredSource& entry = entries[i];
        const pascal::SourceModule& source = sources[i];
        feedback_.StartFile(i + 1, count, Shown(entry.listed));
        BeginEntry(entry.kind_name, entry.source);
        std::string error = errors[i];
        if (!error.empty()) {
          ReportGeneralError(error);
          EndEntry();
          return;
        }
        NoteLines(source.text);
        if (!entry.rename_reason.empty()) {
          feedback_.ShowDiagnostic(Shown(source.path), 1, 1, Icon::kNone,
                                   "unit " + vb_names[i] + " -> " + entry.unit +
                                       ": " + vb_names[i] + " is " +
                                       entry.rename_reason);
        }
        feedback_.PumpEvents();
        feedback_.LogLine(Shown(entry.logged) + ": " +
                          std::to_string(LoggedLines(source.text)) +
                          " lines converted.");
        // Nearly every diagnostic names the file itself: its shown name is
        // made once.
        const std::string shown_source = Shown(source.path);
        std::string shown_other;
        for (const vb6::Diagnostic& d : unit.diagnostics) {
          Icon icon = IconFor(d.severity);
          if (icon == Icon::kError) had_errors_ = true;
          std::string_view shown = shown_source;
          if (!d.file.empty() && d.file != source.path) {
            shown_other = Shown(d.file);
            shown = shown_other;
          }
          feedback_.ShowDiagnostic(shown, d.line, d.column, icon, d.text);
        }
        NoteTranslation(static_cast<size_t>(unit.statements),
                        static_cast<size_t>(unit.untranslated), source.text, 0);
        if (entry_ != nullptr) {
          for (const pascal::ApiFunction& api : unit.api_functions)
            entry_->api_functions.push_back(
                {api.library, api.name, api.routine});
        }
        NoteProgramIcon(unit.form_name, source);
        bool saved = SaveStructured(entry.output, unit.pascal, &error);
        // A form's unit loads its form file: without one it does not build.
        if (saved && (!unit.form_name.empty() || unit.user_control)) {
          saved = SaveStructured(entry.lfm, unit.lfm, &error) &&
                  SaveStructured(entry.dfm, unit.dfm, &error);
        }
        if (saved) {
          NoteLineMap(entry.output, source.path, unit);
          // The program file names each unit by its path from the output
          // folder.
          structured_units_.push_back({entry.unit,
                                       entry.folder + entry.unit + ".pas",
                                       unit.form_name,
                                       unit.user_control ? vb_names[i] : ""});
          if (unit.has_main && !referenced_entries_.contains(entry.listed))
            structured_main_unit_ = entry.unit;
        } else {
          ReportGeneralError(error);
        }
        EndEntry();
        Release(sources[i]);
      },
      Biggest(text_bytes, std::max<size_t>(1, translate_threads / 2)));
}

void ProjectConvert::ChooseUnits(pascal::ProjectTranslator* translator,
                                 std::vector<std::string>& vb_names,
                                 std::vector<StructuredSource>* entries) {
  // A file that could not be read has no VB_Name: its file's name stands
  // in, so that it takes no other module's unit.
  for (size_t i = 0; i < vb_names.size(); ++i) {
    if (vb_names[i].empty()) {
      vb_names[i] =
          std::string(StripExtension(GetFileName((*entries)[i].source)));
    }
  }
  // A public variable of a standard module named as a user control
  // (Public Toolbar As Toolbar) is hidden by the unit of that name inside
  // the unit itself, which sets it (Set Toolbar = Me): the unit takes
  // another name.
  std::vector<std::string> taken = {ProgramName(ProjectFile) + "prj",
                                    "ProjectClasses"};
  std::set<std::string> variables;
  for (const pascal::ModuleSymbols& m : translator->symbols().modules()) {
    if (m.is_class) continue;
    for (const auto& [key, symbol] : m.symbols)
      if (symbol.kind == pascal::SymbolKind::kVariable && symbol.is_public)
        variables.insert(key);
  }
  std::set<std::string> hidden;
  for (const std::string& name : vb_names) {
    const pascal::ModuleSymbols* m = translator->symbols().FindModule(name);
    if (m != nullptr && m->is_user_control &&
        variables.count(pascal::Lower(name))) {
      taken.push_back(name);
      hidden.insert(pascal::Lower(name));
    }
  }
  // Module General beside an enum member General: the unit that declares
  // the member could not use the module's unit.
  for (const std::string& name : vb_names)
    if (translator->symbols().IsPublicConstantOfOtherModule(name))
      taken.push_back(name);
  // Class Foo is the interface IFoo and the class TFoo: a module named
  // ITestsFoo beside a class TestsFoo needs another unit name.
  for (size_t i = 0; i < vb_names.size(); ++i) {
    if ((*entries)[i].kind != pascal::ModuleKind::kClass) continue;
    taken.push_back("I" + vb_names[i]);
    taken.push_back("T" + vb_names[i]);
  }
  std::vector<pascal::UnitNameChoice> choices =
      pascal::ChooseUnitNames(vb_names, taken);
  for (size_t i = 0; i < choices.size(); ++i)
    if (hidden.count(pascal::Lower(vb_names[i])))
      choices[i].reason = "the name of a public variable";
  std::set<std::string> named;  // the table has the first of a VB name
  for (size_t i = 0; i < choices.size(); ++i) {
    StructuredSource& e = (*entries)[i];
    e.unit = choices[i].unit;
    e.rename_reason = choices[i].reason;
    if (named.insert(pascal::Lower(vb_names[i])).second)
      translator->SetUnitName(vb_names[i], e.unit);
    std::string base = output_folder_ + "/" + e.folder + e.unit;
    e.output = base + ".pas";
    if (e.kind == pascal::ModuleKind::kForm ||
        e.kind == pascal::ModuleKind::kUserControl) {
      e.lfm = base + ".lfm";
      e.dfm = base + ".dfm";
    }
  }
}

bool ProjectConvert::SaveStructured(const std::string& path,
                                    std::string_view text, std::string* error) {
  // Each folder is made once; one named in another letter case is used.
  std::string folder(path.substr(0, path.rfind('/')));
  if (made_folders_.insert(folder).second) {
    std::string resolved = ResolvePath(fs_, folder, nullptr, &output_folders_);
    if (!MakeFolders(fs_, resolved, error)) {
      made_folders_.erase(folder);
      return false;
    }
  }
  return SaveExact(path, text, error);
}

std::string ProjectConvert::StructuredProgramPath() const {
  return output_folder_ + "/" + ProgramName(ProjectFile) + "prj.dpr";
}

std::pair<std::string, std::string> ProjectConvert::ExecutableTarget() const {
  const int code_page = chosen_code_page_ == 0 ? 1252 : chosen_code_page_;
  std::string folder = ProjectFolder;
  // A Path32= from another machine's drive means nothing here.
  std::string path32 = ToHostPath(pascal::DecodeCodePage(path32_, code_page));
  if (!path32.empty() && path32[0] != '/' &&
      (path32.size() < 2 || path32[1] != ':')) {
    folder += "/" + path32;
  }
  std::string name(
      GetFileName(ToHostPath(pascal::DecodeCodePage(exe_name32_, code_page))));
  if (name.size() > 4 && SameText(name.substr(name.size() - 4), ".exe"))
    name.resize(name.size() - 4);
  if (name.empty()) name = ProgramName(ProjectFile) + "prj";
  return {RelativeFolder(output_folder_, folder), name};
}

void ProjectConvert::WriteClassTypesUnit(
    const pascal::ProjectTranslator& translator,
    const pascal::GeneratorOptions& options) {
  pascal::GeneratedUnit unit =
      pascal::GenerateClassTypes(translator.symbols(), options);
  if (unit.pascal.empty()) return;
  for (const vb6::Diagnostic& d : unit.diagnostics) {
    feedback_.ShowDiagnostic(Shown(unit.unit_name + ".pas"), d.line, d.column,
                             IconFor(d.severity), d.text);
  }
  std::string error;
  std::string name = unit.unit_name + ".pas";
  if (SaveStructured(output_folder_ + "/" + name, WithCrLf(unit.pascal),
                     &error)) {
    structured_units_.push_back({unit.unit_name, name, ""});
  } else {
    ReportGeneralError(error);
  }
}

void ProjectConvert::WriteStructuredProgramFile() {
  if (IsLibraryProject()) {
    WriteStructuredPackage();
    return;
  }
  // A project whose forms all failed gets the console program: a GUI
  // program without a form would wait for one forever.
  if (std::any_of(
          structured_units_.begin(), structured_units_.end(),
          [](const StructuredUnit& u) { return !u.form_name.empty(); })) {
    WriteStructuredGuiProgram();
    return;
  }
  pascal::ProgramOptions program;
  program.project_name = ProgramName(ProjectFile);
  program.vb_project_name = VbProjectName();
  for (const StructuredUnit& unit : structured_units_) {
    program.units.push_back({unit.name, unit.path});
  }
  program.main_unit = structured_main_unit_;
  program.start_statements = AppStatements();

  // Each is saved, and its failure reported, on its own.
  std::string error;
  std::string path = StructuredProgramPath();
  if (!SaveStructured(path, WithCrLf(pascal::GenerateProgram(program)),
                      &error)) {
    ReportGeneralError(error);
  }
  if (!SaveStructured(output_folder_ + "/VBRuntime.pas", VBRuntimeFile(),
                      &error)) {
    ReportGeneralError(error);
  }
  WriteDelphiFiles(path);
  // fpc makes no folder for its units; the executable goes where VB put
  // the .exe, so that App.Path finds the program's files.
  auto [exe_folder, exe_name] = ExecutableTarget();
  std::string exe = exe_folder.empty() ? exe_name : exe_folder + "/" + exe_name;
  feedback_.LogLine("Build with: cd " + Shown(output_folder_) +
                    " && mkdir -p lib && fpc -Mdelphi -FUlib -o" + Shown(exe) +
                    " " + std::string(GetFileName(path)));
}

void ProjectConvert::ToProjectPage(std::string* text) const {
  const int page = ProjectPage();
  if (page == kUtf8CodePage || AllAscii(text->data(), text->size()) ||
      !IsValidUtf8(*text)) {
    return;
  }
  // VB6 never wrote UTF-8: the file was re-saved by an editor, and its
  // strings and comments are meant as the characters they show.
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  const size_t mark = text->starts_with(kMark) ? kMark.size() : 0;
  std::string bytes;
  if (ConvertFromUtf8(std::string_view(*text).substr(mark),
                      "CP" + std::to_string(page), &bytes)) {
    text->replace(mark, std::string::npos, bytes);
  }
}

int ProjectConvert::ProjectPage() const {
  return chosen_code_page_ == 0 ? 1252 : chosen_code_page_;
}

std::string ProjectConvert::DecodeProjectText(std::string_view bytes) const {
  // A project file re-saved as UTF-8 holds its values in UTF-8.
  return pascal::DecodeCodePage(
      bytes, IsValidUtf8(bytes) ? kUtf8CodePage : ProjectPage());
}

std::string ProjectConvert::VbProjectName() const {
  if (vb_name_.empty()) {
    return std::string(StripExtension(GetFileName(ToHostPath(ProjectFile))));
  }
  // The project file's text is in the project's code page, as the sources
  // are.
  return DecodeProjectText(vb_name_);
}

std::vector<std::string> ProjectConvert::AppStatements() const {
  static constexpr std::pair<std::string_view, std::string_view> kNumbers[] = {
      {"MajorVer", "VBAppMajor"},
      {"MinorVer", "VBAppMinor"},
      {"RevisionVer", "VBAppRevision"},
  };
  static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
      {"VersionCompanyName", "VBAppCompanyName"},
      {"VersionProductName", "VBAppProductName"},
      {"VersionFileDescription", "VBAppFileDescription"},
      {"VersionLegalCopyright", "VBAppLegalCopyright"},
      {"VersionLegalTrademarks", "VBAppLegalTrademarks"},
      {"VersionComments", "VBAppComments"},
  };
  std::vector<std::string> statements;
  for (const auto& [key, raw] : app_lines_) {
    std::string_view value = TrimSpaces(raw);
    for (const auto& [vbp_key, variable] : kNumbers) {
      // VB keeps them as Integers from 0 to 9999; a value that is none is
      // left at 0.
      if (key != vbp_key || value.empty() || value.size() > 4 ||
          !std::all_of(value.begin(), value.end(),
                       [](char c) { return c >= '0' && c <= '9'; })) {
        continue;
      }
      statements.push_back(std::string(variable) + " := " +
                           std::to_string(std::stoi(std::string(value))));
    }
    for (const auto& [vbp_key, variable] : kTexts) {
      if (key != vbp_key) continue;
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      // The project file's text is in the project's code page, as the
      // sources are.
      statements.push_back(
          std::string(variable) +
          " := " + pascal::PascalStringLiteral(DecodeProjectText(value)));
    }
    // The resource file stays where the project names it, relative to
    // the project folder, which the executable shares; the runtime reads
    // it from there rather than linking it, so that its ids cannot clash
    // with those of the program's own resources (icon, version).
    if (key == "ResFile32") {
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      std::string path = DecodeProjectText(value);
      std::replace(path.begin(), path.end(), '\\', '/');
      if (!path.empty()) {
        statements.push_back("VBResFileName := " +
                             pascal::PascalStringLiteral(path));
      }
    }
  }
  return statements;
}

std::string ProjectConvert::StartupForm(std::string* sub_main) {
  sub_main->clear();
  std::vector<std::string> forms;
  for (const StructuredUnit& unit : structured_units_) {
    if (!unit.form_name.empty()) forms.push_back(unit.form_name);
  }
  if (forms.empty()) return "";
  auto warn = [&](const std::string& text) {
    feedback_.ShowDiagnostic(Shown(ToHostPath(ProjectFile)),
                             static_cast<int>(startup_line_), 1, Icon::kWarning,
                             text);
  };
  if (SameText(Startup, "Sub Main")) {
    if (!structured_main_unit_.empty()) {
      *sub_main = structured_main_unit_;
      return "";
    }
    warn("Startup is Sub Main, but no module has a Sub Main: " + forms.front() +
         " is started");
    return forms.front();
  }
  if (Startup.empty()) return forms.front();
  for (const std::string& form : forms) {
    if (SameText(form, Startup)) return form;
  }
  warn("Startup names \"" + Startup +
       "\", which is no form of the project: " + forms.front() + " is started");
  return forms.front();
}

void ProjectConvert::WriteStructuredGuiProgram() {
  forms::GuiProgram program;
  const std::string name = ProgramName(ProjectFile);
  program.program_name = name + "prj";
  std::string path = StructuredProgramPath();
  program.program_file = std::string(GetFileName(path));
  auto [exe_folder, exe_name] = ExecutableTarget();
  program.target_file =
      exe_folder.empty() ? exe_name : exe_folder + "/" + exe_name;
  program.units = {
      {.unit_name = "VBRuntime",
       .file = "VBRuntime.pas",
       .form_name = "",
       .before_widget_set = true},
      {.unit_name = "VBForms", .file = "VBForms.pas", .form_name = ""},
  };
  for (const StructuredUnit& unit : structured_units_) {
    program.units.push_back({.unit_name = unit.name,
                             .file = unit.path,
                             .form_name = unit.form_name});
  }
  program.start_statements = AppStatements();
  program.start_statements.insert(
      program.start_statements.begin(),
      "VBProjectName := " + pascal::PascalStringLiteral(VbProjectName()));
  // Only the startup form: VB loads the others when the code first uses
  // them (their Form_Load runs then), and so do the form units.
  std::string sub_main;
  std::string startup = StartupForm(&sub_main);
  if (!startup.empty()) program.created_forms = {startup};
  if (!sub_main.empty()) {
    program.main_procedure = sub_main + ".Main";
  }
  size_t longest_unit = program.program_name.size();
  for (const forms::ProjectUnit& unit : program.units)
    longest_unit = std::max(longest_unit, unit.unit_name.size());
  program.unit_output_folder =
      CompiledUnitsFolder(output_folder_, longest_unit);

  // Each is saved, and its failure reported, on its own.
  std::string error;
  std::string lpi = Rebased(path, ".lpi");
  const std::pair<std::string, std::string> files[] = {
      // UTF-8 with a byte-order mark, as the units: Delphi reads a file
      // without one in the system's ANSI code page, and the program holds
      // the project file's texts (App.CompanyName...).
      {path, WithCrLf("\xEF\xBB\xBF" + forms::WriteGuiProgram(program))},
      {lpi, WithCrLf(forms::WriteLazarusProject(program))},
      {output_folder_ + "/VBRuntime.pas", std::string(VBRuntimeFile())},
      {output_folder_ + "/VBForms.pas", std::string(VBFormsFile())},
  };
  for (const auto& [file, text] : files) {
    if (!SaveStructured(file, text, &error)) ReportGeneralError(error);
  }
  WriteDelphiFiles(path);
}

void ProjectConvert::NoteProgramIcon(const std::string& form_name,
                                     const pascal::SourceModule& source) {
  // VB's default IconForm is the startup form.
  const std::string& icon_form = icon_form_.empty() ? Startup : icon_form_;
  if (form_name.empty() || !program_icon_.empty() ||
      !SameText(form_name, icon_form)) {
    return;
  }
  forms::FormReadResult read = forms::ReadFormDescription(source.text);
  const forms::Property* icon = read.model.form.Find("Icon");
  if (icon == nullptr ||
      icon->value.kind != forms::PropertyValue::Kind::kFrxReference) {
    return;
  }
  std::optional<std::string> ico =
      forms::FrxIcon(source.frx, icon->value.frx_offset);
  if (ico) program_icon_ = std::move(*ico);
}

void ProjectConvert::WriteDelphiFiles(const std::string& path) {
  // The program names its resource file ({$R *.res}), which Delphi's
  // compiler must find: the icon of the project's IconForm, the version
  // information and a manifest, as VB's own .exe carries them.
  forms::ResourceFile resources;
  resources.icon = program_icon_;
  static constexpr std::pair<std::string_view, std::string_view> kStrings[] = {
      {"VersionComments", "Comments"},
      {"VersionCompanyName", "CompanyName"},
      {"VersionFileDescription", "FileDescription"},
      {"VersionLegalCopyright", "LegalCopyright"},
      {"VersionLegalTrademarks", "LegalTrademarks"},
      {"VersionProductName", "ProductName"},
  };
  std::string exe_folder = ExecutableTarget().first;
  for (const auto& [key, raw] : app_lines_) {
    std::string_view value = TrimSpaces(raw);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    bool number = !value.empty() && value.size() <= 4 &&
                  std::all_of(value.begin(), value.end(),
                              [](char c) { return c >= '0' && c <= '9'; });
    uint16_t n = number ? static_cast<uint16_t>(std::stoi(std::string(value)))
                        : uint16_t{0};
    if (key == "MajorVer") resources.version.major = n;
    if (key == "MinorVer") resources.version.minor = n;
    if (key == "RevisionVer") resources.version.revision = n;
    for (const auto& [vbp_key, name] : kStrings) {
      if (key == vbp_key) {
        resources.version.strings.emplace_back(std::string(name),
                                               DecodeProjectText(value));
      }
    }
  }
  // VB writes the file version as 1.00.0005.
  char version[32];
  std::snprintf(version, sizeof version, "%u.%02u.%04u",
                unsigned{resources.version.major},
                unsigned{resources.version.minor},
                unsigned{resources.version.revision});
  resources.version.strings.emplace_back("FileVersion", version);
  // Delphi names the executable after the program file.
  std::string program(GetFileName(path));
  program.resize(program.size() - 4);
  resources.version.strings.emplace_back("InternalName", program);
  resources.version.strings.emplace_back("OriginalFilename", program + ".exe");
  resources.version.strings.emplace_back("ProductVersion", version);
  resources.manifest = forms::ApplicationManifest(VbProjectName());

  forms::DelphiConfig config;
  config.exe_folder = exe_folder;
  std::string error;
  if (!SaveStructured(Rebased(path, ".res"),
                      forms::WriteResourceFile(resources), &error)) {
    ReportGeneralError(error);
  }
  if (!SaveStructured(Rebased(path, ".cfg"),
                      WithCrLf(forms::WriteDelphiConfig(config)), &error)) {
    ReportGeneralError(error);
  }
}

void ProjectConvert::WriteStructuredPackage() {
  // An ActiveX project has no program: its classes (and forms) are for
  // the programs that reference it. Its package holds them with the
  // runtime they need.
  forms::LazarusPackage package;
  package.name = ProgramName(ProjectFile) + "prj";
  package.needs_lcl = std::any_of(
      structured_units_.begin(), structured_units_.end(),
      [](const StructuredUnit& u) {
        return !u.form_name.empty() || !u.user_control.empty();
      });
  package.units.push_back(
      {.unit_name = "VBRuntime", .file = "VBRuntime.pas", .form_name = ""});
  if (package.needs_lcl) {
    package.units.push_back(
        {.unit_name = "VBForms", .file = "VBForms.pas", .form_name = ""});
  }
  size_t longest_unit = package.name.size();
  for (const StructuredUnit& unit : structured_units_) {
    package.units.push_back({.unit_name = unit.name,
                             .file = unit.path,
                             .form_name = unit.form_name});
    longest_unit = std::max(longest_unit, unit.name.size());
  }
  package.unit_output_folder =
      CompiledUnitsFolder(output_folder_, longest_unit);
  std::string error;
  std::vector<std::pair<std::string, std::string>> files = {
      {output_folder_ + "/" + package.name + ".lpk",
       WithCrLf(forms::WriteLazarusPackage(package))},
      {output_folder_ + "/VBRuntime.pas", std::string(VBRuntimeFile())},
  };
  if (package.needs_lcl)
    files.emplace_back(output_folder_ + "/VBForms.pas",
                       std::string(VBFormsFile()));
  for (const auto& [file, text] : files) {
    if (!SaveStructured(file, text, &error)) ReportGeneralError(error);
  }
  feedback_.LogLine("A library project: its units make the Lazarus package " +
                    Shown(files.front().first) + ".");
}

}  // namespace quorlan

namespace quorlan {

void ProjectConvert::WriteUserControlPackage() {
  std::vector<const StructuredUnit*> controls;
  for (const StructuredUnit& unit : structured_units_)
    if (!unit.user_control.empty()) controls.push_back(&unit);
  if (controls.empty()) return;
  // The designer makes the controls of the project's forms: the package
  // holds every unit they may use, and a unit that registers them.
  const std::string name = ProgramName(ProjectFile);
  forms::LazarusPackage package;
  package.name = name + "controls";
  package.register_unit = name + "register";
  package.needs_lcl = true;
  package.units.push_back(
      {.unit_name = "VBRuntime", .file = "VBRuntime.pas", .form_name = ""});
  package.units.push_back(
      {.unit_name = "VBForms", .file = "VBForms.pas", .form_name = ""});
  size_t longest_unit = package.name.size();
  for (const StructuredUnit& unit : structured_units_) {
    if (!unit.form_name.empty()) continue;
    package.units.push_back(
        {.unit_name = unit.name, .file = unit.path, .form_name = ""});
    longest_unit = std::max(longest_unit, unit.name.size());
  }
  package.units.push_back({.unit_name = package.register_unit,
                           .file = package.register_unit + ".pas",
                           .form_name = ""});
  package.unit_output_folder =
      CompiledUnitsFolder(output_folder_, longest_unit);
  std::string uses, classes;
  for (const StructuredUnit* c : controls) {
    uses += ", " + c->name;
    classes += std::string(classes.empty() ? "" : ", ") + "T" + c->user_control;
  }
  std::string reg =
      "{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n"
      "unit " + package.register_unit + ";\n\n"
      "// The project's user controls on the designer's palette.\n\n"
      "interface\n\nprocedure Register;\n\nimplementation\n\n"
      "uses\n  Classes" + uses + ";\n\n"
      "procedure Register;\nbegin\n  RegisterComponents('" + name + "', [" +
      classes + "]);\nend;\n\nend.\n";
  std::string error;
  const std::vector<std::pair<std::string, std::string>> files = {
      {output_folder_ + "/" + package.name + ".lpk",
       WithCrLf(forms::WriteLazarusPackage(package))},
      {output_folder_ + "/" + package.register_unit + ".pas", WithCrLf(reg)},
  };
  for (const auto& [file, text] : files)
    if (!SaveStructured(file, text, &error)) ReportGeneralError(error);
  feedback_.LogLine("The user controls for the Lazarus designer: the package " +
                    Shown(files.front().first) + ".");
}

}  // namespace quorlan
