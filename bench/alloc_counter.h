// Counts heap allocations (operator new is replaced in alloc_counter.cpp) of
// the calling thread, the one that runs the frames, so a benchmark can report
// allocations per iteration in steady state; worker threads are not counted.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
// With MEADOW_ALLOC_TRACE set, the call stacks of the allocations made while
// tracing are kept (up to a fixed number) and PrintAllocationSites writes the
// most frequent ones to stderr, for finding what allocates in play.
// fresh: forget what was traced before (false: go on after a pause).
void TraceAllocations(bool on, bool fresh = true);
void PrintAllocationSites(const char* title);
}
