#include "base/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

namespace quorlan {
namespace {

std::string SystemText(int error_number) { return std::strerror(error_number); }

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The system reads a path up to its first NUL: a path holding one would
// name a different, shorter path.
bool RefuseNul(const std::string& path, std::string* error) {
  if (path.find('\0') == std::string::npos) return false;
  *error = SystemText(EINVAL);
  return true;
}

class EveryTime : public FileWatch {
 public:
  bool MayHaveChanged() override { return true; }
};

class AtMostEvery : public FileWatch {
 public:
  explicit AtMostEvery(std::chrono::steady_clock::duration interval)
      : interval_(interval) {}
  bool MayHaveChanged() override {
    auto now = std::chrono::steady_clock::now();
    if (now < next_) return false;
    next_ = now + interval_;
    return true;
  }

 private:
  std::chrono::steady_clock::duration interval_;
  std::chrono::steady_clock::time_point next_;  // the epoch: true at first
};

}  // namespace

std::unique_ptr<FileWatch> FileSystem::Watch(const std::string&) {
  return std::make_unique<EveryTime>();
}

std::unique_ptr<FileWatch> RealFileSystem::Watch(const std::string&) {
  return std::make_unique<AtMostEvery>(std::chrono::milliseconds(1));
}

bool FileSystem::ReadFilePrefix(const std::string& path, size_t limit,
                                std::string* content, std::string* error) {
  if (!ReadFile(path, content, error)) return false;
  if (content->size() > limit) content->resize(limit);
  return true;
}

bool RealFileSystem::ReadFile(const std::string& path, std::string* content,
                              std::string* error) {
  return ReadFilePrefix(path, std::numeric_limits<size_t>::max(), content,
                        error);
}

bool RealFileSystem::ReadFilePrefix(const std::string& path, size_t limit,
                                    std::string* content, std::string* error) {
  if (RefuseNul(path, error)) return false;
  // O_NONBLOCK: opening a FIFO must not wait for a writer before it is
  // refused below; it does not change reading a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    *error = SystemText(errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    *error = SystemText(errno);
    ::close(fd);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    *error = SystemText(EISDIR);
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    // A device or pipe may never end; VB sources are plain files.
    *error = "Not a regular file";
    ::close(fd);
    return false;
  }
  content->clear();
  content->resize(std::min(static_cast<size_t>(st.st_size), limit));
  size_t filled = 0;
  // Once the size fstat gave is read, the end is found with a small
  // buffer of its own: growing the string for it would keep 64 KB of spare
  // capacity in every text read, and a project holds many.
  char probe[4096];
  while (filled < limit) {
    const bool full = filled == content->size();
    char* into = full ? probe : content->data() + filled;
    size_t room = full ? sizeof probe : content->size() - filled;
    ssize_t n = ::read(fd, into, std::min(room, limit - filled));
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = SystemText(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (full) content->append(probe, static_cast<size_t>(n));
    filled += static_cast<size_t>(n);
  }
  content->resize(filled);
  ::close(fd);
  return true;
}

bool RealFileSystem::CreateNewFile(const std::string& path,
                                   std::string_view content,
                                   std::string* error) {
  if (RefuseNul(path, error)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = SystemText(errno);
    return false;
  }
  size_t written = 0;
  while (written < content.size()) {
    ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = SystemText(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    *error = SystemText(errno);
    return false;
  }
  return true;
}

bool RealFileSystem::Rename(const std::string& from, const std::string& to,
                            std::string* error) {
  if (RefuseNul(from, error) || RefuseNul(to, error)) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) {
    *error = SystemText(errno);
    return false;
  }
  return true;
}

void RealFileSystem::Remove(const std::string& path) {
  if (path.find('\0') == std::string::npos) ::unlink(path.c_str());
}

bool RealFileSystem::ListFolder(const std::string& path,
                                std::vector<std::string>* names,
                                std::string* error) {
  if (RefuseNul(path, error)) return false;
  DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
  if (dir == nullptr) {
    *error = SystemText(errno);
    return false;
  }
  names->clear();
  while (struct dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names->emplace_back(name);
  }
  ::closedir(dir);
  return true;
}

FileStamp RealFileSystem::Stat(const std::string& path) {
  FileStamp stamp;
  struct stat st;
  if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &st) != 0)
    return stamp;
  stamp.exists = true;
  stamp.is_directory = S_ISDIR(st.st_mode);
  stamp.device = static_cast<uint64_t>(st.st_dev);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.mtime_ns =
      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

bool RealFileSystem::MakeFolder(const std::string& path, std::string* error) {
  if (RefuseNul(path, error)) return false;
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  int failure = errno;
  // Made meanwhile by someone else, or there already: both do.
  if (failure == EEXIST && Stat(path).is_directory) return true;
  *error = SystemText(failure);
  return false;
}

