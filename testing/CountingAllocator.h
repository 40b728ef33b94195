#pragma once
// CountingAllocator: counts the heap allocations of the program it is linked into. Linking
// the object library counting_allocator replaces the global operator new (every form) and,
// outside sanitizer builds, malloc, calloc and realloc with forms that count each
// allocation and then allocate as usual; only programs that ask for it (the allocation
// benchmark and the allocation test) link it, so no other program is touched.
//
// The count covers every thread of the program; read it before and after the code under
// watch and take the difference.

#include <cstdint>

namespace Testing {

class CountingAllocator {
public:
    // Allocations made since the program started.
    static uint64_t Allocations();
    // Bytes asked for by those allocations.
    static uint64_t AllocatedBytes();
};

}  // namespace Testing
