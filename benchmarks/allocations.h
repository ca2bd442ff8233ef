#pragma once

#include <cstdint>

namespace Benchmarks {

/// How often this thread has asked the heap for memory, through `new` or from inside a C library.
std::int64_t AllocationCount();

}  // namespace Benchmarks