bool MakeFolders(FileSystem& fs, const std::string& path, std::string* error) {
  if (path.empty() || fs.Stat(path).is_directory) return true;
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 &&
      !MakeFolders(fs, path.substr(0, slash), error)) {
    return false;
  }
  std::string reason;
  if (fs.MakeFolder(path, &reason)) return true;
  *error = path + ": " + reason;
  return false;
}

bool WriteFileReplacing(FileSystem& fs, const std::string& path,
                        std::string_view content, std::string* error) {
  size_t slash = path.rfind('/');
  std::string folder =
      slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string reason;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A folder entry holds at most 255 bytes: a target name near that
    // length gives a shortened temporary name.
    std::string suffix = ".quorlan" + std::to_string(attempt) + ".tmp";
    std::string temporary =
        folder + "." + name.substr(0, 255 - 1 - suffix.size()) + suffix;
    if (fs.Stat(temporary).exists) continue;
    if (!fs.CreateNewFile(temporary, content, &reason)) {
      fs.Remove(temporary);
      if (fs.Stat(temporary).exists) continue;
      *error = path + ": " + reason;
      return false;
    }
    if (!fs.Rename(temporary, path, &reason)) {
      fs.Remove(temporary);
      *error = path + ": " + reason;
      return false;
    }
    return true;
  }
  *error = path + ": no free name for a temporary file";
  return false;
}

void FolderListings::Note(Names& names, const std::string& name) {
  std::string& smallest = names[LowerAscii(name)];
  if (smallest.empty() || name < smallest) smallest = name;
}

bool FolderListings::Match(FileSystem& fs, const std::string& folder,
                           const std::string& name, std::string* match,
                           std::string* error) {
  auto it = folders_.find(folder);
  if (it == folders_.end()) {
    std::vector<std::string> names;
    if (!fs.ListFolder(folder, &names, error)) return false;
    it = folders_.emplace(folder, Names()).first;
    for (const std::string& n : names) Note(it->second, n);
  }
  auto found = it->second.find(LowerAscii(name));
  *match = found == it->second.end() ? std::string() : found->second;
  return true;
}

void FolderListings::Add(const std::string& path) {
  // The folder as ResolvePath names it while it walks the path.
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "."
                       : slash == 0               ? "/"
                                                  : path.substr(0, slash);
  auto it = folders_.find(folder);
  if (it != folders_.end()) {
    Note(it->second,
         slash == std::string::npos ? path : path.substr(slash + 1));
  }
}

std::string ResolvePath(FileSystem& fs, const std::string& path,
                        std::string* lookup_error, FolderListings* listings) {
  if (lookup_error != nullptr) lookup_error->clear();
  if (path.empty() || fs.Stat(path).exists) return path;
  FolderListings own;
  if (listings == nullptr) listings = &own;
  // A new file in a folder that exists as written (every folder above it
  // then does too): only its own name is looked up, not each folder's with
  // a stat of its own. Only for a path the walk below would not respell
  // (no empty, "." or ".." part).
  const size_t last = path.rfind('/');
  if (last != std::string::npos && last > 0 && last + 1 < path.size()) {
    bool plain = true;
    for (size_t start = path[0] == '/' ? 1 : 0; plain && start <= path.size();) {
      size_t end = std::min(path.find('/', start), path.size());
      std::string_view part(path.data() + start, end - start);
      plain = !part.empty() && part != "." && part != "..";
      start = end + 1;
    }
    std::string folder = path.substr(0, last);
    if (plain && fs.Stat(folder).exists) {
      std::string reason, match;
      if (!listings->Match(fs, folder, path.substr(last + 1), &match,
                           &reason) &&
          lookup_error != nullptr) {
        *lookup_error = folder + ": " + reason;
      }
      return match.empty() ? path : folder + "/" + match;
    }
  }
  std::string resolved;
  size_t start = 0;
  if (path[0] == '/') {
    resolved = "/";
    start = 1;
  }
  bool lost = false;  // once a name matches nothing, keep the rest as written
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string name = path.substr(start, end - start);
    std::string candidate = resolved;
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    if (!lost && !name.empty() && name != "." && name != ".." &&
        !fs.Stat(candidate + name).exists) {
      std::string reason;
      std::string match;
      std::string folder = resolved.empty() ? "." : resolved;
      if (!listings->Match(fs, folder, name, &match, &reason) &&
          lookup_error != nullptr) {
        *lookup_error = folder + ": " + reason;
      }
      if (match.empty()) {
        lost = true;
      } else {
        name = match;
      }
    }
    resolved = candidate + name;
    start = end + 1;
  }
  return resolved;
}

}  // namespace quorlan
