// Counts the program's heap allocations: malloc and its kin are replaced by counting
// wrappers around the C library's own, so every library's allocations are seen (ours,
// the standard library's, Bullet's, the GL driver's).
#pragma once

#include <cstdint>

namespace bench {

// Allocations made so far by the thread that counts (see countOnlyThisThread), or by
// every thread until one is chosen.
std::uint64_t allocationCount();
// Allocations made so far by every thread.
std::uint64_t allocationCountAllThreads();
// From now on allocationCount() counts the calling thread's allocations only.
void countOnlyThisThread();

}  // namespace bench
