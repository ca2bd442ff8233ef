/*
 * Counts heap requests by putting its own allocation functions in front of glibc's and adding one
 * to a per-thread counter on each call. The difference between two AllocationCount readings on one
 * thread is the number of requests made between them; frees are not counted.
 */
#include "benchmarks/allocations.h"

#include <cerrno>
#include <cstdlib>

#include <malloc.h>

namespace {

thread_local std::int64_t allocationCount = 0;

void* Counted(void* memory) {
    // A request that fails counts too, as does a realloc that grows its block in place.
    ++allocationCount;
    return memory;
}

}  // namespace

std::int64_t Benchmarks::AllocationCount() {
    return allocationCount;
}

// A program's own allocation functions take the place of the C library's, for all the libraries it loads as well.
// NOLINTBEGIN
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    return Counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    return Counted(__libc_calloc(count, size));
}
void* realloc(void* memory, std::size_t size) noexcept {
    return Counted(__libc_realloc(memory, size));
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return Counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    // Already counted by memalign; Counted here would count it twice.
    return memalign(alignment, size);
}
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    *memory = memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}
// NOLINTEND
