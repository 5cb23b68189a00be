#include "vb6/node_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "vb6/parser.h"
#include "vb6/tree_printer.h"

namespace quorlan::vb6 {
namespace {

uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(NodeArenaTest, NodesOfAnyCountAndSizeStayApartAndAligned) {
  NodeArena arena;
  struct Taken {
    char* p;
    size_t size;
    char fill;
  };
  std::vector<Taken> taken;
  // Sizes past a block too: such a node gets a block of its own.
  int n = 0;
  for (size_t size : {1, 8, 16, 80, 96, 4000, 70000, 200000, 24, 96}) {
    for (int i = 0; i < 100; ++i, ++n) {
      char* p = static_cast<char*>(arena.Allocate(size));
      EXPECT_EQ(Address(p) % 16, 8u) << size;
      std::fill(p, p + size, static_cast<char>(n));
      taken.push_back({p, size, static_cast<char>(n)});
    }
  }
  // No node overwrote another.
  for (const Taken& t : taken) {
    for (size_t k = 0; k < t.size; ++k) ASSERT_EQ(t.p[k], t.fill) << t.size;
  }
}

TEST(NodeArenaTest, NodesComeFromTheScopesArenaAndTheHeapOtherwise) {
  NodeArena arena;
  ExprPtr heap_before = std::make_unique<Expression>();
  ExprPtr inside;
  {
    NodeArenaScope scope(&arena);
    inside = std::make_unique<Expression>();
    {
      // A nested scope without an arena gives heap nodes again.
      NodeArenaScope none(nullptr);
      ExprPtr heap_nested = std::make_unique<Expression>();
      EXPECT_EQ(Address(heap_nested.get()) % 16, 0u);
    }
    EXPECT_EQ(Address(std::make_unique<Statement>().get()) % 16, 8u);
  }
  ExprPtr heap_after = std::make_unique<Expression>();
  EXPECT_EQ(Address(heap_before.get()) % 16, 0u);
  EXPECT_EQ(Address(inside.get()) % 16, 8u);
  EXPECT_EQ(Address(heap_after.get()) % 16, 0u);
  inside.reset();  // a no-op on the arena's memory, the destructor runs
}

// A parsed tree outlives the parse and every move; replacing a tree drops
// its nodes before their arena (the sanitizer build sees a use after free
// otherwise).
TEST(NodeArenaTest, TreesOwnTheirNodes) {
  const std::string source =
      "Attribute VB_Name = \"M\"\n"
      "Sub Main()\n"
      "  Dim i As Integer\n"
      "  For i = 1 To 3: Debug.Print i * 2 + 1: Next\n"
      "End Sub\n";
  std::vector<Diagnostic> diagnostics;
  Module first = ParseModule(source, "M.bas", {}, &diagnostics);
  const std::string printed = PrintModule(first);
  Module moved(std::move(first));
  EXPECT_EQ(PrintModule(moved), printed);
  moved =
      ParseModule(source + "Sub Other()\nEnd Sub\n", "M.bas", {}, &diagnostics);
  EXPECT_EQ(moved.procedures.size(), 2u);
  // A tree parsed on one thread and dropped on another.
  std::thread([&] { Module gone(std::move(moved)); }).join();
  EXPECT_TRUE(diagnostics.empty());
}

// The bodies go alone; what the module keeps of them (the conditions of
// an #If inside a body) is the module's, so printing it after is sound.
TEST(NodeArenaTest, BodiesGoBeforeTheRestOfTheTree) {
  const std::string source =
      "Attribute VB_Name = \"M\"\n"
      "Public Const N As Long = 3 + 4\n"
      "Sub Main(Optional ByVal k As Long = 2 * 5)\n"
      "#If Win32 And N > 1 Then\n"
      "  Debug.Print k\n"
      "#Else\n"
      "  Debug.Print -k\n"
      "#End If\n"
      "End Sub\n";
  ParseOptions options;
  options.keep_conditionals = true;
  std::vector<Diagnostic> diagnostics;
  Module m = ParseModule(source, "M.bas", options, &diagnostics);
  ASSERT_EQ(m.conditionals.size(), 1u);
  ReleaseBodies(&m);
  EXPECT_TRUE(m.procedures[0].body.empty());
  EXPECT_EQ(m.body_nodes, nullptr);
  const std::string printed = PrintModule(m);
  EXPECT_NE(printed.find("(Mul 2 5)"), std::string::npos) << printed;
  EXPECT_EQ(PrintExpression(*m.conditionals[0].branches[0].condition),
            "(And Win32 (Gt N 1))");
  EXPECT_TRUE(diagnostics.empty());
}

}  // namespace
}  // namespace quorlan::vb6
