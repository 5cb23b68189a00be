// The project driver and the per-file conversions of forms and modules.
#ifndef QUORLAN_DRIVER_PROJECT_CONVERT_H_
#define QUORLAN_DRIVER_PROJECT_CONVERT_H_

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/process.h"
#include "base/text.h"
#include "core/feedback.h"
#include "core/options.h"
#include "core/output_buffers.h"
#include "core/proc_table.h"
#include "core/report.h"
#include "driver/reporting_feedback.h"
#include "driver/text_code_page.h"

namespace quorlan {
struct CompilerMessage;
namespace pascal {
class ProjectTranslator;
struct GeneratorOptions;
struct GeneratedUnit;
struct SourceModule;
}  // namespace pascal
struct StructuredSource;

/// The uses clause of every unit head.
inline constexpr std::string_view kUnitUses =
    "uses  Windows, Messages, SysUtils, Variants, Classes, Graphics, "
    "Controls, Forms,  Dialogs, StdCtrls;";

/// The status line text at the end of a conversion.
inline constexpr std::string_view kDone = "Done!";
inline constexpr std::string_view kDoneWithErrors = "Done with errors.";

/// One object runs one conversion: create it, call VBPConvert() once.
class ProjectConvert {
 public:
  /// `runner` starts the build's tools (options.build); without one the
  /// build is not run.
  ProjectConvert(Feedback& feedback, FileSystem& fs, ConvertOptions options,
                 ProcessRunner* runner = nullptr);

  std::string ProjectFile;    // full path of the .vbp
  std::string ProjectFolder;  // its folder, without a trailing separator
  std::vector<std::string> FormList;    // entries without ".frm"
  std::vector<std::string> ModuleList;  // entries without ".bas"
  /// Entries the line rules do not convert: classes, user controls,
  /// property pages, user documents and designers.
  struct OtherEntry {
    std::string kind;  // "class", "usercontrol", ...
    std::string path;  // as the project file holds it
  };
  std::vector<OtherEntry> OtherList;
  /// The project file's Startup= value without its quotes: a form's name,
  /// "Sub Main", or "" when the file has none.
  std::string Startup;
  /// The project file's CondComp= value (its #Const constants, as
  /// `DEBUG = 1 : TRACE = -1`), "" when the file has none.
  std::string CondComp;

  /// Converts the forms and modules of the project file `project_file` (a
  /// full path) and writes the program file. Every problem is shown with
  /// ShowMessage and the work goes on; it ends with "Done!" or "Done with
  /// errors." on the status line. An empty path converts nothing.
  void VBPConvert(std::string project_file);

  /// True once a message with the error icon was shown.
  bool had_errors() const { return had_errors_; }
  /// The code page the names of the project file were read in: the one
  /// given, or the one chosen for the project; 0 for the bytes as they
  /// stand.
  int chosen_code_page() const { return chosen_code_page_; }
  /// What happened to every entry, filled in by VBPConvert().
  const ProjectReport& report() const { return report_; }
  /// --structured: the folder the project was written to ("" before, and
  /// with the line rules).
  const std::string& output_folder() const { return output_folder_; }

