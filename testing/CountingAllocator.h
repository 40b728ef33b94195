#pragma once
// CountingAllocator: counts the heap allocations of the program it is linked into. Linking
// the object library counting_allocator replaces the global operator new (every form) and,
// outside sanitizer builds, malloc, calloc and realloc with forms that count each
// allocation and then allocate as usual; only programs that ask for it (the allocation
// benchmark and the allocation test) link it, so no other program is touched.
//
// The count covers every thread of the program; read it before and after the code under
// watch and take the difference. HeldBytes is what operator new has given and operator delete
// not yet taken back (the allocator's usable sizes), to show that memory is given back: read
// it once the threads that allocate are done.

#include <cstdint>

namespace Testing {

class CountingAllocator {
public:
    // Allocations made since the program started.
    static uint64_t Allocations();
    // Bytes asked for by those allocations.
    static uint64_t AllocatedBytes();
    // Bytes of operator new's blocks not yet deleted (malloc and free directly are not counted).
    static int64_t HeldBytes();
};

}  // namespace Testing
