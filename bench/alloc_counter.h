// Counts heap allocations of the whole benchmark program (operator new is
// replaced in alloc_counter.cpp), so a benchmark can report allocations per
// iteration in steady state.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
