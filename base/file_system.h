// Disk access for the conversion, behind one small interface, so tests can
// feed a project from memory or make any operation fail.
#ifndef QUORLAN_BASE_FILE_SYSTEM_H_
#define QUORLAN_BASE_FILE_SYSTEM_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorlan {

/// What a stat call tells about a path; `exists` is false when it failed.
struct FileStamp {
  bool exists = false;
  bool is_directory = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t mtime_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

/// Tells a caller that keeps what it read from a file when to look at the
/// file again.
class FileWatch {
 public:
  virtual ~FileWatch() = default;
  /// True on the first call and whenever the file may have changed since
  /// the last call that returned true: the caller then stats the file.
  virtual bool MayHaveChanged() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  /// Reads the whole regular file at `path` into `*content`. On failure
  /// returns false and sets `*error` to the system's text for it.
  virtual bool ReadFile(const std::string& path, std::string* content,
                        std::string* error) = 0;
  /// Reads at most the first `limit` bytes of the regular file at `path`
  /// into `*content`, as ReadFile does. This one reads the whole file and
  /// keeps the start.
  virtual bool ReadFilePrefix(const std::string& path, size_t limit,
                              std::string* content, std::string* error);
  /// Creates `path`, which must not exist yet, and writes all of `content`.
  /// On failure returns false and sets `*error`; the caller removes what may
  /// have been created.
  virtual bool CreateNewFile(const std::string& path, std::string_view content,
                             std::string* error) = 0;
  /// Renames `from` to `to`, replacing `to`. False and `*error` on failure.
  virtual bool Rename(const std::string& from, const std::string& to,
                      std::string* error) = 0;
  /// Removes a file; failures are ignored.
  virtual void Remove(const std::string& path) = 0;
  /// Lists the names in a folder, without "." and "..". False and `*error`
  /// on failure.
  virtual bool ListFolder(const std::string& path,
                          std::vector<std::string>* names,
                          std::string* error) = 0;
  /// Stats `path`, following links.
  virtual FileStamp Stat(const std::string& path) = 0;
  /// Creates the folder `path` (its parent must exist). True when it exists
  /// as a folder afterwards; false and `*error` on failure.
  virtual bool MakeFolder(const std::string& path, std::string* error) = 0;
  /// A watch on `path`. This one answers true every time, so a change is
  /// seen at the very next use.
  virtual std::unique_ptr<FileWatch> Watch(const std::string& path);
};

/// The host's file system.
class RealFileSystem : public FileSystem {
 public:
  bool ReadFile(const std::string& path, std::string* content,
                std::string* error) override;
  /// Reads only the bytes asked for.
  bool ReadFilePrefix(const std::string& path, size_t limit,
                      std::string* content, std::string* error) override;
  bool CreateNewFile(const std::string& path, std::string_view content,
                     std::string* error) override;
  bool Rename(const std::string& from, const std::string& to,
              std::string* error) override;
  void Remove(const std::string& path) override;
  bool ListFolder(const std::string& path, std::vector<std::string>* names,
                  std::string* error) override;
  FileStamp Stat(const std::string& path) override;
  bool MakeFolder(const std::string& path, std::string* error) override;
  /// Answers true at most once a millisecond. A stat is a system call that
  /// costs more than the translation of a line, so a change is seen within
  /// a millisecond instead of at the very next use.
  std::unique_ptr<FileWatch> Watch(const std::string& path) override;
};

/// Writes `content` to `path` through a temporary file in the same folder
/// that is renamed over the target. On failure returns false with `*error`
/// naming the path; an existing target is left intact and no temporary file
/// remains.
bool WriteFileReplacing(FileSystem& fs, const std::string& path,
                        std::string_view content, std::string* error);

/// Creates `path` and the folders above it that do not exist yet. False and
/// `*error` (naming the folder) when one cannot be made.
bool MakeFolders(FileSystem& fs, const std::string& path, std::string* error);

/// Returns `path` with every folder and file name that does not exist as
/// written replaced by an existing one that differs only in ASCII letter
/// case. Names that match nothing are kept as written, so the result of a
/// missing file is still the path to report or to create. When a folder
/// could not be listed for the search and `lookup_error` is given, it is set
/// to that folder and the system's text ("" when every listing worked).
///
/// With `listings`, a folder listed by an earlier call is not listed again:
/// a conversion that saves many files in one folder passes the same
/// listings to every call and adds each file it creates.
class FolderListings;
std::string ResolvePath(FileSystem& fs, const std::string& path,
                        std::string* lookup_error = nullptr,
                        FolderListings* listings = nullptr);

/// The folders ResolvePath listed, each as its names keyed by their ASCII
/// lower case. Changes that others make to a folder after it was listed
/// are not seen.
class FolderListings {
 public:
  /// Sets `*match` to the name in `folder` that equals `name` but for ASCII
  /// letter case, the smallest if several do, or "" if none does. Lists the
  /// folder when it is not known yet; false with `*error` when that fails.
  bool Match(FileSystem& fs, const std::string& folder, const std::string& name,
             std::string* match, std::string* error);
  /// Notes that `path`, as ResolvePath returned it, exists now.
  void Add(const std::string& path);

 private:
  using Names = std::unordered_map<std::string, std::string>;
  static void Note(Names& names, const std::string& name);
  std::map<std::string, Names> folders_;
};

}  // namespace quorlan

#endif  // QUORLAN_BASE_FILE_SYSTEM_H_
