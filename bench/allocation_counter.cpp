/*
 * Replaces the C allocation functions for the whole process. Each allocating entry point calls
 * count() and then forwards to glibc's __libc_ counterpart, so blocks still come from glibc's own
 * heap and free() can pass them straight back, uncounted. Both counters move together until
 * countOnlyThisThread() picks a thread; after that chosenThread follows that thread alone. count()
 * must not allocate, or it would re-enter malloc without end.
 */
#include "allocation_counter.h"

#include <errno.h>
#include <pthread.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allThreads{0};
std::atomic<std::uint64_t> chosenThread{0};
std::atomic<bool> threadChosen{false};
// Means something only once threadChosen is true, which is why count() tests the flag first.
pthread_t chosen;

void count() {
  allThreads.fetch_add(1, std::memory_order_relaxed);
  if (!threadChosen.load(std::memory_order_relaxed) || pthread_equal(pthread_self(), chosen))
    chosenThread.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

namespace bench {

std::uint64_t allocationCount() {
  return chosenThread.load(std::memory_order_relaxed);
}

std::uint64_t allocationCountAllThreads() {
  return allThreads.load(std::memory_order_relaxed);
}

void countOnlyThisThread() {
  chosen = pthread_self();
  // Drops what all threads had added so far, so differences taken across this call are
  // meaningless; allThreads keeps running.
  chosenThread.store(0, std::memory_order_relaxed);
  threadChosen.store(true, std::memory_order_release);
}

}  // namespace bench

extern "C" {

void* malloc(std::size_t size) {
  count();
  return __libc_malloc(size);
}

void* calloc(std::size_t items, std::size_t size) {
  count();
  return __libc_calloc(items, size);
}

void* realloc(void* memory, std::size_t size) {
  // One call counts once, even if the block is resized in place.
  count();
  return __libc_realloc(memory, size);
}

void free(void* memory) {
  __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) {
  count();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
  // A power of two shares no bit with itself minus one: 16 & 15 is 0 and passes, 24 & 23 is 16 and
  // is refused, uncounted.
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  count();
  void* result = __libc_memalign(alignment, size);
  if (!result) return ENOMEM;
  *memory = result;
  return 0;
}

void* valloc(std::size_t size) {
  count();
  return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
  count();
  return __libc_pvalloc(size);
}

}  // extern "C"
