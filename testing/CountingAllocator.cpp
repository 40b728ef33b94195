/*
 * Counts heap use by replacing the global operator new and delete and, outside AddressSanitizer,
 * malloc, calloc, realloc and free. Each counted request adds to allocations and allocatedBytes,
 * which never go down; heldBytes follows only operator new blocks, up in Hold and down in Release.
 * Nothing here resets the counters, so a measurement is the difference between two readings.
 */
#include "testing/CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Under AddressSanitizer the sanitizer owns malloc, so only operator new counts there (every
// allocation of our code goes through it); elsewhere malloc and its siblings count too, and
// operator new allocates through glibc's own entry points so that it is counted once.
#if defined(__SANITIZE_ADDRESS__)
#define CELLBLOCK_COUNT_MALLOC 0
#else
#define CELLBLOCK_COUNT_MALLOC 1
#endif

namespace {

// Constant-initialized, so allocations made by other static initializers are already counted
// correctly.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> allocatedBytes{0};
// Signed, unlike the totals, because it moves both ways.
std::atomic<int64_t> heldBytes{0};

// Relaxed order keeps each counter exact on its own, but another thread may see the new allocation
// before its bytes.
void Count(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
}

// A block operator new gives out, or operator delete takes back.
void* Hold(void* pointer) {
    // The usable size can exceed the request, but Release measures the same block the same way, so
    // a block adds and removes equal amounts.
    if (pointer != nullptr)
        heldBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(pointer)), std::memory_order_relaxed);
    return pointer;
}
void Release(void* pointer) {
    if (pointer != nullptr)
        heldBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(pointer)), std::memory_order_relaxed);
}

}  // namespace

#if CELLBLOCK_COUNT_MALLOC
extern "C" {
// glibc's own allocator beneath the names replaced below; calling malloc from its replacement
// would recurse.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size) {
    // Counted before the attempt, so a failed request counts too.
    Count(size);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Count(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size) {
    // Adds the whole new size, not the growth: going from 100 to 150 bytes adds 150.
    Count(size);
    return __libc_realloc(pointer, size);
}
// No counter changes: blocks taken straight from malloc were never part of heldBytes.
void free(void* pointer) { __libc_free(pointer); }
}

namespace {
// operator new must return a non-null pointer even for size 0, and New treats null as failure, so
// at least one byte is requested.
void* RawAllocate(size_t size) { return __libc_malloc(size == 0 ? 1 : size); }
void* RawAllocateAligned(size_t size, size_t alignment) { return __libc_memalign(alignment, size == 0 ? 1 : size); }
void RawFree(void* pointer) { __libc_free(pointer); }
}  // namespace
#else
namespace {
void* RawAllocate(size_t size) { return std::malloc(size == 0 ? 1 : size); }
void* RawAllocateAligned(size_t size, size_t alignment) {
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at 16 become
    // 32. Size 0 stays 0 and is raised to one alignment below.
    const size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
}
void RawFree(void* pointer) { std::free(pointer); }
}  // namespace
#endif
#undef CELLBLOCK_COUNT_MALLOC

namespace {

void* New(size_t size) {
    Count(size);
    // Hold passes null through uncounted, leaving the failure for the test below.
    void* pointer = Hold(RawAllocate(size));
    if (pointer == nullptr) {
        throw std::bad_alloc();
    }
    return pointer;
}

void* NewAligned(size_t size, std::align_val_t alignment) {
    Count(size);
    void* pointer = Hold(RawAllocateAligned(size, static_cast<size_t>(alignment)));
    if (pointer == nullptr) {
        throw std::bad_alloc();
    }
    return pointer;
}

void OperatorDelete(void* pointer) {
    // Must come before the free, since the block's size can be read only while it is allocated.
    // Null passes through both calls harmlessly.
    Release(pointer);
    RawFree(pointer);
}

}  // namespace

void* operator new(size_t size) { return New(size); }
void* operator new[](size_t size) { return New(size); }
// Does not go through New: an exception leaving a noexcept function would terminate the program,
// so failure is returned as null.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    Count(size);
    return Hold(RawAllocate(size));
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    Count(size);
    return Hold(RawAllocate(size));
}
void* operator new(size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    Count(size);
    return Hold(RawAllocateAligned(size, static_cast<size_t>(alignment)));
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    Count(size);
    return Hold(RawAllocateAligned(size, static_cast<size_t>(alignment)));
}

void operator delete(void* pointer) noexcept { OperatorDelete(pointer); }
void operator delete[](void* pointer) noexcept { OperatorDelete(pointer); }
// The size argument is unused here and below; Release asks the allocator, so sized and unsized
// deletes subtract the same amount.
void operator delete(void* pointer, size_t) noexcept { OperatorDelete(pointer); }
void operator delete[](void* pointer, size_t) noexcept { OperatorDelete(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { OperatorDelete(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { OperatorDelete(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { OperatorDelete(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { OperatorDelete(pointer); }
void operator delete(void* pointer, size_t, std::align_val_t) noexcept { OperatorDelete(pointer); }
void operator delete[](void* pointer, size_t, std::align_val_t) noexcept { OperatorDelete(pointer); }
void operator delete(void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { OperatorDelete(pointer); }
void operator delete[](void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { OperatorDelete(pointer); }

namespace Testing {

// Each reading is a separate load, so the three form no common snapshot while other threads
// allocate.
uint64_t CountingAllocator::Allocations() { return allocations.load(std::memory_order_relaxed); }
uint64_t CountingAllocator::AllocatedBytes() { return allocatedBytes.load(std::memory_order_relaxed); }
int64_t CountingAllocator::HeldBytes() { return heldBytes.load(std::memory_order_relaxed); }

}  // namespace Testing
