/*
 * Replaces the global operator new and delete with versions on top of malloc and free. Both
 * allocation paths raise the calling thread's count, then go through Record, which stores a call
 * stack while that thread is tracing. The count is never reset, so callers subtract two readings.
 * Turn tracing off before printing: the report allocates and would add to the table it is reading.
 */
#include "alloc_counter.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <vector>

namespace {
// Per thread: the platform's own workers (music synthesis, painting) must not
// count as the frame loop's allocations, nor race its counter or trace.
thread_local std::uint64_t g_allocations = 0;

constexpr int kDepth = 10;
constexpr std::size_t kMaxTraced = 1 << 14;
struct Stack {
  void* frames[kDepth];
  int depth;
};
Stack g_stacks[kMaxTraced];  // static: tracing itself must not allocate
// Shared by all threads, unlike the flag below, so only one thread may trace at a time.
std::size_t g_traced = 0;
thread_local bool g_tracing = false;

void Record() {
  if (!g_tracing || g_traced >= kMaxTraced) return;
  // A nested operator new then returns at the check above instead of recursing, though it is still
  // counted.
  g_tracing = false;  // backtrace may allocate the first time
  Stack& s = g_stacks[g_traced++];
  s.depth = backtrace(s.frames, kDepth);
  g_tracing = true;
}

void* Allocate(std::size_t size) {
  ++g_allocations;
  Record();
  // malloc(0) may return null, which would pass for a failure here.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  ++g_allocations;
  Record();
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become 35 / 16 * 16 = 32.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return g_allocations; }

void TraceAllocations(bool on, bool fresh) {
  if (std::getenv("MEADOW_ALLOC_TRACE") == nullptr) return;
  if (on && fresh) {
    void* warm[2];
    backtrace(warm, 2);  // loads what backtrace needs, before tracing starts
    g_traced = 0;
  }
  g_tracing = on;
}

void PrintAllocationSites(const char* title) {
  if (std::getenv("MEADOW_ALLOC_TRACE") == nullptr) return;
  std::map<std::vector<void*>, int> counts;
  for (std::size_t k = 0; k < g_traced; ++k) {
    const Stack& s = g_stacks[k];
    // Identical stacks share one key. A full depth of 10 leaves 8 frames; a depth below 2 gives an
    // empty key, not a reversed range.
    counts[std::vector<void*>(s.frames + std::min(2, s.depth), s.frames + s.depth)]++;  // past the allocator
  }
  std::vector<std::pair<int, std::vector<void*>>> sorted;
  for (auto& [stack, n] : counts) sorted.emplace_back(n, stack);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::fprintf(stderr, "== %s: %zu allocations traced\n", title, g_traced);
  for (std::size_t k = 0; k < sorted.size() && k < 15; ++k) {
    std::fprintf(stderr, "-- %d x\n", sorted[k].first);
    backtrace_symbols_fd(sorted[k].second.data(), static_cast<int>(sorted[k].second.size()), 2);
  }
}
}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free takes memory from malloc and aligned_alloc alike, so the forms below ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
