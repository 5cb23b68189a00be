// The project driver: reads the .vbp, converts every form and module it
// lists, and writes the program file.
#include "driver/project_convert.h"

#include <chrono>
#include <utility>

namespace quorlan {
namespace {

constexpr std::string_view kGeneralError =
    "A general conversion error occured!!\r\n";

// The kind of an entry the line rules do not convert, or "".
std::string_view OtherKind(std::string_view line) {
  static constexpr std::pair<std::string_view, std::string_view> kHeads[] = {
      {"Class=", "class"},
      {"UserControl=", "usercontrol"},
      {"PropertyPage=", "propertypage"},
      {"UserDocument=", "userdocument"},
      {"Designer=", "designer"},
  };
  for (const auto& [head, kind] : kHeads) {
    if (line.starts_with(head)) return kind;
  }
  return {};
}

}  // namespace

ProjectConvert::ProjectConvert(Feedback& feedback, FileSystem& fs,
                               ConvertOptions options, ProcessRunner* runner)
    : feedback_(feedback, options.report_messages),
      fs_(fs),
      runner_(runner),
      options_(std::move(options)),
      proc_table_(fs, options_.proc_table_path) {}

void ProjectConvert::VBPConvert(std::string project_file) {
  FormList.clear();
  ModuleList.clear();
  OtherList.clear();
  Startup.clear();
  CondComp.clear();
  startup_line_ = 0;
  app_lines_.clear();
  vb_name_.clear();
  exe_name32_.clear();
  path32_.clear();
  report_ = ProjectReport();
  written_files_.clear();
  line_maps_.clear();
  project_text_.clear();
  unreadable_.clear();
  project_type_.clear();
  references_.clear();
  compiled_libraries_.clear();
  referenced_entries_.clear();
  chosen_code_page_ = options_.code_page;
  ProjectFile = std::move(project_file);
  if (ProjectFile.empty()) return;
  auto start = std::chrono::steady_clock::now();
  report_.project = Shown(ProjectFile);
  feedback_.RecordInto(&report_, nullptr);

  feedback_.ShowLog();
  feedback_.LogLine(report_.project);
  feedback_.LogLine("-------------------");
  size_t separator = ProjectFile.find_last_of("\\/");
  ProjectFolder = separator == std::string::npos
                      ? std::string(".")
                      : ToHostPath(ProjectFile.substr(0, separator));

  if (ReadProjectFile()) {
    ChooseCodePage();
    report_.code_page = chosen_code_page_;
    feedback_.LogLine(std::to_string(FormList.size()) + " forms.");
    feedback_.LogLine(std::to_string(ModuleList.size()) + " modules.");
    size_t count = FormList.size() + ModuleList.size();
    if (options_.structured) {
      MatchCompiledLibraries();
      ReportLibraryReferences();
      AddReferencedProjects();
      count = FormList.size() + ModuleList.size();
      ConvertModulesStructured(count);
      AccountForOtherEntries();
      WriteStructuredProgramFile();
      WriteUserControlPackage();
      if (options_.build) BuildStructuredProgram();
    } else {
      for (size_t i = 0; i < FormList.size(); ++i) ConvertListedForm(i, count);
      for (size_t i = 0; i < ModuleList.size(); ++i) {
        buffers_.Clear();
        std::string entry = ModuleList[i] + ".bas";
        feedback_.StartFile(FormList.size() + i + 1, count,
                            Shown(ToHostPath(entry)));
        std::string error;
        if (!ConvertModule(entry, ProjectFolder, &error)) {
          ReportGeneralError(error);
        }
        EndEntry();
      }
      AccountForOtherEntries();
      WriteProgramFile();
    }
  }
  feedback_.RecordInto(nullptr, nullptr);
  report_.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  feedback_.ShowStatus(had_errors_ ? kDoneWithErrors : kDone);
}

void ProjectConvert::ConvertListedForm(size_t i, size_t count) {
  buffers_.Clear();
  std::string entry = FormList[i] + ".frm";
  feedback_.StartFile(i + 1, count, Shown(ToHostPath(entry)));
  ConvertForm(entry, ProjectFolder, i + 1);
}

bool ProjectConvert::ReadProjectFile() {
  std::string text, error;
  if (!ReadSource(ToHostPath(ProjectFile), &text, &error)) {
    ReportGeneralError(error);
    return false;
  }
  std::string path = ToHostPath(ProjectFile);
  project_text_ = text;
  size_t number = 0;
  for (std::string_view l : SplitLines(text)) {
    ++number;
    std::string_view head = l.substr(0, 5);
    if (head == "Form=") {
      if (l.size() < 9) {
        ReportGeneralError(Shown(path) + ", line " + std::to_string(number) +
                           ": the form entry is too short: " + Shown(l));
        continue;
      }
      FormList.emplace_back(l.substr(5, l.size() - 9));
    } else if (head == "Modul") {
      size_t semicolon = l.find(';');
      size_t p = semicolon == std::string_view::npos ? 0 : semicolon + 1;
      if (l.size() < p + 4) {
        ReportGeneralError(Shown(path) + ", line " + std::to_string(number) +
                           ": the module entry is too short: " + Shown(l));
        continue;
      }
      ModuleList.emplace_back(TrimSpaces(l.substr(p, l.size() - p - 4)));
    } else if (l.starts_with("Startup=")) {
      std::string_view value = TrimSpaces(l.substr(8));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      Startup = std::string(value);
      startup_line_ = number;
    } else if (l.starts_with("IconForm=")) {
      std::string_view value = TrimSpaces(l.substr(9));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      icon_form_ = std::string(value);
    } else if (l.starts_with("Name=")) {
      std::string_view value = TrimSpaces(l.substr(5));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      vb_name_ = std::string(value);
    } else if (l.starts_with("ExeName32=") || l.starts_with("Path32=")) {
      std::string_view value = TrimSpaces(l.substr(l.find('=') + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      (l[0] == 'E' ? exe_name32_ : path32_) = std::string(value);
    } else if (l.starts_with("Type=")) {
      project_type_ = std::string(TrimSpaces(l.substr(5)));
    } else if (l.starts_with("Reference=") || l.starts_with("Object=")) {
      NoteReference(l, number);
    } else if (l.starts_with("CondComp=")) {
      CondComp = std::string(TrimSpaces(l.substr(9)));
    } else if (l.starts_with("MajorVer=") || l.starts_with("MinorVer=") ||
               l.starts_with("RevisionVer=") || l.starts_with("Version") ||
               l.starts_with("ResFile32=")) {
      size_t equals = l.find('=');
      if (equals != std::string_view::npos) {
        app_lines_.emplace_back(l.substr(0, equals), l.substr(equals + 1));
      }
    } else if (std::string_view kind = OtherKind(l); !kind.empty()) {
      // "Class=Name; path" names the class before its file, as a module
      // entry does; the others hold the path alone.
      std::string_view value = l.substr(l.find('=') + 1);
      size_t semicolon = value.find(';');
      if (kind == "class" && semicolon != std::string_view::npos) {
        value = value.substr(semicolon + 1);
      }
      value = TrimSpaces(value);
      if (!value.empty())
        OtherList.push_back({std::string(kind), std::string(value)});
    }
  }
  return true;
}

void ProjectConvert::WriteProgramFile() {
  std::string_view file_name = GetFileName(ProjectFile);
  std::string name;
  for (char c : file_name) {
    if (c != '.') name += c;
  }
  name.resize(std::min<size_t>(name.size(), 4));

  std::string text;
  auto add = [&text](std::string_view l) {
    text += l;
    text += kCrLf;
  };
  add("program " + name + "prj;");
  add("uses");
  add("Forms,");
  for (size_t i = 0; i < FormList.size(); ++i) {
    const std::string& e = FormList[i];
    add(e + " in '" + e + ".pas' {Form1}" +
        (i + 1 < FormList.size() ? "," : ";"));
  }
  for (size_t i = 0; i < ModuleList.size(); ++i) {
    const std::string& m = ModuleList[i];
    add(m + " in '" + m + ".pas'" + (i + 1 < ModuleList.size() ? "," : ";"));
  }
  add("{$R *.RES}");
  add("begin");
  add("Application.Initialize;");
  for (size_t i = 1; i <= FormList.size(); ++i) {
    std::string n = std::to_string(i);
    add("Application.CreateForm(TForm" + n + ",Form" + n + ");");
  }
  add("Application.Run;");
  add("end.");

  std::string path = ProgramFilePath();
  std::string error;
  if (!WriteFileReplacing(fs_,
                          ResolvePath(fs_, path, nullptr, &output_folders_),
                          text, &error)) {
    ReportGeneralError(error);
  }
}

std::string ProjectConvert::ProgramFilePath() const {
  // The base name is the project file's name less its extension.
  std::string path = ToHostPath(ProjectFile);
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    path.resize(dot);
  }
  return path + "prj.dpr";
}

bool ProjectConvert::ReadSource(const std::string& path, std::string* content,
                                std::string* error) {
  if (auto unread = unreadable_.find(path); unread != unreadable_.end()) {
    *error = Shown(path) + ": " + unread->second;
    unreadable_.erase(unread);
    return false;
  }
  std::string reason, lookup_error;
  if (!fs_.ReadFile(ResolvePath(fs_, path, &lookup_error), content, &reason)) {
    *error = Shown(path) + ": " + reason;
    // A folder that could not be searched may hide the file under another
    // letter case.
    if (!lookup_error.empty()) *error += " (listing " + lookup_error + ")";
    return false;
  }
  return true;
}

bool ProjectConvert::SaveOutput(const std::string& path,
                                std::string_view buffer, std::string* error) {
  std::string resolved = ResolvePath(fs_, path, nullptr, &output_folders_);
  if (!SaveBuffer(fs_, resolved, buffer, error)) return false;
  output_folders_.Add(resolved);
  if (entry_ != nullptr) entry_->outputs.push_back(Shown(resolved));
  return true;
}

bool ProjectConvert::SaveExact(const std::string& path, std::string_view text,
                               std::string* error) {
  std::string resolved = ResolvePath(fs_, path, nullptr, &output_folders_);
  if (!WriteFileReplacing(fs_, resolved, text, error)) return false;
  output_folders_.Add(resolved);
  written_files_.push_back(resolved);
  if (entry_ != nullptr) entry_->outputs.push_back(Shown(resolved));
  return true;
}

void ProjectConvert::ShowError(std::string_view text) {
  had_errors_ = true;
  if (entry_ != nullptr) entry_failed_ = true;
  feedback_.ShowMessage(text, Icon::kError);
}

void ProjectConvert::ReportGeneralError(std::string_view description) {
  std::string text(kGeneralError);
  text += description;
  ShowError(text);
}

}  // namespace quorlan