 private:
  bool ReadProjectFile();
  /// Chooses the code page of the entries and rewrites each entry that is
  /// found only through it into UTF-8; logs the page when it was used.
  /// When the names do not decide it, the page is judged from the text of
  /// the project file and of the start of the sources.
  void ChooseCodePage();
  /// The page of the project's text: the project file's, then the start
  /// of each source that exists, in project order, until the text decides.
  /// A source that cannot be read is reported when its turn comes.
  TextPage JudgeTextPage();
  /// `text`, a source just read, as the structured translator takes it: a
  /// file re-saved as UTF-8 is taken back to the project's page, each
  /// character the page lacks as `?` (a byte-order mark is kept: the
  /// parser skips it).
  void ToProjectPage(std::string* text) const;
  /// The page the project's text is decoded from: the chosen one, else
  /// Windows-1252.
  int ProjectPage() const;
  /// Bytes of the project file (a value of it) in UTF-8.
  std::string DecodeProjectText(std::string_view bytes) const;
  /// True when `path` names a file, matching names without regard to
  /// letter case; reports nothing.
  bool SourceExists(const std::string& path);
  /// Logs and reports the entries that are not converted.
  void AccountForOtherEntries();
  /// Starts the report entry of a source; messages go to it from now on.
  ReportEntry& BeginEntry(std::string_view kind, const std::string& path);
  /// Ends the current entry: failed when an error was shown since it began.
  void EndEntry();
  /// Counts the lines of the current entry's file.
  void NoteLines(std::string_view text);
  /// Takes the counts of a translator run over `code`, whose first line is
  /// line `first_line` (from 0) of the file.
  void NoteTranslation(size_t statements, size_t untranslated,
                       std::string_view code, size_t first_line);
  /// `name` as the log and messages show it.
  std::string Shown(std::string_view name) const;
  void WriteProgramFile();
  /// The program file's path: the project file's, with "prj.dpr" in place of
  /// its extension.
  std::string ProgramFilePath() const;
  /// Translates every form and module with the structured translator,
  /// writing the units (and each form's .lfm and .dfm beside its .frm);
  /// reports its own failures.
  void ConvertModulesStructured(size_t count);
  /// Converts form `i` of FormList, the `i + 1`-th of `count` files.
  void ConvertListedForm(size_t i, size_t count);
  /// Between the passes: the unit of every entry (from `vb_names`, the
  /// entries' VB_Names, "" where a file was not read) and so its outputs'
  /// paths; the symbol table learns each module's unit.
  void ChooseUnits(pascal::ProjectTranslator* translator,
                   std::vector<std::string>& vb_names,
                   std::vector<StructuredSource>* entries);
  /// SaveExact under the output folder, making the file's folder first.
  bool SaveStructured(const std::string& path, std::string_view text,
                      std::string* error);
  /// The unit of the class interfaces, when the project has classes; it
  /// is listed first in the program file.
  void WriteClassTypesUnit(const pascal::ProjectTranslator& translator,
                           const pascal::GeneratorOptions& options);
  /// The structured translator's program file and runtime unit.
  void WriteStructuredProgramFile();
  /// Keeps the VB line of each line of the unit written at `pascal_path`
  /// for the build's messages; `source` is the VB file it came from, whose
  /// report entry is the last one begun.
  void NoteLineMap(const std::string& pascal_path, const std::string& source,
                   const pascal::GeneratedUnit& unit);
  /// Builds what the structured translator wrote (the .lpi it wrote, else
  /// its program file) and shows the compiler's errors and warnings at the
  /// VB lines they map to. A missing tool, a failed or timed-out build is
  /// an error. Sets the report's build status.
  void BuildStructuredProgram();
  /// Shows one compiler message at its VB place (or its Pascal place when
  /// it maps to none), recorded in the report entry of its VB file.
  void ShowBuildMessage(const CompilerMessage& message,
                        const std::string& folder);
  /// For a project with forms: the GUI program file, the Lazarus project
  /// file beside it and the forms runtime unit. Reports its own failures.
  void WriteStructuredGuiProgram();
  /// The form the GUI program creates and runs as its main form (the
  /// project's first when Startup= names none); "" when Sub Main starts
  /// the program (`*sub_main` set to its unit). An unknown Startup= is
  /// shown as a warning on its line.
  std::string StartupForm(std::string* sub_main);
  /// Converts one form; reports its own failures.
  void ConvertForm(const std::string& entry, const std::string& folder,
                   size_t FormIndex);
  void WriteFormUnitHead(std::string_view unit_name);
  /// Builds and saves the .dfm and appends the class declaration to
  /// `UnitText`. False with `*error` on failure.
  bool ConvertFormLayout(std::string_view description,
                         const std::string& dfm_path, size_t FormIndex,
                         std::string* error);
  /// Converts one module. False with `*error` on failure; nothing is
  /// written then.
  bool ConvertModule(const std::string& entry, const std::string& folder,
                     std::string* error);

