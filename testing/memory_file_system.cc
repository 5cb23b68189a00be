#include "testing/memory_file_system.h"

#include <set>

namespace quorlan {
namespace {

std::string Normalise(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string ParentOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

void MemoryFileSystem::AddFile(const std::string& path, std::string content) {
  files_[path] = std::move(content);
  versions_[path] = ++clock_;
}

void MemoryFileSystem::AddFolder(const std::string& path) {
  folders_[Normalise(path)] = true;
}

bool MemoryFileSystem::IsFolder(const std::string& path) const {
  std::string p = Normalise(path);
  if (p == "/" || folders_.count(p)) return true;
  std::string prefix = p + "/";
  auto it = files_.lower_bound(prefix);
  if (it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0)
    return true;
  auto f = folders_.lower_bound(prefix);
  return f != folders_.end() && f->first.compare(0, prefix.size(), prefix) == 0;
}

bool MemoryFileSystem::ReadFile(const std::string& path, std::string* content,
                                std::string* error) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    *error = IsFolder(path) ? "Is a directory" : "No such file or directory";
    return false;
  }
  *content = it->second;
  return true;
}

bool MemoryFileSystem::CreateNewFile(const std::string& path,
                                     std::string_view content,
                                     std::string* error) {
  if (files_.count(path) || IsFolder(path)) {
    *error = "File exists";
    return false;
  }
  if (!IsFolder(ParentOf(path))) {
    *error = "No such file or directory";
    return false;
  }
  AddFile(path, std::string(content));
  return true;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to,
                              std::string* error) {
  auto it = files_.find(from);
  if (it == files_.end()) {
    *error = "No such file or directory";
    return false;
  }
  if (IsFolder(to)) {
    *error = "Is a directory";
    return false;
  }
  std::string content = std::move(it->second);
  files_.erase(it);
  versions_.erase(from);
  AddFile(to, std::move(content));
  return true;
}

void MemoryFileSystem::Remove(const std::string& path) {
  files_.erase(path);
  versions_.erase(path);
}

bool MemoryFileSystem::ListFolder(const std::string& path,
                                  std::vector<std::string>* names,
                                  std::string* error) {
  std::string p = Normalise(path);
  if (!IsFolder(p)) {
    *error = "No such file or directory";
    return false;
  }
  std::string prefix = p == "/" ? "/" : p + "/";
  std::set<std::string> found;
  auto collect = [&](const std::string& key) {
    if (key.compare(0, prefix.size(), prefix) != 0 ||
        key.size() == prefix.size())
      return;
    std::string rest = key.substr(prefix.size());
    found.insert(rest.substr(0, rest.find('/')));
  };
  for (const auto& [key, unused] : files_) collect(key);
  for (const auto& [key, unused] : folders_) collect(key);
  names->assign(found.begin(), found.end());
  return true;
}

FileStamp MemoryFileSystem::Stat(const std::string& path) {
  FileStamp stamp;
  auto it = files_.find(path);
  if (it != files_.end()) {
    stamp.exists = true;
    stamp.size = it->second.size();
    stamp.mtime_ns = versions_[path];
    return stamp;
  }
  if (IsFolder(path)) {
    stamp.exists = true;
    stamp.is_directory = true;
  }
  return stamp;
}

bool MemoryFileSystem::MakeFolder(const std::string& path, std::string* error) {
  if (files_.count(path)) {
    *error = "File exists";
    return false;
  }
  if (!IsFolder(ParentOf(Normalise(path)))) {
    *error = "No such file or directory";
    return false;
  }
  AddFolder(path);
  return true;
}

}  // namespace quorlan
