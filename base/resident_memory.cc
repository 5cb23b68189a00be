#include "base/resident_memory.h"

#include <unistd.h>

#include <cstdio>

namespace quorlan {

size_t ResidentMemoryBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  unsigned long size = 0, resident = 0;  // in pages
  int read = std::fscanf(f, "%lu %lu", &size, &resident);
  std::fclose(f);
  long page = ::sysconf(_SC_PAGESIZE);
  if (read != 2 || page <= 0) return 0;
  return static_cast<size_t>(resident) * static_cast<size_t>(page);
}

}  // namespace quorlan