  /// Reads a source file, matching names without regard to letter case.
  bool ReadSource(const std::string& path, std::string* content,
                  std::string* error);
  /// Saves a buffer, matching existing folder and file names without regard
  /// to letter case.
  bool SaveOutput(const std::string& path, std::string_view buffer,
                  std::string* error);
  /// Saves `text` as it is (SaveOutput adds a line end), matching names as
  /// SaveOutput does.
  bool SaveExact(const std::string& path, std::string_view text,
                 std::string* error);
  /// Keeps a Reference= or Object= line (`number` from 1) of the project
  /// file for ReportLibraryReferences and AddReferencedProjects.
  void NoteReference(std::string_view line, size_t number);
  /// Names, once each, the type libraries and control libraries the
  /// project references that have no counterpart here: their objects are
  /// late-bound, and making one raises error 429.
  void ReportLibraryReferences();
  /// The type libraries of its Reference= lines that have no counterpart
  /// here, by their descriptions (their file names when they have none).
  std::vector<std::string> UnmappedTypeLibraries() const;
  /// Reference=*\A: the forms, modules and classes of each VB project the
  /// project references (and of those it references) are added to the
  /// lists, as paths from this project's folder, so that they are
  /// translated with it and its code sees their classes. A project that
  /// cannot be read is an error; one already added is skipped.
  void AddReferencedProjects();
  /// A Reference=*\G line naming a compiled DLL or EXE, or an Object= line
  /// naming an .ocx, that a library project nearby builds (its ExeName32
  /// in Path32, else its Name): that project, found among the .vbp files
  /// and .vbg groups of this project's folder and of the folders above it
  /// up to the repository's root, stands for the file, as a *\A reference
  /// would. Fills compiled_libraries_; a file no project builds is left to
  /// ReportLibraryReferences.
  void MatchCompiledLibraries();
  /// True for a project of Type=OleDll, OleExe or Control: it becomes a
  /// Lazarus package of its units, not a program.
  bool IsLibraryProject() const;
  /// The Lazarus package (.lpk) of a library project: every unit written,
  /// the runtime units with them. Reports its own failures.
  void WriteStructuredPackage();
  /// For a project with user controls, a design-time Lazarus package
  /// beside the program (<name>controls.lpk) with a unit registering
  /// them, so that the form designer shows them. Reports its failures.
  void WriteUserControlPackage();
  /// Shows a message with the error icon.
  void ShowError(std::string_view text);
  /// "A general conversion error occured!!" with the failure's description.
  void ReportGeneralError(std::string_view description);

