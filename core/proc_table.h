// The procedure-call table proc.txt: VB words and their Delphi replacements.
#ifndef QUORLAN_CORE_PROC_TABLE_H_
#define QUORLAN_CORE_PROC_TABLE_H_

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/file_system.h"

namespace quorlan {

/// Where the programs look for the default table: proc.txt beside the
/// program (a build folder), else the installed data folder
/// `<program folder>/../share/quorlan/proc.txt`, so an installed tree works
/// wherever it was unpacked. The first that exists; when neither does, the
/// one beside the program, whose reading then fails with the usual message.
std::string DefaultProcTablePath(FileSystem& fs,
                                 const std::string& program_folder);

/// The table file, read once and read again only when its identity, size
/// or modification time changed; it is statted whenever the file system's
/// watch says it may have (FileSystem::Watch). One object serves one whole
/// conversion.
///
/// The file holds entries separated by commas and line breaks (CR LF or
/// LF). Leading spaces of an entry are skipped. An entry that begins with a
/// double quote runs to the next double quote (or the end of its line) and
/// may hold commas; the quotes are not part of it, and anything between the
/// closing quote and the next comma is ignored. An unquoted entry loses its
/// trailing spaces and tabs, and a double quote inside it is an ordinary
/// character. An empty line gives an empty entry. An entry is a match text,
/// ";" and a replacement, which may itself hold ";".
class ProcTable {
 public:
  ProcTable(FileSystem& fs, std::string path);

  /// The entries as the file holds them now, or null when it cannot be
  /// read; `*error` then names the file and the reason.
  const std::vector<std::string>* Entries(std::string* error);

  /// The replacements of the entries whose match text is exactly `word`, in
  /// file order (empty when there is none). Null when the file cannot be
  /// read; `*error` then names the file and the reason.
  const std::vector<std::string_view>* Replacements(std::string_view word,
                                                    std::string* error);

  /// True the first time it is called: a failure to read the table is
  /// reported once in a conversion.
  bool ClaimFailureReport();

 private:
  /// Re-reads the file when its stamp changed; false with `*error` when it
  /// cannot be read.
  bool Refresh(std::string* error);
  void Parse(std::string_view content);

  FileSystem& fs_;
  std::string path_;
  std::unique_ptr<FileWatch> watch_;  // says when to stat the file again
  FileStamp stamp_;                   // of the last read, good or failed
  bool read_once_ = false;
  bool readable_ = false;
  std::string failure_;  // why the last read failed
  bool failure_claimed_ = false;
  std::vector<std::string> entries_;
  // Match text to replacements; both views point into `entries_`.
  std::unordered_map<std::string_view, std::vector<std::string_view>>
      replacements_;
};

}  // namespace quorlan

#endif  // QUORLAN_CORE_PROC_TABLE_H_
