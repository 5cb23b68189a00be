#include "vb6/node_arena.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace quorlan::vb6 {
namespace {

// Nodes on the heap start at a multiple of 16 (they are allocated with that
// alignment); nodes in an arena start 8 bytes past one (every block starts
// at a multiple of 16, its first node 8 bytes in, and every node takes a
// multiple of 16). So the address says where a node came from, and a node
// needs no mark of its own.
constexpr std::align_val_t kAlignment{16};
constexpr size_t kArenaOffset = 8;
// Blocks grow from the first size to the largest, each twice the last: the
// arena of a small tree stays small, a big tree's takes few blocks.
constexpr size_t kFirstBlockSize = 2 * 1024;
constexpr size_t kLargestBlockSize = 64 * 1024;

size_t RoundUp(size_t size) { return (size + 15) & ~static_cast<size_t>(15); }

bool InArena(const void* node) {
  return (reinterpret_cast<uintptr_t>(node) & 15) == kArenaOffset;
}

thread_local NodeArena* current_arena = nullptr;

}  // namespace

NodeArena::~NodeArena() {
  for (void* block : blocks_) ::operator delete(block, kAlignment);
}

void* NodeArena::Allocate(size_t size) {
  size = RoundUp(size);
  if (size > left_) {
    // A node larger than a block gets a block of its own (no node type is
    // that large; this only keeps the arena correct for any size).
    size_t block_size = blocks_.empty()
                            ? kFirstBlockSize
                            : std::min(2 * last_block_size_, kLargestBlockSize);
    if (size + kArenaOffset > block_size)
      block_size = RoundUp(size + kArenaOffset);
    // The slot first: a failed allocation leaves a null block, which the
    // destructor skips, rather than a block no one frees.
    blocks_.push_back(nullptr);
    void* block = ::operator new(block_size, kAlignment);
    blocks_.back() = block;
    last_block_size_ = block_size;
    next_ = static_cast<char*>(block) + kArenaOffset;
    left_ = block_size - kArenaOffset;
  }
  void* node = next_;
  next_ += size;
  left_ -= size;
  return node;
}

NodeArenaScope::NodeArenaScope(NodeArena* arena) : previous_(current_arena) {
  current_arena = arena;
}

NodeArenaScope::~NodeArenaScope() { current_arena = previous_; }

NodeArena* CurrentNodeArena() { return current_arena; }

void* AllocateNode(size_t size) {
  if (current_arena != nullptr) return current_arena->Allocate(size);
  return ::operator new(size, kAlignment);
}

void FreeNode(void* node) noexcept {
  if (node == nullptr || InArena(node)) return;
  ::operator delete(node, kAlignment);
}

}  // namespace quorlan::vb6