  ReportingFeedback feedback_;  // records messages into `report_`
  FileSystem& fs_;
  ProcessRunner* runner_;
  // Every file saved, as resolved, in order: the build takes the program
  // file and the Lazarus project from them.
  std::vector<std::string> written_files_;
  // The VB line of each line of the units written (0 where none).
  struct LineMap {
    std::string pascal;  // the unit's path
    std::string source;  // the VB file, as messages show it
    size_t entry = 0;    // its report entry
    std::vector<int> vb_lines;
  };
  std::vector<LineMap> line_maps_;
  OutputBuffers buffers_;  // the file being produced, emptied for each
  ConvertOptions options_;
  ProcTable proc_table_;
  // The folders outputs are saved in, each listed once per conversion.
  FolderListings output_folders_;
  bool had_errors_ = false;
  int chosen_code_page_ = 0;
  ProjectReport report_;
  ReportEntry* entry_ = nullptr;  // the entry being converted
  bool entry_failed_ = false;
  // The folders searched for sources while choosing the code page.
  FolderListings probe_listings_;
  // The project file's text, kept until the code page is chosen.
  std::string project_text_;
  // The sources that could not be read while the page was chosen, each
  // with the system's text, which ReadSource reports when the source's
  // turn comes.
  std::map<std::string, std::string> unreadable_;
  // Written by the structured translator: the units, and the one holding
  // Sub Main ("" when none does).
  struct StructuredUnit {
    std::string name;       // the unit's name
    std::string path;       // from the project folder
    std::string form_name;  // the form the unit declares, "" for none
    /// A user control's VB name ("" for other units): its class is T and
    /// that name, and it needs the LCL.
    std::string user_control = "";
  };
  std::vector<StructuredUnit> structured_units_;
  std::string structured_main_unit_;
  size_t startup_line_ = 0;  // the line of Startup= in the project file
  // The project file's version lines that App's members read, as (key,
  // value as its bytes stand): ("MajorVer", "1"), ("VersionCompanyName",
  // "\"M\xfcller\"").
  std::vector<std::pair<std::string, std::string>> app_lines_;
  /// The program file's statements that set App's members from
  /// `app_lines_`.
  std::vector<std::string> AppStatements() const;
  // The project file's Name= value without its quotes, as its bytes stand
  // ("" when it has none).
  std::string vb_name_;
  // The project file's IconForm= value without its quotes: the form whose
  // Icon the executable carries.
  std::string icon_form_;
  // That form's icon file (.ico bytes), read from its .frx when its unit
  // is translated; empty when there is none.
  std::string program_icon_;
  /// The .res and .cfg Delphi builds the program file at `path` with.
  void WriteDelphiFiles(const std::string& path);
  /// Keeps the icon of the form `form_name` (read from its .frx) when it
  /// is the project's IconForm (without one, its startup form).
  void NoteProgramIcon(const std::string& form_name,
                       const pascal::SourceModule& source);
  // The project file's ExeName32= and Path32= values without their quotes,
  // as their bytes stand: where VB made the .exe.
  std::string exe_name32_;
  std::string path32_;
  // The project file's Type= value ("Exe", "OleDll", "Control"...).
  std::string project_type_;
  // Its Reference= and Object= lines, each with its line number.
  std::vector<std::pair<std::string, size_t>> references_;
  // Line number of a Reference= or Object= line -> the project (a path
  // from this project's folder) that builds the file it names.
  std::map<size_t, std::string> compiled_libraries_;
  // Entries added from referenced projects, as ListSources names them
  // (host paths from the project's folder): their Sub Main does not start
  // the program.
  std::set<std::string> referenced_entries_;
  // --structured: the folder the project is written to.
  std::string output_folder_;
  std::set<std::string> made_folders_;  // made or found by SaveStructured
  /// The program file's path under the output folder.
  std::string StructuredProgramPath() const;
  /// The folder, relative to the output folder, and the name without
  /// ".exe" that VB gave the executable: the project's folder, or Path32=
  /// and ExeName32=.
  std::pair<std::string, std::string> ExecutableTarget() const;
  /// The VB project's name in UTF-8: Name=, or the project file's base
  /// name when it has none.
  std::string VbProjectName() const;
};

/// `path` (with '/' or '\\' separators) with its "." parts taken out and
/// each ".." taking away the name before it, as Windows reads a path;
/// "." for nothing left.
std::string LexicalPath(std::string_view path);

/// The unit name, source and output of a module entry: exposed for tests.
struct ModulePaths {
  std::string source;     // the file to read
  std::string unit_name;  // the name on the "unit" line
  std::string cfilename;  // the path the translator reports
  std::string output;     // the .pas to write
};
/// `entry` ends with ".bas"; `folder` is the project folder.
ModulePaths ModulePathsFor(std::string_view entry, std::string_view folder);

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_PROJECT_CONVERT_H_
