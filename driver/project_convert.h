// The project driver and the per-file conversions of forms and modules.
#ifndef QUORLAN_DRIVER_PROJECT_CONVERT_H_
#define QUORLAN_DRIVER_PROJECT_CONVERT_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "base/text.h"
#include "core/feedback.h"
#include "core/options.h"
#include "core/output_buffers.h"
#include "core/proc_table.h"

namespace quorlan {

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
  ProjectConvert(Feedback& feedback, FileSystem& fs, ConvertOptions options);

  std::string ProjectFile;    // full path of the .vbp
  std::string ProjectFolder;  // its folder, without a trailing separator
  std::vector<std::string> FormList;    // entries without ".frm"
  std::vector<std::string> ModuleList;  // entries without ".bas"

  /// Converts the forms and modules of the project file `project_file` (a
  /// full path) and writes the program file. Every problem is shown with
  /// ShowMessage and the work goes on; it ends with "Done!" or "Done with
  /// errors." on the status line. An empty path converts nothing.
  void VBPConvert(std::string project_file);

  /// True once a message with the error icon was shown.
  bool had_errors() const { return had_errors_; }

 private:
  bool ReadProjectFile();
  void WriteProgramFile();
  /// The program file's path: the project file's, with "prj.dpr" in place of
  /// its extension.
  std::string ProgramFilePath() const;
  /// Translates every module with the structured translator and writes the
  /// units; reports its own failures.
  void ConvertModulesStructured();
  /// The structured translator's program file and runtime unit.
  void WriteStructuredProgramFile();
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
  /// Shows a message with the error icon.
  void ShowError(std::string_view text);
  /// "A general conversion error occured!!" with the failure's description.
  void ReportGeneralError(std::string_view description);

  Feedback& feedback_;
  FileSystem& fs_;
  OutputBuffers buffers_;  // the file being produced, emptied for each
  ConvertOptions options_;
  ProcTable proc_table_;
  // The folders outputs are saved in, each listed once per conversion.
  FolderListings output_folders_;
  bool had_errors_ = false;
  // Written by the structured translator: the units, as (name, path from
  // the project folder), and the one holding Sub Main ("" when none does).
  std::vector<std::pair<std::string, std::string>> structured_units_;
  std::string structured_main_unit_;
};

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
