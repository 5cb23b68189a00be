// Memory for the nodes of one syntax tree. A module of a few thousand lines
// has hundreds of thousands of expression and statement nodes: taken in
// order from large blocks, and given back all at once when the tree goes,
// they cost neither a heap allocation each nor the heap's bookkeeping.
#ifndef QUORLAN_VB6_NODE_ARENA_H_
#define QUORLAN_VB6_NODE_ARENA_H_

#include <cstddef>
#include <vector>

namespace quorlan::vb6 {

/// Blocks that nodes are taken from. Freeing a node taken from it does
/// nothing; the blocks go with the arena, so the arena must outlive every
/// node in it (a Module holds the arena of its tree).
class NodeArena {
 public:
  NodeArena() = default;
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;
  ~NodeArena();

  /// `size` bytes for one node; never fails but by std::bad_alloc.
  void* Allocate(size_t size);

 private:
  std::vector<void*> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0;
  size_t last_block_size_ = 0;
};

/// While it lives, nodes made on this thread come from `arena`; the
/// thread's previous arena (or the heap) comes back after it.
class NodeArenaScope {
 public:
  explicit NodeArenaScope(NodeArena* arena);
  NodeArenaScope(const NodeArenaScope&) = delete;
  NodeArenaScope& operator=(const NodeArenaScope&) = delete;
  ~NodeArenaScope();

 private:
  NodeArena* previous_;
};

/// The arena nodes made on this thread now come from; null for the heap.
NodeArena* CurrentNodeArena();

/// The allocation functions of Expression and Statement: from the thread's
/// current arena, or from the heap when there is none. FreeNode tells the
/// two apart by the address (see node_arena.cc).
void* AllocateNode(size_t size);
void FreeNode(void* node) noexcept;

}  // namespace quorlan::vb6

#endif  // QUORLAN_VB6_NODE_ARENA_H_
